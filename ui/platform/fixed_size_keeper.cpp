// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/fixed_size_keeper.h"

#include <QEvent>
#include <QWidget>

namespace quivolex {

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window->isWindow() && window->minimumSize() == window->maximumSize() &&
        (window->windowState() & kGrown)) {
      window->setWindowState(window->windowState() & ~kGrown);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quivolex
