// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The About window on a real X server with a window manager, inside the test's own process: while
// it waits for the window manager to tell the frame it puts around the window, the program's
// events go on being handled, and once the window shows it is centred from its first frame on, with
// no jump after. (Offscreen there is nothing to wait for: the platform knows its frames itself.)

#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ui/about_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

// Notes where the window stood when it was shown, that is when it was mapped on the X server.
class ShowWatcher : public QObject {
 public:
  explicit ShowWatcher(QWidget* window) : window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      shown_at_ = window_->geometry();
    }
    return false;
  }

  QWidget* window_;
  bool shown_ = false;
  QRect shown_at_;
};

class AboutWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  }

  void eventsFlowWhileTheFrameIsAwaited() {
    QPointer<AboutWindow> about = new AboutWindow();
    bool handled_while_waiting = false;
    QTimer::singleShot(0, this, [&] { handled_while_waiting = about && !about->isVisible(); });
    about->ShowAbout();
    // Not shown before the window manager's answer, which only the event loop can bring in.
    QVERIFY(!about->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(handled_while_waiting);
    delete about;
  }

  void centredFromTheFirstFrame_data() {
    QTest::addColumn<bool>("about_again");
    QTest::newRow("About once") << false;
    // About chosen again while the window waits: it still shows only once its frame is known.
    QTest::newRow("About again while it waits") << true;
  }

  void centredFromTheFirstFrame() {
    QFETCH(bool, about_again);
    QPointer<AboutWindow> about = new AboutWindow();
    ShowWatcher watcher(about);
    about->installEventFilter(&watcher);
    about->ShowAbout();
    if (about_again) {
      about->BringToFront();
      QVERIFY(!about->isVisible());
    }
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Give a late move, the window manager's or the program's own, every chance to come. (Qt may
    // report a passing place while the window manager reparents the window: what counts is where
    // the window was mapped and where it stays.)
    QTest::qWait(500);
    QVERIFY(watcher.shown_);
    QCOMPARE(about->geometry(), watcher.shown_at_);

    const QRect outer = about->frameGeometry();
    QVERIFY2(outer.top() < about->geometry().top(), "the window manager put no title bar on it");
    const QRect screen = about->screen()->geometry();
    const int across = (outer.left() - screen.left()) - (screen.right() - outer.right());
    const int down = (outer.top() - screen.top()) - (screen.bottom() - outer.bottom());
    QVERIFY2(qAbs(across) <= 1 && qAbs(down) <= 1,
             qPrintable(QString("off centre by %1, %2").arg(across).arg(down)));
    delete about;
  }

  // Exit chosen while the About window still waits to show: the program runs on until the About
  // window, shown after all, is closed.
  void exitWhileItWaitsLeavesTheProgramRunning() {
    auto* main = new QWidget();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QPointer<AboutWindow> about = new AboutWindow();
    bool about_shown = false;
    QTimer::singleShot(0, this, [&] {
      about->ShowAbout();
      main->close();
    });
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      if (about && about->isVisible() && !about_shown) {
        about_shown = true;
        QTimer::singleShot(200, about, &QWidget::close);
      }
    });
    poll.start(5);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(about_shown);
    QTRY_VERIFY(about.isNull());
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::AboutWaitTest)
#include "about_wait_test.moc"
