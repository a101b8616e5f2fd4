// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Starting Qt's window-system platform. Qt decides which platforms it tries and whether one can
// start, and says so itself; the program decides one thing, XWayland first where a Wayland
// session also offers X11, and closes a failed start with one line and status 1.

#ifndef QUIVOLEX_UI_PLATFORM_PLATFORM_START_H_
#define QUIVOLEX_UI_PLATFORM_PLATFORM_START_H_

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quivolex {

// The platform list the program asks Qt for (as QT_QPA_PLATFORM), or an empty string to leave
// the choice to Qt. Where the user chose no platform (QT_QPA_PLATFORM empty or unset, no
// "-platform" or "--platform" in `arguments`) and a Wayland session (WAYLAND_DISPLAY set, or
// XDG_SESSION_TYPE=wayland) also offers an X display (DISPLAY not empty), XWayland goes first:
// there the windows keep the places they are given, the splash and the About window stay off the
// taskbar and About can be centred, none of which a Wayland compositor lets a client do. Wayland
// itself follows, should XWayland not start.
QString ChoosePlatform(const QStringList& arguments, const QProcessEnvironment& environment);

// Puts /dev/null on each of standard input, output and error that the program was started
// without, before anything else opens a file: a descriptor opened later, such as Qt's connection
// to the display, would take the number and every message would be written into it.
void OpenClosedStandardDescriptors();

// Lives while the QApplication is being made. It applies ChoosePlatform; where that put X11
// first, it asks the X server before Qt does (AskXServer), and when the server leaves the setup
// or a first request unanswered for 3 s it asks Qt for Wayland alone, saying so in one line. An
// X server that refuses at once is left to Qt, which says why and goes on to Wayland itself. Qt's
// messages go out as Qt writes them. When Qt finds no platform that starts, its fatal message
// goes out as Qt wrote it, with the plugins it has; the program then writes one closing line
// naming the displays and the platform list it was given, and ends with status 1 instead of
// Qt's abort.
class PlatformStart {
 public:
  PlatformStart(int argc, char* argv[]);
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

 private:
  static void HandleMessage(QtMsgType type, const QMessageLogContext& context,
                            const QString& message);

  // Set before the handler is installed and never cleared, so that a message reaching the
  // handler from another thread while it is being removed still finds both whole.
  static inline QtMessageHandler previous_handler_ = nullptr;
  static inline QByteArray closing_line_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_PLATFORM_START_H_
