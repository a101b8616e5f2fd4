// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Window geometry is laid out in twips, 1/1440 of an inch; at 96 dots per inch 15 twips make one
// logical pixel. This header is the one place where twips become pixels, so that Qt's high-DPI
// scaling (which works in logical pixels) keeps every place and size right on scaled screens.

#ifndef QUIVOLEX_UI_TWIPS_H_
#define QUIVOLEX_UI_TWIPS_H_

#include <QPoint>
#include <QRect>

namespace quivolex {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest logical pixel, halves away from zero.
constexpr int TwipsToPixels(double twips) {
  const double pixels = twips / kTwipsPerPixel;
  return static_cast<int>(pixels >= 0 ? pixels + 0.5 : pixels - 0.5);
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A rectangle as the layout tables give it: left, top, width and height in twips.
struct TwipsRect {
  int left;
  int top;
  int width;
  int height;
};

// A point as the layout tables give it, in twips.
struct TwipsPoint {
  int x;
  int y;
};

// Each of the four figures is converted on its own, as the tables list them.
constexpr QRect TwipsToPixels(TwipsRect rect) {
  return QRect(TwipsToPixels(rect.left), TwipsToPixels(rect.top), TwipsToPixels(rect.width),
               TwipsToPixels(rect.height));
}

constexpr QPoint TwipsToPixels(TwipsPoint point) {
  return QPoint(TwipsToPixels(point.x), TwipsToPixels(point.y));
}

}  // namespace quivolex

#endif  // QUIVOLEX_UI_TWIPS_H_
