// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Windows of a fixed size never stay maximised or full-screen; other windows may.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ui/platform/fixed_size_keeper.h"

namespace quivolex {
namespace {

class FixedSizeKeeperTest : public QObject {
  Q_OBJECT

 private:
  FixedSizeKeeper keeper_;

 private slots:
  void initTestCase() { qApp->installEventFilter(&keeper_); }

  void keepsOnlyFixedWindowsFromGrowing_data() {
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::addColumn<Qt::WindowStates>("kept");
    QTest::newRow("fixed window asked to maximise stays normal")
        << true << Qt::WindowMaximized << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("fixed window asked for full screen stays normal")
        << true << Qt::WindowFullScreen << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("fixed window may still be minimised")
        << true << Qt::WindowMinimized << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("sizable window may maximise")
        << false << Qt::WindowMaximized << Qt::WindowStates(Qt::WindowMaximized);
  }

  void keepsOnlyFixedWindowsFromGrowing() {
    QFETCH(bool, fixed);
    QFETCH(Qt::WindowState, asked);
    QFETCH(Qt::WindowStates, kept);
    QWidget window;
    if (fixed) {
      window.setFixedSize(200, 100);
    } else {
      window.resize(200, 100);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setWindowState(asked);
    QCOMPARE(window.windowState(), kept);
    // The state the window system was asked for settles to the same.
    QTest::qWait(50);
    QCOMPARE(window.windowState(), kept);
    if (fixed) QCOMPARE(window.size(), QSize(200, 100));
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::FixedSizeKeeperTest)
#include "fixed_size_keeper_test.moc"
