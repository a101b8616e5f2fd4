// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The text a display text is copied as: each row also reads the copy back as a number, which must
// be the display's own number bit for bit (the lone sign counting as zero).

#include <QtTest>

#include <string>

#include "engine/number_text.h"
#include "tests/exact_double.h"

class CopiedTextTest : public QObject {
  Q_OBJECT

 private slots:
  void copiedText_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole number being keyed") << "12."
                                              << "."
                                              << "12";
    QTest::newRow("negative whole number being keyed") << "-12."
                                                       << "."
                                                       << "-12";
    QTest::newRow("the start text") << "0."
                                    << "."
                                    << "0";
    QTest::newRow("leading zeros stay") << "05."
                                        << "."
                                        << "05";
    QTest::newRow("negative zero being keyed") << "-0."
                                               << "."
                                               << "-0";
    QTest::newRow("the lone sign") << "-"
                                   << "."
                                   << "0";
    QTest::newRow("fraction") << "1.5"
                              << "."
                              << "1.5";
    QTest::newRow("fraction with trailing zeros") << "0.500"
                                                  << "."
                                                  << "0.500";
    QTest::newRow("result") << "15"
                            << "."
                            << "15";
    QTest::newRow("exponent form") << "1.5E-07"
                                   << "."
                                   << "1.5E-07";
    QTest::newRow("whole in a comma locale") << "12,"
                                             << ","
                                             << "12";
    QTest::newRow("fraction in a comma locale") << "1,5"
                                                << ","
                                                << "1,5";
    QTest::newRow("two-byte separator") << "3\u066B"
                                        << "\u066B"
                                        << "3";
  }

  void copiedText() {
    QFETCH(QString, display);
    QFETCH(QString, separator);
    QFETCH(QString, copied);
    const std::string sep = separator.toStdString();
    const std::string text = quivolex::CopiedText(display.toStdString(), sep);
    QCOMPARE(QString::fromStdString(text), copied);
    const double shown =
        display == QLatin1String("-") ? 0.0 : quivolex::TextToNumber(display.toStdString(), sep);
    const double read_back = quivolex::TextToNumber(text, sep);
    QCOMPARE(quivolex::test::Exact(read_back), quivolex::test::Exact(shown));
  }
};

QTEST_APPLESS_MAIN(CopiedTextTest)
#include "copied_text_test.moc"
