// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Starting Qt's window-system platform. Qt decides which platforms it tries and whether one can
// start; the program only reorders Qt's default list where XWayland is offered, and watches the
// application being made so that a failure ends in one plain line instead of Qt's abort.

#ifndef QUIVOLEX_UI_PLATFORM_PLATFORM_START_H_
#define QUIVOLEX_UI_PLATFORM_PLATFORM_START_H_

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

namespace quivolex {

// The platforms Qt tries, in order, each by its plugin name without ":options".
struct PlatformOrder {
  QStringList platforms;
  // The list as Qt reads it, e.g. "wayland;xcb" or a user's "offscreen:configfile=...".
  QString list;
  // Named by the user, in "-platform" or QT_QPA_PLATFORM, rather than Qt's default.
  bool chosen = false;
};

// Which platforms Qt tries when the application is made with `arguments` (argv without the
// program's name) in `environment`. Qt's rules, the first that applies wins:
//   the last "-platform LIST" (or "--platform")                -> LIST
//   QT_QPA_PLATFORM, unless empty                              -> its list
//   WAYLAND_DISPLAY set (even empty) or XDG_SESSION_TYPE=wayland -> wayland, then xcb
//   otherwise                                                  -> xcb
// Qt skips empty entries, does not trim blanks, and matches plugin names in any case.
PlatformOrder PlatformsQtTries(const QStringList& arguments,
                               const QProcessEnvironment& environment);

// The platform list the program asks Qt for (as QT_QPA_PLATFORM), or an empty string to leave
// Qt's own. Where Qt would try Wayland first and an X display is offered, XWayland goes first:
// there the windows keep the places they are given, the splash and the About window stay off the
// taskbar and About can be centred, none of which a Wayland compositor lets a client do. Wayland
// itself follows, should XWayland not start. A platform the user chose always wins.
QString ChoosePlatform(const QStringList& arguments, const QProcessEnvironment& environment);

// Lives while the QApplication is being made. It applies ChoosePlatform and leaves out a
// QT_SCALE_FACTOR that is not a positive number (as Qt itself does for QT_SCREEN_SCALE_FACTORS).
// Meanwhile it keeps what Qt and the window-system libraries write on standard error, and an X
// connection whose server leaves it unread for a few seconds is broken off, so that Qt goes on
// to its next platform instead of waiting forever. When no platform starts it writes one line
// naming each platform tried, with its display or socket and what failed, and ends the program
// with status 1. Once the application is made, what was kept goes to standard error as written.
class PlatformStart {
 public:
  PlatformStart(int argc, char* argv[]);
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

 private:
  class Capture;
  std::unique_ptr<Capture> capture_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_PLATFORM_START_H_
