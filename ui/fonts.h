// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The fonts of the windows. The keypad and the display are set in Arial, the About window in
// MS Sans Serif. Where those families are not installed both resolve to Liberation Sans, whose
// letters have Arial's widths, so every caption keeps the width its control was made for.
// Liberation Sans has Latin, Greek and Cyrillic; the letters of other scripts come from
// fontconfig's fallback, as Qt asks it for them: WenQuanYi Micro Hei for Chinese, Japanese and
// Korean and DejaVu Sans for Hebrew, which the packages recommend.

#ifndef QUIVOLEX_UI_FONTS_H_
#define QUIVOLEX_UI_FONTS_H_

#include <QFont>

namespace quivolex {

// The metric-compatible face that stands in for Arial and MS Sans Serif.
inline constexpr char kStandInFamily[] = "Liberation Sans";

// Registers the stand-ins with Qt's font substitution table. Call once, before any window is made.
// A substitute is used only where the named family itself is missing.
void InstallFontSubstitutes();

QFont ArialFont(double points, bool bold = false);
QFont MsSansSerifFont(double points, bool bold = false);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_FONTS_H_
