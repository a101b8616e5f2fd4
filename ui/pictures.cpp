// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/pictures.h"

#include <QString>

namespace quivolex {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32}) {
    icon.addFile(QStringLiteral(":/quivolex/icon-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

QPixmap SplashBitmap() { return QPixmap(QStringLiteral(":/quivolex/splash.bmp")); }

QPixmap AboutBitmap() { return QPixmap(QStringLiteral(":/quivolex/about.bmp")); }

}  // namespace quivolex
