// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/fixed_size_keeper.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWidget>

namespace quivolex {
namespace {

Q_LOGGING_CATEGORY(windowState, "quivolex.window.state", QtWarningMsg)

// Whether a fixed-size window leaves a maximised state the window system has set only by being
// made anew: on Wayland, with every Qt and whichever of Qt's Wayland platforms runs it
// ("wayland", "wayland-egl", ...). A window that has taken a maximised configure must show the
// configured size until it takes another. Qt before 6.8 keeps a fixed-size window at its own size
// instead; the request to leave the state then goes unanswered by a compositor that answers only
// once it has seen the maximised size shown (Weston 10), which ends the program at the window's
// next frame as a protocol error. Qt 6.11 takes the maximised size, but after the request and the
// compositor's answer it can leave the window showing a buffer nothing has painted (black,
// without its title bar). A window made anew starts in the normal state.
bool LeavesMaximisedOnlyAnew() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

FixedSizeKeeper::FixedSizeKeeper(QWidget* window, Minimise minimise)
    : QObject(window), window_(window), undone_(Qt::WindowMaximized | Qt::WindowFullScreen) {
  if (minimise == kUndoMinimise) undone_ |= Qt::WindowMinimized;
  window->installEventFilter(this);
  WatchWindowSystem();
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::WinIdChange) WatchWindowSystem();
    if (event->type() == QEvent::WindowStateChange) OnWindowStateChange();
  } else if (watched == native_ && event->type() == QEvent::WindowStateChange &&
             event->spontaneous()) {
    OnWindowSystemState();
  }
  return QObject::eventFilter(watched, event);
}

void FixedSizeKeeper::WatchWindowSystem() {
  QWindow* native = window_->windowHandle();
  if (native == native_) return;
  if (native_) native_->removeEventFilter(this);
  native_ = native;
  if (native_) native_->installEventFilter(this);
}

void FixedSizeKeeper::OnWindowStateChange() {
  const Qt::WindowStates refused = window_->windowState() & undone_;
  if (!refused) return;
  if (refused & awaiting_) {
    qCInfo(windowState) << window_ << "reported" << (refused & awaiting_)
                        << "again before the window system took the undo; leaving it";
    return;
  }
  // Once the window system's state change has been handled.
  QMetaObject::invokeMethod(this, &FixedSizeKeeper::Restore, Qt::QueuedConnection);
}

void FixedSizeKeeper::OnWindowSystemState() {
  // The states the window system reports the window without are undone again when they come.
  awaiting_ &= native_->windowStates();
}

void FixedSizeKeeper::Restore() {
  const Qt::WindowStates state = window_->windowState();
  const Qt::WindowStates refused = state & undone_;
  if (!refused || (refused & awaiting_)) return;
  awaiting_ |= refused;
  window_->setWindowState(state & ~undone_);
  if ((refused & Qt::WindowMaximized) && LeavesMaximisedOnlyAnew()) {
    // Before the window shows another frame in a state it cannot show. The widget's own hiding
    // and showing, which a dialog's would add to: a dialog hidden ends its modal run.
    window_->QWidget::setVisible(false);
    // At its own size, which a window that took the maximised size (Qt 6.8 and later) would
    // otherwise give its new toplevel.
    window_->resize(window_->minimumSize());
    window_->QWidget::setVisible(true);
  }
  if (state & Qt::WindowMinimized) {
    window_->show();
    window_->raise();
    window_->activateWindow();
  }
}

}  // namespace quivolex
