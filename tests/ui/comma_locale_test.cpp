// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The main window in a user locale whose decimal separator is a comma (run under
// LANG=de_DE.UTF-8, which Qt reads itself; no system locale needs to be installed).

#include <QClipboard>
#include <QLocale>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

using test::ClickKeys;
using test::FindControl;

class CommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  }

  void cleanup() { test::CloseAllWindows(); }

  void displayAndDecimalKeyUseTheComma_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");
    QTest::newRow("at start") << QStringList{} << "0,";
    QTest::newRow("keyed fraction") << QStringList{"1", ",", "5"} << "1,5";
    QTest::newRow("decimal key first") << QStringList{",", "2", "5"} << "0,25";
    QTest::newRow("result") << QStringList{"1", ",", "5", "+", "1", "="} << "2,5";
    QTest::newRow("percent") << QStringList{"5", "%"} << "0,05";
    QTest::newRow("after C") << QStringList{"7", ",", "C"} << "0,";
  }

  void displayAndDecimalKeyUseTheComma() {
    QFETCH(QStringList, keys);
    QFETCH(QString, display);
    MainWindow* window = test::OpenCalculator();
    QVERIFY(window != nullptr);
    auto* decimal = FindControl<QPushButton>(window, "Decimal");
    QCOMPARE(decimal->text(), QStringLiteral(","));
    ClickKeys(window, keys);
    QCOMPARE(FindControl<DisplayLabel>(window, "Readout")->DisplayText(), display);
    QCOMPARE(decimal->text(), QStringLiteral(","));
  }

  // Ctrl+C copies with the comma, without the one that ends a whole number.
  void copyUsesTheComma_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("copied");
    QTest::newRow("whole number being keyed") << QStringList{"1", "2"} << "12";
    QTest::newRow("fraction") << QStringList{"1", ",", "5"} << "1,5";
  }

  void copyUsesTheComma() {
    QFETCH(QStringList, keys);
    QFETCH(QString, copied);
    MainWindow* window = test::OpenCalculator();
    QVERIFY(window != nullptr);
    ClickKeys(window, keys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::CommaLocaleTest)
#include "comma_locale_test.moc"
