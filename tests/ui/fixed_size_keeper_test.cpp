// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Windows of a fixed size never stay maximised or full-screen, and the About window never stays
// minimised: the keeper itself on a plain window, and each of the program's windows, which install
// their own. A window system that puts a state straight back gets its way after one undo.

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "tests/ui/window_test_support.h"
#include "ui/about_window.h"
#include "ui/fixed_size_keeper.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"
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
    case Window::kMain:
      return test::OpenCalculator();
    case Window::kAbout: {
      auto* about = new AboutWindow();
      about->ShowAbout();
      return about;
    }
  }
  return nullptr;
}

}  // namespace
}  // namespace quivolex

Q_DECLARE_METATYPE(quivolex::Window)
Q_DECLARE_METATYPE(QList<Qt::WindowStates>)

namespace quivolex {

class FixedSizeKeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallProgramSettings(); }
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
    test::SettleState();
    QCOMPARE(opened->windowState(), kept);
    QCOMPARE(opened->size(), size);
    if (kept == Qt::WindowNoState) QVERIFY(opened->isVisible());
  }

  // The window system asks for each state in turn, as a window manager's shortcut does; one that
  // puts a state straight back after the keeper's undo keeps it, and the keeper undid it once.
  void givesWayToAWindowSystemThatInsists_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QList<Qt::WindowStates>>("asked");
    QTest::addColumn<Qt::WindowStates>("insisted");
    QTest::addColumn<Qt::WindowStates>("kept");
    QTest::addColumn<int>("put_backs");
    const Qt::WindowStates none(Qt::WindowNoState);
    const Qt::WindowStates maximised(Qt::WindowMaximized);
    const Qt::WindowStates full_screen(Qt::WindowFullScreen);
    const Qt::WindowStates minimised(Qt::WindowMinimized);
    QTest::newRow("a maximise that the window system lets go is undone")
        << Window::kPlain << QList{maximised} << none << none << 0;
    QTest::newRow("a second maximise after the undo is undone too")
        << Window::kPlain << QList{maximised, maximised} << none << none << 0;
    QTest::newRow("full screen after a maximise is undone too")
        << Window::kPlain << QList{maximised, full_screen} << none << none << 0;
    QTest::newRow("full screen put straight back stays")
        << Window::kPlain << QList{full_screen} << full_screen << full_screen << 1;
    QTest::newRow("a maximise put straight back stays")
        << Window::kPlain << QList{maximised} << maximised << maximised << 1;
    QTest::newRow("main window under a kiosk stays full screen")
        << Window::kMain << QList{full_screen} << full_screen << full_screen << 1;
    QTest::newRow("splash under a kiosk stays full screen")
        << Window::kSplash << QList{full_screen} << full_screen << full_screen << 1;
    QTest::newRow("About minimised again at once stays minimised")
        << Window::kAbout << QList{minimised} << minimised << minimised << 1;
  }

  void givesWayToAWindowSystemThatInsists() {
    QFETCH(Window, window);
    QFETCH(QList<Qt::WindowStates>, asked);
    QFETCH(Qt::WindowStates, insisted);
    QFETCH(Qt::WindowStates, kept);
    QFETCH(int, put_backs);
    QPointer<QWidget> opened = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    test::WindowSystem window_system(opened, insisted);
    for (Qt::WindowStates state : asked) {
      window_system.Ask(state);
      test::SettleState();
    }
    QCOMPARE(opened->windowState() & ~Qt::WindowActive, kept);
    QCOMPARE(window_system.PutBacks(), put_backs);
  }

  // The divide-by-zero box is of a fixed size too, and keeps it.
  void messageBoxRefusesMaximise() {
    QPointer<MainWindow> main = test::OpenCalculator();
    QVERIFY(main);
    bool answered = false;
    Qt::WindowStates kept = Qt::WindowMaximized;
    test::AnswerNextModal([&](QWidget* box) {
      answered = true;
      box->setWindowState(Qt::WindowMaximized);
      test::SettleState();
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
