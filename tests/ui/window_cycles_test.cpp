// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The windows opened and answered over and over, as a long session does: every About window
// really opens and is really destroyed when it closes, every divide-by-zero box really stands
// with its message and goes, and the calculator works on afterwards. In the sanitizer build
// LeakSanitizer checks at the end of the run that all those windows left nothing behind.

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

constexpr int kCycles = 200;

QList<QWidget*> OpenAboutWindows() { return test::OpenWindows(test::kAbout); }

QString Cycle(int cycle, const char* what) {
  return QString("cycle %1: %2").arg(cycle).arg(QLatin1String(what));
}

class WindowCyclesTest : public QObject {
  Q_OBJECT

 private:
  QPointer<MainWindow> window_;

  QString Display() const {
    return test::FindControl<QLabel>(window_.data(), QStringLiteral("Readout"))->text();
  }

  // Chooses Exit; the main window closes and is destroyed.
  void Exit() {
    window_->findChild<QAction*>(QStringLiteral("exit"))->trigger();
    QTRY_VERIFY(window_.isNull());
  }

 private slots:
  void initTestCase() { InstallProgramSettings(); }

  void init() {
    window_ = test::OpenCalculator();
    QVERIFY(window_);
  }

  void cleanup() { test::CloseAllWindows(); }

  void aboutOpensAndClosesManyTimes() {
    QAction* about = window_->findChild<QAction*>(QStringLiteral("about1"));
    QVERIFY(about != nullptr);
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      about->trigger();
      const QList<QWidget*> open = OpenAboutWindows();
      QVERIFY2(open.size() == 1, qPrintable(Cycle(cycle, "not one About window open")));
      QPointer<QWidget> window = open.first();
      QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(Cycle(cycle, "About not active")));

      auto* ok = window->findChild<QPushButton*>(QStringLiteral("cmdOk"));
      QVERIFY(ok != nullptr);
      QTest::mouseClick(ok, Qt::LeftButton);
      QVERIFY2(!window->isVisible(), qPrintable(Cycle(cycle, "OK left About open")));
      // Destroyed, not only hidden: a closed window kept alive would pile up unseen.
      QTRY_VERIFY2(window.isNull(), qPrintable(Cycle(cycle, "closed About not destroyed")));
    }
    QVERIFY(window_->isVisible());
    QCOMPARE(Display(), QStringLiteral("0."));
    Exit();
  }

  void divideByZeroBoxAnsweredManyTimes() {
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      test::ClickKeys(window_, {"C", "5", "/", "0"});
      QPointer<QWidget> box;
      QString text;
      test::AnswerNextModal([&](QWidget* modal) {
        box = modal;
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
          text = message->text();
          QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        }
      });
      test::ClickKeys(window_, {"="});
      QVERIFY2(!text.isEmpty(), qPrintable(Cycle(cycle, "no message box answered")));
      QCOMPARE(text, QStringLiteral("Can't divide by zero"));
      QTRY_VERIFY2(box.isNull(), qPrintable(Cycle(cycle, "answered box not destroyed")));
      QCOMPARE(Display(), QStringLiteral("5."));
    }
    // The calculator goes on as before.
    test::ClickKeys(window_, {"C", "1", "2", "+", "3", "="});
    QCOMPARE(Display(), QStringLiteral("15"));
    Exit();
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::WindowCyclesTest)
#include "window_cycles_test.moc"
