// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Keeping windows whole on the screen: the rule itself, and the three windows on the offscreen
// platform's small screen of 640 x 400 (a screen of 1280 x 800 scaled by two), where the main
// window's laid-out place would put its bottom row of keys below the screen, and the About window
// on a second screen of 320 x 240 beside it, smaller than the window. The windows with a
// title bar also run on a real X server's screen of 320 x 240, smaller than either window, where
// the window manager tells their frames only on request.

#include <QPointer>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/about_window.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"
#include "ui/screen_fit.h"
#include "ui/splash_window.h"

namespace quivolex {
namespace {

const QRect kSmallScreen(0, 0, 640, 400);
const QRect kTinyScreen(640, 0, 320, 240);

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallProgramSettings(); }

  void cleanup() { test::CloseAllWindows(); }

  void fitOnScreen_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 640, 400);
    QTest::newRow("whole on the screen stays")
        << QRect(10, 20, 300, 200) << screen << QRect(10, 20, 300, 200);
    QTest::newRow("touching every edge stays") << screen << screen << screen;
    QTest::newRow("below the bottom moves up just enough")
        << QRect(202, 187, 434, 256) << screen << QRect(202, 144, 434, 256);
    QTest::newRow("beyond the right moves left just enough")
        << QRect(500, 10, 200, 100) << screen << QRect(440, 10, 200, 100);
    QTest::newRow("above and left of the screen moves in")
        << QRect(-5, -30, 100, 100) << screen << QRect(0, 0, 100, 100);
    QTest::newRow("off two edges moves along both")
        << QRect(600, 390, 100, 50) << screen << QRect(540, 350, 100, 50);
    QTest::newRow("larger than the screen keeps its corner on it")
        << QRect(-10, 50, 700, 500) << screen << QRect(0, 0, 700, 500);
    QTest::newRow("a second screen's own edges")
        << QRect(1500, 10, 200, 100) << QRect(640, 0, 1024, 768) << QRect(1464, 10, 200, 100);
  }

  void fitOnScreen() {
    QFETCH(QRect, outer);
    QFETCH(QRect, screen);
    QFETCH(QRect, fitted);
    QCOMPARE(FitOnScreen(outer, screen), fitted);
  }

  // The main window keeps its size and its left edge, and rises until its frame's bottom is the
  // screen's.
  void mainWindowRisesOntoTheScreen() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kSmallScreen);
    QPointer<MainWindow> window = test::OpenCalculator();
    QVERIFY(window);
    const QRect outer = window->frameGeometry();
    QVERIFY2(kSmallScreen.contains(outer), qPrintable(QString("outer %1,%2 %3x%4")
                                                          .arg(outer.x())
                                                          .arg(outer.y())
                                                          .arg(outer.width())
                                                          .arg(outer.height())));
    QCOMPARE(outer.bottom(), kSmallScreen.bottom());
    QCOMPARE(window->centralWidget()->size(), QSize(430, 210));
    QCOMPARE(window->centralWidget()->mapToGlobal(QPoint(0, 0)).x(), 204);
  }

  // The splash and the About window fit as laid out (the About window centred), so they stay.
  void splashAndAboutStayAsLaidOut() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kSmallScreen);
    SplashWindow splash;
    splash.ShowSplash();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.geometry(), QRect(257, 228, 284, 148));

    QPointer<AboutWindow> about = new AboutWindow();
    about->ShowAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QRect outer = about->frameGeometry();
    QVERIFY(kSmallScreen.contains(outer));
    QVERIFY(qAbs(outer.left() - (kSmallScreen.right() - outer.right())) <= 1);
    QVERIFY(qAbs(outer.top() - (kSmallScreen.bottom() - outer.bottom())) <= 1);
  }

  // On a screen smaller than itself, the About window keeps its title bar's corner at the
  // screen's corner, where a centred window would have it off the screen. (The offscreen platform
  // makes its screens in the order of their names, the first the primary one; a window goes to the
  // screen where it stands.)
  void aboutLargerThanItsScreenKeepsItsTitleBarOnIt() {
    QScreen* tiny = QGuiApplication::screenAt(kTinyScreen.center());
    QVERIFY(tiny != nullptr);
    QCOMPARE(tiny->geometry(), kTinyScreen);
    QPointer<AboutWindow> about = new AboutWindow();
    about->move(kTinyScreen.topLeft());
    about->ShowAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QRect outer = about->frameGeometry();
    QVERIFY(outer.width() > kTinyScreen.width() || outer.height() > kTinyScreen.height());
    QCOMPARE(outer.topLeft(), kTinyScreen.topLeft());
    QCOMPARE(about->screen(), tiny);
  }

  // Whatever the screen, a window with its frame stands where the rule puts it: whole on the
  // screen, or, larger than the screen, with its title bar's corner at the screen's corner.
  void windowsFitWithTheirFrames_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("main window") << false;
    QTest::newRow("About window") << true;
  }

  void windowsFitWithTheirFrames() {
    QFETCH(bool, about);
    QPointer<QWidget> window;
    if (about) {
      auto* about_window = new AboutWindow();
      about_window->ShowAbout();
      window = about_window;
      QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    } else {
      window = test::OpenCalculator(10000);
      QVERIFY(window);
    }
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().top() < window->geometry().top(), 10000);
    const QRect outer = window->frameGeometry();
    QCOMPARE(FitOnScreen(outer, window->screen()->geometry()), outer);
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::ScreenFitTest)
#include "screen_fit_test.moc"
