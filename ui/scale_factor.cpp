// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/scale_factor.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

namespace quivolex {
namespace {

// The windows are 144 to 430 pixels a side. Below 1/100 the splash would be a pixel high; above
// 100 the calculator would be 43,000 pixels wide, beyond the 32,767 an X11 window may have and
// beyond every screen made.
constexpr double kSmallestScale = 0.01;
constexpr double kLargestScale = 100;

void LeaveOut(const QByteArray& value, const char* why) {
  std::fprintf(stderr, "quivolex-calculator: QT_SCALE_FACTOR=%s %s; it is left out\n",
               value.constData(), why);
  qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace

void LeaveOutUnusableScaleFactor() {
  const QByteArray value = qgetenv("QT_SCALE_FACTOR");
  bool is_number = false;
  const double scale = QString::fromLocal8Bit(value).toDouble(&is_number);
  if (!is_number) return;
  if (!(scale > 0)) {
    LeaveOut(value, "is not a positive number");
  } else if (!std::isfinite(scale) || scale < kSmallestScale || scale > kLargestScale) {
    LeaveOut(value, "would make the windows smaller than a pixel or larger than any screen");
  }
}

}  // namespace quivolex
