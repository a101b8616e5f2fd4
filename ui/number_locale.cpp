// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/number_locale.h"

namespace quivolex {

QString DecimalSeparatorFor(const QLocale& locale) {
  const QString separator = locale.decimalPoint();
  if (locale.zeroDigit() == QLatin1String("0")) return separator;
  if (separator == QLatin1String(".") || separator == QLatin1String(",")) return separator;
  return QStringLiteral(".");
}

}  // namespace quivolex
