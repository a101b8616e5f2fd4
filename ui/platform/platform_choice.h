// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Which of Qt's window-system platforms the program runs on. A Wayland session that also offers
// XWayland runs the program as an X11 client: there the windows keep the places they are given,
// the splash and the About window stay off the taskbar, and the About window can be centred, none
// of which a Wayland compositor lets a client do. A platform the user chose always wins.

#ifndef QUIVOLEX_UI_PLATFORM_PLATFORM_CHOICE_H_
#define QUIVOLEX_UI_PLATFORM_PLATFORM_CHOICE_H_

#include <QProcessEnvironment>
#include <QString>

namespace quivolex {

// The platforms the program asks Qt for in `environment`, as QT_QPA_PLATFORM lists them
// ("xcb;wayland": XWayland, and Wayland itself should XWayland not answer), or an empty string
// to leave the choice to Qt.
QString ChoosePlatform(const QProcessEnvironment& environment);

// Sets QT_QPA_PLATFORM for this process as ChoosePlatform says. Call before the QApplication is
// made; a -platform argument still overrides it.
void ApplyPlatformChoice();

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_PLATFORM_CHOICE_H_
