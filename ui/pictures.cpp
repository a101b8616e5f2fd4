// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/pictures.h"

#include <QCoreApplication>
#include <QString>

namespace quivolex {
namespace {

// The pictures are made on first use and shared by every window: an icon made afresh for each
// window would fill Qt's pixmap cache anew each time. They go before the application does (a
// pixmap must not outlive it), and are made again should another application start.
struct Pictures {
  QIcon program_icon;
  QPixmap splash_bitmap;
  QPixmap about_bitmap;
};

Pictures* made = nullptr;

void ForgetPictures() {
  delete made;
  made = nullptr;
}

const Pictures& Made() {
  if (made == nullptr) {
    made = new Pictures{QIcon(), QPixmap(QStringLiteral(":/quivolex/splash.bmp")),
                        QPixmap(QStringLiteral(":/quivolex/about.bmp"))};
    for (int size : {16, 32}) {
      made->program_icon.addFile(QStringLiteral(":/quivolex/icon-%1.png").arg(size),
                                 QSize(size, size));
    }
    qAddPostRoutine(&ForgetPictures);
  }
  return *made;
}

}  // namespace

QIcon ProgramIcon() { return Made().program_icon; }

QPixmap SplashBitmap() { return Made().splash_bitmap; }

QPixmap AboutBitmap() { return Made().about_bitmap; }

}  // namespace quivolex
