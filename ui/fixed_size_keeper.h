// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Keeps a window of a fixed size in its normal state. On X11 a window manager offers no maximise
// button for such a window, but the title bar Qt draws itself on Wayland always offers one, and a
// window manager or compositor may maximise, or minimise, any window by a shortcut or a menu.
//
// Where a window can leave a maximised state only by being made anew (on Wayland), the keeper
// hides the window and shows it again at once, at its own size: the window system then places it
// anew, in the normal state.
//
// Some window systems insist on a state: a kiosk compositor makes every window full screen and
// puts full screen straight back when the window leaves it. The keeper undoes a state once; when
// the window system reports the same state again before it has ever reported the window without
// it, the keeper gives way and leaves the state as the window system wants it. It undoes that
// state again once the window system has reported the window without it (it took the undo, or it
// let the state go by itself), so a user who maximises the window again is undone again. A report
// that was already on its way when the undo went out is left alone the same way; the window
// system's answer to the undo then brings the window back. Each time the keeper gives way it says
// so under the logging category "quivolex.window.state" (off unless
// QT_LOGGING_RULES="quivolex.window.state.info=true").

#ifndef QUIVOLEX_UI_FIXED_SIZE_KEEPER_H_
#define QUIVOLEX_UI_FIXED_SIZE_KEEPER_H_

#include <QObject>
#include <QPointer>
#include <QWindow>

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
  void WatchWindowSystem();
  void OnWindowStateChange();
  void OnWindowSystemState();
  void Restore();

  QWidget* window_;
  // The window system's own window for `window_`, whose state changes are the window system's
  // reports; remade when the widget makes its native window again.
  QPointer<QWindow> native_;
  Qt::WindowStates undone_;
  // The states the keeper undid and the window system has not yet reported the window without.
  Qt::WindowStates awaiting_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_FIXED_SIZE_KEEPER_H_
