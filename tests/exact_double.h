// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Exact comparison of doubles for Qt Test. QCOMPARE on two doubles is fuzzy: it passes values
// within about 1e-12 of an expected zero or subnormal, and ignores the sign of a zero. Wrapped in
// Exact, a double equals only a double with the same bits, and a failure shows both values with
// 17 significant digits (enough to tell any two doubles apart) and their bits:
//   QCOMPARE(Exact(read), Exact(-0.0));

#ifndef QUIVOLEX_TESTS_EXACT_DOUBLE_H_
#define QUIVOLEX_TESTS_EXACT_DOUBLE_H_

#include <QByteArray>
#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>

namespace quivolex::test {

struct Exact {
  explicit Exact(double number) : value(number) {}
  double value;

  friend bool operator==(Exact a, Exact b) {
    return std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
  }
};

// 17 significant digits, with the sign of a zero: ExactText(-0.0) -> "-0".
inline QString ExactText(double value) {
  const QString digits = QString::number(value, 'g', 17);
  return std::signbit(value) && !digits.startsWith('-') ? "-" + digits : digits;
}

// Found by Qt Test through argument-dependent lookup when a comparison of Exact fails.
inline char* toString(Exact exact) {
  const QString text = QString("%1 (bits 0x%2)")
                           .arg(ExactText(exact.value))
                           .arg(std::bit_cast<std::uint64_t>(exact.value), 16, 16, QChar('0'));
  return qstrdup(text.toUtf8().constData());
}

}  // namespace quivolex::test

#endif  // QUIVOLEX_TESTS_EXACT_DOUBLE_H_
