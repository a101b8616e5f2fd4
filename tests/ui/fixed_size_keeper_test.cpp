// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Windows of a fixed size never stay maximised or full-screen, and the About window never stays
// minimised: the keeper itself on a plain window, and each of the program's windows, which install
// their own.

#include <QPointer>
#include <QTest>
#include <QWidget>

#include "tests/ui/window_test_support.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/platform/fixed_size_keeper.h"
#include "ui/splash_window.h"

namespace quivolex {
namespace {

enum class Window { kPlain, kPlainUndoingMinimise, kSplash, kMain, kAbout };

// Opens the window and returns it; the window manager has not changed its state yet.
QWidget* Open(Window kind) {
  switch (kind) {
    case Window::kPlain:
    case Window::kPlainUndoingMinimise: {
      auto* window = new QWidget();
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->setFixedSize(200, 100);
      new FixedSizeKeeper(window, kind == Window::kPlain ? FixedSizeKeeper::kAllowMinimise
                                                         : FixedSizeKeeper::kUndoMinimise);
      window->show();
      return window;
    }
    case Window::kSplash: {
      auto* splash = new SplashWindow();
      splash->setAttribute(Qt::WA_DeleteOnClose);
      splash->ShowSplash();
      return splash;
    }
    case Window::kMain: {
      auto* main = new MainWindow();
      main->ShowCalculator();
      return main;
    }
    case Window::kAbout: {
      auto* about = new AboutWindow();
      about->ShowAbout();
      return about;
    }
  }
  return nullptr;
}

// Runs what the window's state change has set going.
void SettleState() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace
}  // namespace quivolex

Q_DECLARE_METATYPE(quivolex::Window)

namespace quivolex {

class FixedSizeKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { test::CloseAllWindows(); }

  void keepsTheStatesEachWindowAllows_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::addColumn<Qt::WindowStates>("kept");
    const Qt::WindowStates normal(Qt::WindowNoState);
    QTest::newRow("maximised returns to normal") << Window::kPlain << Qt::WindowMaximized << normal;
    QTest::newRow("full screen returns to normal")
        << Window::kPlain << Qt::WindowFullScreen << normal;
    QTest::newRow("minimised stays when allowed")
        << Window::kPlain << Qt::WindowMinimized << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("minimised returns to normal when undone")
        << Window::kPlainUndoingMinimise << Qt::WindowMinimized << normal;
    QTest::newRow("splash refuses maximise") << Window::kSplash << Qt::WindowMaximized << normal;
    QTest::newRow("main window refuses full screen")
        << Window::kMain << Qt::WindowFullScreen << normal;
    QTest::newRow("main window may be minimised")
        << Window::kMain << Qt::WindowMinimized << Qt::WindowStates(Qt::WindowMinimized);
    QTest::newRow("About refuses maximise") << Window::kAbout << Qt::WindowMaximized << normal;
    QTest::newRow("About comes back from a minimise")
        << Window::kAbout << Qt::WindowMinimized << normal;
  }

  void keepsTheStatesEachWindowAllows() {
    QFETCH(Window, window);
    QFETCH(Qt::WindowState, asked);
    QFETCH(Qt::WindowStates, kept);
    QPointer<QWidget> opened = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    const QSize size = opened->size();
    opened->setWindowState(asked);
    // The platform takes the state; without the keeper it would keep it, and grow the window.
    QCOMPARE(opened->windowState(), Qt::WindowStates(asked));
    SettleState();
    QCOMPARE(opened->windowState(), kept);
    QCOMPARE(opened->size(), size);
    if (kept == Qt::WindowNoState) QVERIFY(opened->isVisible());
  }

  // The divide-by-zero box is of a fixed size too, and keeps it.
  void messageBoxRefusesMaximise() {
    QPointer<MainWindow> main = new MainWindow();
    main->ShowCalculator();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    bool answered = false;
    Qt::WindowStates kept = Qt::WindowMaximized;
    test::AnswerNextModal([&](QWidget* box) {
      answered = true;
      box->setWindowState(Qt::WindowMaximized);
      SettleState();
      kept = box->windowState();
    });
    test::ClickKeys(main, {"5", "/", "0", "="});
    QVERIFY(answered);
    QCOMPARE(kept, Qt::WindowStates(Qt::WindowNoState));
  }
};

}  // namespace quivolex

QTEST_MAIN(quivolex::FixedSizeKeeperTest)
#include "fixed_size_keeper_test.moc"
