// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/fixed_size_keeper.h"

#include <QEvent>
#include <QWidget>

namespace quivolex {

FixedSizeKeeper::FixedSizeKeeper(QWidget* window, Minimise minimise)
    : QObject(window), window_(window), undone_(Qt::WindowMaximized | Qt::WindowFullScreen) {
  if (minimise == kUndoMinimise) undone_ |= Qt::WindowMinimized;
  window->installEventFilter(this);
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::WindowStateChange &&
      (window_->windowState() & undone_)) {
    // Once the window system's state change has been handled.
    QMetaObject::invokeMethod(this, &FixedSizeKeeper::Restore, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void FixedSizeKeeper::Restore() {
  const Qt::WindowStates state = window_->windowState();
  if (!(state & undone_)) return;
  window_->setWindowState(state & ~undone_);
  if (state & Qt::WindowMinimized) {
    window_->show();
    window_->raise();
    window_->activateWindow();
  }
}

}  // namespace quivolex
