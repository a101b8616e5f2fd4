// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's pictures, compiled in from resources/: the program icon and the two bitmaps.

#ifndef QUIVOLEX_UI_PICTURES_H_
#define QUIVOLEX_UI_PICTURES_H_

#include <QIcon>
#include <QPixmap>

namespace quivolex {

// The program icon, as the windows carry it: its 16 and 32 pixel images. (The larger images
// drawn to match are for the desktop's icon theme only and are not compiled in.)
QIcon ProgramIcon();
// The splash window's bitmap, 265 x 129 in 256 colours.
QPixmap SplashBitmap();
// The About window's bitmap, 85 x 120 in true colour.
QPixmap AboutBitmap();

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PICTURES_H_
