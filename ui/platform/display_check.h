// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Whether the program can reach a display, asked before the application object is made: when
// Qt's platform plugin cannot connect, QGuiApplication aborts the program with advice to
// reinstall it, so the program asks first and says plainly what is missing.

#ifndef QUIVOLEX_UI_PLATFORM_DISPLAY_CHECK_H_
#define QUIVOLEX_UI_PLATFORM_DISPLAY_CHECK_H_

namespace quivolex {

// The line the program writes on standard error, before it ends with status 1, when no display
// can be opened.
inline constexpr char kNoDisplayMessage[] =
    "quivolex-calculator: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)\n";

// Whether one of the platforms Qt will try can be started. The platforms are those Qt takes:
// "-platform" on the command line, else QT_QPA_PLATFORM (a ";" list tried in turn, each entry
// possibly with ":options"), else X11 and Wayland. Only xcb (an X server, at "-display" or
// DISPLAY) and wayland (a compositor's socket, WAYLAND_SOCKET or WAYLAND_DISPLAY) need a server;
// any other platform, such as offscreen, counts as reachable and is left to Qt.
//   DISPLAY unset, no Wayland socket                 -> false
//   DISPLAY=:999, no server there                    -> false
//   QT_QPA_PLATFORM=offscreen, no DISPLAY            -> true
//   QT_QPA_PLATFORM="wayland;xcb", an X server only  -> true
bool CanOpenDisplay(int argc, char* argv[]);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_DISPLAY_CHECK_H_
