// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Keeps windows of a fixed size out of the maximised and full-screen states. On X11 a window
// manager offers no maximise button for such a window; the title bar Qt draws itself on Wayland
// always offers one, and a compositor may maximise any window by a shortcut.

#ifndef QUIVOLEX_UI_PLATFORM_FIXED_SIZE_KEEPER_H_
#define QUIVOLEX_UI_PLATFORM_FIXED_SIZE_KEEPER_H_

#include <QObject>

namespace quivolex {

// Installed on the application, it returns every top-level widget whose minimum and maximum sizes
// are equal to its normal state as soon as something maximises it or makes it full-screen.
class FixedSizeKeeper : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_FIXED_SIZE_KEEPER_H_
