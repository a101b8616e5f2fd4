// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Keeps a window of a fixed size in its normal state. On X11 a window manager offers no maximise
// button for such a window, but the title bar Qt draws itself on Wayland always offers one, and a
// window manager or compositor may maximise, or minimise, any window by a shortcut or a menu.

#ifndef QUIVOLEX_UI_PLATFORM_FIXED_SIZE_KEEPER_H_
#define QUIVOLEX_UI_PLATFORM_FIXED_SIZE_KEEPER_H_

#include <QObject>

class QWidget;

namespace quivolex {

// Made by a fixed-size top-level window as its child: whatever maximises the window or makes it
// full-screen is undone at once. With kUndoMinimise a minimise is undone too, and the window
// comes back to the front: for a window without a minimise button or a taskbar entry, which a
// user could otherwise not bring back.
class FixedSizeKeeper : public QObject {
 public:
  enum Minimise { kAllowMinimise, kUndoMinimise };

  FixedSizeKeeper(QWidget* window, Minimise minimise);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Restore();

  QWidget* window_;
  Qt::WindowStates undone_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_FIXED_SIZE_KEEPER_H_
