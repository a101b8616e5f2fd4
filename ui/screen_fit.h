// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Every window stands at its laid-out place when it fits on the screen there. On a screen too
// small for that place (a small screen, or a large one scaled up), the window is moved just
// enough to be whole on the screen; its size never changes.

#ifndef QUIVOLEX_UI_SCREEN_FIT_H_
#define QUIVOLEX_UI_SCREEN_FIT_H_

#include <QRect>

namespace quivolex {

// Where the outer rectangle `outer` (frame and title bar included) goes on `screen`: unmoved when
// it is whole on the screen, else moved the least distance that makes it so. A window larger
// than the screen keeps its top-left corner on the screen, where its title bar is.
constexpr QRect FitOnScreen(QRect outer, QRect screen) {
  if (outer.right() > screen.right()) outer.moveRight(screen.right());
  if (outer.bottom() > screen.bottom()) outer.moveBottom(screen.bottom());
  if (outer.left() < screen.left()) outer.moveLeft(screen.left());
  if (outer.top() < screen.top()) outer.moveTop(screen.top());
  return outer;
}

}  // namespace quivolex

#endif  // QUIVOLEX_UI_SCREEN_FIT_H_
