// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The fonts of the windows. The keypad and the display are set in Arial, the About window in
// MS Sans Serif. Where those families are not installed both resolve to Liberation Sans, whose
// letters have Arial's widths, so every caption keeps the width its control was made for.
// Liberation Sans has Latin, Greek and Cyrillic; the letters of other scripts come from
// fontconfig's fallback, as Qt asks it for them: WenQuanYi Micro Hei for Chinese and Korean and
// DejaVu Sans for Hebrew, which the packages recommend. WenQuanYi Micro Hei is a Chinese design,
// whose Han characters have their Chinese forms; the Japanese windows take theirs from IPAex
// Gothic, which the packages recommend too.

#ifndef QUIVOLEX_UI_FONTS_H_
#define QUIVOLEX_UI_FONTS_H_

#include <QFont>
#include <QLocale>

namespace quivolex {

// The metric-compatible face that stands in for Arial and MS Sans Serif.
inline constexpr char kStandInFamily[] = "Liberation Sans";

// Registers the stand-ins with Qt's font substitution table. Call once, before any window is made.
// A substitute is used only where the named family itself is missing.
void InstallFontSubstitutes();

// The face whose Han characters have their Japanese forms.
inline constexpr char kJapaneseFamily[] = "IPAexGothic";

// Makes the windows of a language draw the letters that their fonts lack in the language's own
// forms: for Japanese, every font of the windows (Arial, MS Sans Serif and the application's, which
// the message boxes use) takes its missing characters from the Japanese face first, before
// fontconfig's fallback. Call once, with the language of the installed translation, before any
// window is made.
void InstallLanguageFonts(const QLocale& language);

QFont ArialFont(double points, bool bold = false);
QFont MsSansSerifFont(double points, bool bold = false);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_FONTS_H_
