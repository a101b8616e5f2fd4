// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The decimal separator beside the digits 0 to 9, in locales whose usual digits are others too.
// Run under LANG=fa_IR.UTF-8, whose own form is Persian digits with the Arabic decimal separator
// "٫" (Qt reads the variable itself; no system locale needs to be installed).

#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/number_locale.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

class LocaleDigitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    QVERIFY(QLocale::system().zeroDigit() != QLatin1String("0"));
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("\u066b"));
  }

  void cleanup() { test::CloseAllWindows(); }

  void separatorGoesWithTheLatinDigits_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("English, its own point") << "en_US"
                                            << ".";
    QTest::newRow("German, its own comma") << "de_DE"
                                           << ",";
    QTest::newRow("Algerian Arabic writes 0 to 9 with a comma") << "ar_DZ"
                                                                << ",";
    QTest::newRow("Egyptian Arabic: the point, not the Arabic separator") << "ar_EG"
                                                                          << ".";
    QTest::newRow("Saudi Arabic: the point") << "ar_SA"
                                             << ".";
    QTest::newRow("Persian: the point") << "fa_IR"
                                        << ".";
    QTest::newRow("Urdu in India: the point") << "ur_IN"
                                              << ".";
    QTest::newRow("Bengali keeps its point") << "bn_BD"
                                             << ".";
    QTest::newRow("Marathi keeps its point") << "mr_IN"
                                             << ".";
    QTest::newRow("Burmese keeps its point") << "my_MM"
                                             << ".";
  }

  void separatorGoesWithTheLatinDigits() {
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QCOMPARE(DecimalSeparatorFor(QLocale(locale)), separator);
  }

  // Whatever the locale, the separator is its own where it writes 0 to 9, and otherwise one that
  // some convention writes beside 0 to 9.
  void noLocaleGivesAMixture() {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    int other_digits = 0;
    for (const QLocale& locale : locales) {
      const QString separator = DecimalSeparatorFor(locale);
      if (locale.zeroDigit() == QLatin1String("0")) {
        QVERIFY2(separator == locale.decimalPoint(), qPrintable(locale.name()));
      } else {
        ++other_digits;
        QVERIFY2(separator == QLatin1String(".") || separator == QLatin1String(","),
                 qPrintable(locale.name()));
      }
    }
    QVERIFY(other_digits > 0);
  }

  // The window takes its separator there: the decimal key and the display of a Persian user.
  void windowUsesThePoint() {
    MainWindow* window = test::OpenCalculator();
    QVERIFY(window != nullptr);
    auto* decimal = test::FindControl<QPushButton>(window, QStringLiteral("Decimal"));
    QVERIFY(decimal != nullptr);
    QCOMPARE(decimal->text(), QStringLiteral("."));
    test::ClickKeys(window, {"1", ".", "5"});
    QCOMPARE(test::FindControl<DisplayLabel>(window, QStringLiteral("Readout"))->DisplayText(),
             QStringLiteral("1.5"));
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::LocaleDigitsTest)
#include "locale_digits_test.moc"
