// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The decimal separator the program takes from the user locale. The calculator writes its
// numbers with the digits 0 to 9 in every locale, so it takes the separator that goes with those
// digits: most locales write 0 to 9 themselves, and their separator is used as it is. A locale
// whose usual digits are others (Arabic-Indic in ar_EG and fa_IR, Bengali in bn_BD, ...) keeps
// its separator where that is a point or a comma, which also go with 0 to 9 (Bengali, Marathi
// and Burmese write "." with either digits); the Arabic decimal separator "٫" belongs to the
// Arabic-Indic digits alone, and with 0 to 9 those languages write ".", so "." it is. No number
// on the display then mixes digits and a separator in a way that no convention writes them.

#ifndef QUIVOLEX_UI_NUMBER_LOCALE_H_
#define QUIVOLEX_UI_NUMBER_LOCALE_H_

#include <QLocale>
#include <QString>

namespace quivolex {

QString DecimalSeparatorFor(const QLocale& locale);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_NUMBER_LOCALE_H_
