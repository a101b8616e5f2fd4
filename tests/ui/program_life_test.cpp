// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's start and end on the offscreen platform: the splash window, its two-second pause
// on the real timer (how short and how long it may be) and the hand-over to one main window, and
// the end of the program's event loop, run for real, once its last window has closed.

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "tests/ui/window_test_support.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/program_life.h"
#include "ui/program_settings.h"
#include "ui/splash_window.h"

namespace quivolex {
namespace {

using test::FindControl;

// A pause long enough for a step to close the splash while it stands, short enough not to slow the
// suite; two tests alone sit through the real one.
constexpr std::chrono::milliseconds kShortPause{200};

// The real pause as the test's own clock can bound it: that clock notes the pause's beginning a
// moment after the program's clock starts, and in whole milliseconds.
constexpr qint64 kPauseLessRoundingMs = 1990;

using test::OpenWindows;

// Notes, on one monotonic clock, when the splash was presented (its pause began), when it was first
// hidden and when each main window was shown, and whether the splash was still up at that moment.
class StartWatcher : public QObject {
 public:
  explicit StartWatcher(ProgramLife* life) {
    clock_.start();
    qApp->installEventFilter(this);
    QObject::connect(life, &ProgramLife::PauseBegan, this,
                     [this] { presented_ms_ = clock_.elapsed(); });
  }
  ~StartWatcher() override { qApp->removeEventFilter(this); }

  qint64 Now() const { return clock_.elapsed(); }

  qint64 presented_ms_ = -1;
  qint64 splash_hidden_ms_ = -1;
  qint64 main_shown_ms_ = -1;
  int main_shows_ = 0;
  bool splash_up_when_main_shown_ = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Calculator")) {
      ++main_shows_;
      main_shown_ms_ = clock_.elapsed();
      splash_up_when_main_shown_ = !OpenWindows("Form1").isEmpty();
    }
    if (event->type() == QEvent::Hide && watched->objectName() == QLatin1String("Form1") &&
        splash_hidden_ms_ < 0) {
      splash_hidden_ms_ = clock_.elapsed();
    }
    return false;
  }

 private:
  QElapsedTimer clock_;
};

// Holds back the splash window's activation, its exposure, or both, as a window manager or a
// covered screen may; the events that pass are delivered from here, so that the pause can be
// seen to begin inside the handling of one of them.
class SplashEventGate : public QObject {
 public:
  SplashEventGate(ProgramLife* life, bool pass_activation, bool pass_exposure)
      : pass_activation_(pass_activation), pass_exposure_(pass_exposure) {
    qApp->installEventFilter(this);
    QObject::connect(life, &ProgramLife::PauseBegan, this, [this] {
      ++pauses_begun_;
      began_during_ = delivering_;
    });
  }
  ~SplashEventGate() override { qApp->removeEventFilter(this); }

  int pauses_begun_ = 0;
  QEvent::Type began_during_ = QEvent::None;  // the splash event being handled at that moment

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool activation =
        event->type() == QEvent::WindowActivate && watched->objectName() == QLatin1String("Form1");
    const bool exposure = event->type() == QEvent::Expose && watched->isWindowType() &&
                          watched->objectName().startsWith(QLatin1String("Form1"));
    if ((!activation && !exposure) || delivering_ != QEvent::None) return false;
    if ((activation && !pass_activation_) || (exposure && !pass_exposure_)) return true;
    delivering_ = event->type();
    QCoreApplication::sendEvent(watched, event);
    delivering_ = QEvent::None;
    return true;
  }

 private:
  bool pass_activation_;
  bool pass_exposure_;
  QEvent::Type delivering_ = QEvent::None;
};

class ProgramLifeTest : public QObject {
  Q_OBJECT

 private:
  // Runs the program as main() does, from Start() to the end of its event loop, taking `steps`
  // from inside the loop: a step that awaits a window waits for it, and each user's step is taken
  // 100 ms after the one before. Returns how many steps had been taken when the loop ended; the
  // loop is stopped with status 1 when it still runs 3 s after the last step, and with status 2
  // when it has not got there in 20 s.
  static int StepsTakenWhenTheProgramEnded(const test::Steps& steps, int* status) {
    ProgramLife life(kShortPause);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(20000);
    int taken = 0;
    // The steps' timers take `life` as their context, so none outlives this function.
    std::function<void()> next = [&] {
      if (taken == steps.size()) {
        QCoreApplication::exit(1);
        return;
      }
      const test::Step& step = steps[taken];
      if (step.kind == test::Step::Kind::kAwaitActive) {
        const bool reached = test::Reached(step);
        if (reached) ++taken;
        QTimer::singleShot(reached ? 0 : 10, &life, next);
        return;
      }
      ++taken;
      test::Take(step);
      QTimer::singleShot(taken == steps.size() ? 3000 : 100, &life, next);
    };
    life.Start();
    QTimer::singleShot(0, &life, next);
    *status = QApplication::exec();
    return taken;
  }

 private slots:
  void initTestCase() { InstallProgramSettings(); }
  void cleanup() { test::CloseAllWindows(); }

  // The desktop file name, which a Wayland shell gets as the windows' app id and by which it finds
  // the installed desktop entry, QUIVOLEX_APP_ID.desktop, with its icon and name.
  void desktopFileNameIsTheDesktopEntrys() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(QUIVOLEX_APP_ID));
  }

  void splashWindow() {
    ProgramLife life;
    life.Start();
    SplashWindow* splash = life.Splash();
    QVERIFY(splash != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(splash->objectName(), QStringLiteral("Form1"));
    QVERIFY(splash->windowTitle().isEmpty());
    QCOMPARE(splash->windowType(), Qt::SplashScreen);
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash->windowIcon().isNull());
    // The client area at its place, with the window's own frame of two pixels around it.
    QCOMPARE(splash->geometry(), QRect(257, 228, 284, 148));
    QCOMPARE(splash->ClientArea()->geometry(), QRect(2, 2, 280, 144));
    QCOMPARE(splash->minimumSize(), splash->maximumSize());
    // Nothing else is open at start.
    QCOMPARE(OpenWindows("Calculator").size(), 0);
    QVERIFY(life.Main() == nullptr);

    auto* picture = FindControl<QLabel>(splash, "Picture1");
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->parentWidget(), splash->ClientArea());
    QCOMPARE(picture->geometry(), QRect(6, 6, 268, 131));
    QCOMPARE(picture->pixmap().size(), QSize(265, 129));
    QCOMPARE(picture->frameShape(), QFrame::Box);
    QCOMPARE(QApplication::focusWidget(), picture);
  }

  // The real two-second pause, and what it must not cut short.
  void pauseThenOneMainWindow() {
    ProgramLife life;
    StartWatcher watcher(&life);
    life.Start();
    QTRY_VERIFY(watcher.presented_ms_ >= 0);

    // Activated again during the pause (the user switched away and back): still one hand-over.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    life.Splash()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(life.Splash()));
    elsewhere.close();

    // Well inside the pause the splash is still up, alone, and no main window exists. Nothing
    // changes between the event loop's turns, so this is the state `seen` ms into the pause, and
    // it is looked at when that is short of the pause (a machine so busy that it is not still has
    // the splash's and the main window's times below).
    QTRY_VERIFY(watcher.Now() - watcher.presented_ms_ >= 1200);
    const qint64 seen = watcher.Now() - watcher.presented_ms_;
    if (seen < kPauseLessRoundingMs) {
      QVERIFY(life.Main() == nullptr);
      QCOMPARE(OpenWindows("Form1").size(), 1);
    } else {
      qInfo("first look %lld ms into the pause", static_cast<long long>(seen));
    }

    QTRY_VERIFY_WITH_TIMEOUT(life.Main() != nullptr, 10000);
    QCOMPARE(watcher.main_shows_, 1);
    QVERIFY2(watcher.main_shown_ms_ - watcher.presented_ms_ >= 2000,
             qPrintable(QString::number(watcher.main_shown_ms_ - watcher.presented_ms_)));
    QVERIFY(!watcher.splash_up_when_main_shown_);
    QVERIFY2(watcher.splash_hidden_ms_ - watcher.presented_ms_ >= kPauseLessRoundingMs,
             qPrintable(QString::number(watcher.splash_hidden_ms_ - watcher.presented_ms_)));
    QTRY_VERIFY(life.Splash() == nullptr);
    QCOMPARE(OpenWindows("Calculator"), QList<QWidget*>{life.Main()});
    QCOMPARE(FindControl<DisplayLabel>(life.Main(), "Readout")->DisplayText(),
             QStringLiteral("0."));
    QTest::qWait(100);
    QCOMPARE(watcher.main_shows_, 1);
  }

  // The pause ends on time: a probe 2.15 s into the pause finds the splash gone and the main
  // window open, where a pause of 2.5 s would still show the splash. The probe is a timer in the
  // program's own thread, so when it fires on time the pause's timer, due before it, has fired
  // and the hand-over is done; a probe that fired late (a busy machine, a slow hand-over) gives
  // no verdict, and the program runs again, a few times at most.
  void pauseEndsOnTime() {
    constexpr qint64 kProbeMs = 2150;
    constexpr qint64 kOnTimeMs = 50;
    constexpr int kTries = 5;
    QStringList late;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
      ProgramLife life;
      QElapsedTimer since_pause_began;
      QTimer probe;
      probe.setSingleShot(true);
      probe.setTimerType(Qt::PreciseTimer);
      std::optional<qint64> fired_at;
      bool splash_gone = false;
      bool main_open = false;
      QObject::connect(&life, &ProgramLife::PauseBegan, &probe, [&] {
        since_pause_began.start();
        probe.start(kProbeMs);
      });
      QObject::connect(&probe, &QTimer::timeout, [&] {
        fired_at = since_pause_began.elapsed();
        splash_gone = OpenWindows("Form1").isEmpty();
        main_open = life.Main() != nullptr && life.Main()->isVisible();
      });
      life.Start();
      QTRY_VERIFY_WITH_TIMEOUT(fired_at.has_value(), 20000);
      if (*fired_at - kProbeMs <= kOnTimeMs) {
        QVERIFY2(splash_gone, "the splash still stood 2.15 s into its pause");
        QVERIFY(main_open);
        return;
      }
      late.append(QString::number(*fired_at - kProbeMs));
      qInfo("try %d: the probe fired %lld ms late, no verdict", attempt,
            static_cast<long long>(*fired_at - kProbeMs));
      test::CloseAllWindows();
    }
    QFAIL(qPrintable("no try gave a verdict; the probe was late by (ms) " + late.join(", ")));
  }

  // The pause begins at the first activation or the first exposure, whichever comes; with
  // neither it begins anyway, so the program never hangs on the splash.
  void pauseBeginsWithoutActivation_data() {
    QTest::addColumn<bool>("activation");
    QTest::addColumn<bool>("exposure");
    QTest::addColumn<int>("began_during");
    QTest::newRow("activated, never exposed") << true << false << int(QEvent::WindowActivate);
    QTest::newRow("exposed, never activated") << false << true << int(QEvent::Expose);
    QTest::newRow("neither") << false << false << int(QEvent::None);
  }

  void pauseBeginsWithoutActivation() {
    QFETCH(bool, activation);
    QFETCH(bool, exposure);
    QFETCH(int, began_during);
    ProgramLife life(kShortPause);
    SplashEventGate gate(&life, activation, exposure);
    StartWatcher watcher(&life);
    life.Start();
    QTRY_VERIFY_WITH_TIMEOUT(life.Main() != nullptr, 10000);
    QCOMPARE(gate.pauses_begun_, 1);
    QCOMPARE(int(gate.began_during_), began_during);
    QCOMPARE(watcher.main_shows_, 1);
    QVERIFY(!watcher.splash_up_when_main_shown_);
  }

  // Each row runs the program from its start, so each also sees that the hand-over from the splash
  // to the main window, in which for a moment no window counts as open, leaves it running.
  void programEnd_data() {
    QTest::addColumn<test::Steps>("steps");
    using test::AwaitActive;
    using test::Choose;
    using test::kAbout;
    using test::kCalculator;
    const test::Step main_open = AwaitActive(kCalculator);
    const test::Step close_about = test::Click(kAbout, "cmdOk");
    QTest::newRow("Exit") << test::Steps{main_open, Choose("exit")};
    QTest::newRow("close button of the main window")
        << test::Steps{main_open, test::CloseButton(kCalculator)};
    QTest::newRow("Exit with About open ends when About closes")
        << test::Steps{main_open, Choose("about"), Choose("exit"), close_about};
    QTest::newRow("Exit with About open ends when Esc closes About") << test::Steps{
        main_open, Choose("about"), Choose("exit"), test::Press(kAbout, Qt::Key_Escape)};
    QTest::newRow("About closed first")
        << test::Steps{main_open, Choose("about"), close_about, Choose("exit")};
    QTest::newRow("the divide-by-zero box closing ends nothing")
        << test::Steps{main_open, test::DivideByZero(), Choose("exit")};
    QTest::newRow("a close request to the splash ends nothing") << test::Steps{
        AwaitActive(test::kSplash), test::CloseButton(test::kSplash), main_open, Choose("exit")};
  }

  void programEnd() {
    QFETCH(test::Steps, steps);
    QSignalSpy last_window_closed(qApp, &QGuiApplication::lastWindowClosed);
    int status = -1;
    QCOMPARE(StepsTakenWhenTheProgramEnded(steps, &status), steps.size());
    QCOMPARE(status, 0);
    QCOMPARE(last_window_closed.count(), 1);
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::ProgramLifeTest)
#include "program_life_test.moc"
