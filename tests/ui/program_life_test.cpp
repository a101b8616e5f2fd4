// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's start and end on the offscreen platform: the splash window, its two-second pause
// on the real timer and the hand-over to one main window, and the rule that the program ends
// once, outside any event handling, none of its windows is open.

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/program_life.h"
#include "ui/splash_window.h"

namespace quivolex {
namespace {

using test::FindControl;

QList<QWidget*> OpenWindowsNamed(const QString& name) {
  QList<QWidget*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) found << window;
  }
  return found;
}

// Notes, on one monotonic clock, when the splash was presented (its pause began) and when each main
// window was shown, and whether the splash was still up at that moment.
class StartWatcher : public QObject {
 public:
  explicit StartWatcher(ProgramLife* life) {
    clock_.start();
    qApp->installEventFilter(this);
    QObject::connect(life, &ProgramLife::PauseBegan, this,
                     [this] { presented_ms_ = clock_.elapsed(); });
  }
  ~StartWatcher() override { qApp->removeEventFilter(this); }

  qint64 presented_ms_ = -1;
  qint64 main_shown_ms_ = -1;
  int main_shows_ = 0;
  bool splash_up_when_main_shown_ = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("Calculator")) {
      ++main_shows_;
      main_shown_ms_ = clock_.elapsed();
      splash_up_when_main_shown_ = !OpenWindowsNamed("Form1").isEmpty();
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
  int ends_ = 0;
  std::function<void()> CountEnds() {
    return [this] { ++ends_; };
  }

  // Runs the event loop a little, for checks that something does not happen.
  static void Settle() { QTest::qWait(100); }

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }
  void init() { ends_ = 0; }
  void cleanup() { test::CloseAllWindows(); }

  void splashWindow() {
    ProgramLife life(CountEnds());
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
    QCOMPARE(OpenWindowsNamed("Calculator").size(), 0);
    QVERIFY(life.Main() == nullptr);

    auto* picture = FindControl<QLabel>(splash, "Picture1");
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->parentWidget(), splash->ClientArea());
    QCOMPARE(picture->geometry(), QRect(6, 6, 268, 131));
    QCOMPARE(picture->pixmap().size(), QSize(265, 129));
    QCOMPARE(picture->frameShape(), QFrame::Box);
    QCOMPARE(QApplication::focusWidget(), picture);
  }

  void pauseThenOneMainWindow() {
    ProgramLife life(CountEnds());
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

    // Well inside the pause the splash is still up and no main window exists.
    QTest::qWait(1200);
    QVERIFY(life.Main() == nullptr);
    QCOMPARE(OpenWindowsNamed("Form1").size(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(life.Main() != nullptr, 10000);
    QCOMPARE(watcher.main_shows_, 1);
    QVERIFY2(watcher.main_shown_ms_ - watcher.presented_ms_ >= 2000,
             qPrintable(QString::number(watcher.main_shown_ms_ - watcher.presented_ms_)));
    QVERIFY(!watcher.splash_up_when_main_shown_);
    QTRY_VERIFY(life.Splash() == nullptr);
    QCOMPARE(OpenWindowsNamed("Calculator"), QList<QWidget*>{life.Main()});
    QCOMPARE(FindControl<DisplayLabel>(life.Main(), "Readout")->DisplayText(),
             QStringLiteral("0."));
    // The moment between the splash closing and the main window opening did not end the
    // program; closing the main window now does.
    Settle();
    QCOMPARE(ends_, 0);
    QCOMPARE(watcher.main_shows_, 1);
    life.Main()->findChild<QAction*>("exit")->trigger();
    QTRY_COMPARE(ends_, 1);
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
    ProgramLife life(CountEnds());
    SplashEventGate gate(&life, activation, exposure);
    StartWatcher watcher(&life);
    life.Start();
    QTRY_VERIFY_WITH_TIMEOUT(life.Main() != nullptr, 10000);
    QCOMPARE(gate.pauses_begun_, 1);
    QCOMPARE(int(gate.began_during_), began_during);
    QCOMPARE(watcher.main_shows_, 1);
    QVERIFY(!watcher.splash_up_when_main_shown_);
    Settle();
    QCOMPARE(ends_, 0);
  }

  void closeRequestDuringThePause() {
    ProgramLife life(CountEnds());
    life.Start();
    QPointer<SplashWindow> splash = life.Splash();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    splash->windowHandle()->close();
    Settle();
    // Hidden, not ended, and the main window still comes.
    QVERIFY(OpenWindowsNamed("Form1").isEmpty());
    QCOMPARE(ends_, 0);
    QTRY_VERIFY_WITH_TIMEOUT(life.Main() != nullptr, 10000);
    QVERIFY(life.Main()->isVisible());
    QTRY_VERIFY(splash.isNull());
    Settle();
    QCOMPARE(ends_, 0);
  }

  void closingOneWindowAndOpeningAnotherInOneHandlerGoesOn() {
    ProgramLife life(CountEnds());
    auto* first = new MainWindow();
    first->ShowCalculator();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QPointer<MainWindow> second;
    QTimer::singleShot(0, [&] {
      first->close();
      second = new MainWindow();
      second->ShowCalculator();
    });
    QTRY_VERIFY(second != nullptr);
    Settle();
    QCOMPARE(ends_, 0);
  }

  // Steps: "about" opens the About window, "exit" chooses Exit, "close main" is the main
  // window's close button, "close about" clicks About's OK; "running" and "ended" check the
  // program.
  void programEnd_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("Exit") << QStringList{"exit", "ended"};
    QTest::newRow("close button of the main window") << QStringList{"close main", "ended"};
    QTest::newRow("Exit with About open ends when About closes")
        << QStringList{"about", "exit", "running", "close about", "ended"};
    QTest::newRow("About closed first")
        << QStringList{"about", "close about", "running", "exit", "ended"};
  }

  void programEnd() {
    QFETCH(QStringList, steps);
    ProgramLife life(CountEnds());
    QPointer<MainWindow> main_window = new MainWindow();
    main_window->ShowCalculator();
    QVERIFY(QTest::qWaitForWindowExposed(main_window));
    for (const QString& step : steps) {
      if (step == QLatin1String("about")) {
        main_window->findChild<QAction*>("about")->trigger();
        QCOMPARE(OpenWindowsNamed("frmAbout").size(), 1);
      } else if (step == QLatin1String("exit")) {
        main_window->findChild<QAction*>("exit")->trigger();
      } else if (step == QLatin1String("close main")) {
        main_window->windowHandle()->close();
      } else if (step == QLatin1String("close about")) {
        QTest::mouseClick(OpenWindowsNamed("frmAbout").first()->findChild<QPushButton*>("cmdOk"),
                          Qt::LeftButton);
      } else if (step == QLatin1String("running")) {
        Settle();
        QCOMPARE(ends_, 0);
      } else if (step == QLatin1String("ended")) {
        QTRY_COMPARE(ends_, 1);
        Settle();
        QCOMPARE(ends_, 1);
      }
    }
  }

  void pictures() {
    // The bitmaps as compiled in: the splash in 256 colours, the About picture in true colour.
    const QImage splash(QStringLiteral(":/quivolex/splash.bmp"));
    QCOMPARE(splash.size(), QSize(265, 129));
    QCOMPARE(splash.format(), QImage::Format_Indexed8);
    QVERIFY(splash.colorCount() <= 256);
    const QImage about(QStringLiteral(":/quivolex/about.bmp"));
    QCOMPARE(about.size(), QSize(85, 120));
    QVERIFY(!about.hasAlphaChannel());
    QVERIFY(about.depth() >= 24);
    for (int size : {16, 32}) {
      const QImage icon(QStringLiteral(":/quivolex/icon-%1.png").arg(size));
      QCOMPARE(icon.size(), QSize(size, size));
    }
    // The larger images drawn to match, for the desktop's icon theme.
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const QImage icon(QStringLiteral(QUIVOLEX_RESOURCES_DIR "/icon-%1.png").arg(size));
      QCOMPARE(icon.size(), QSize(size, size));
      QVERIFY(icon.hasAlphaChannel());
    }
    // The small PNGs are the .ico's own two images, each in at most 16 colours.
    for (int size : {16, 32}) {
      const QImage icon = QImage(QStringLiteral(":/quivolex/icon-%1.png").arg(size))
                              .convertToFormat(QImage::Format_ARGB32);
      QSet<QRgb> colours;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          if (qAlpha(icon.pixel(x, y)) != 0) colours.insert(icon.pixel(x, y));
        }
      }
      QVERIFY(colours.size() <= 16);
    }
    QImageReader reader(QStringLiteral(":/quivolex/icon.ico"));
    QCOMPARE(reader.imageCount(), 2);
    for (int entry = 0; entry < 2; ++entry) {
      QVERIFY(reader.jumpToImage(entry));
      const QImage from_ico = reader.read().convertToFormat(QImage::Format_ARGB32);
      const QImage from_png = QImage(QStringLiteral(":/quivolex/icon-%1.png").arg(from_ico.width()))
                                  .convertToFormat(QImage::Format_ARGB32);
      QCOMPARE(from_ico.size(), from_png.size());
      for (int y = 0; y < from_ico.height(); ++y) {
        for (int x = 0; x < from_ico.width(); ++x) {
          const QRgb a = from_ico.pixel(x, y);
          const QRgb b = from_png.pixel(x, y);
          QCOMPARE(qAlpha(a), qAlpha(b));
          if (qAlpha(a) != 0) QCOMPARE(a, b);
        }
      }
    }
    QFile ico(QStringLiteral(":/quivolex/icon.ico"));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray header = ico.read(6 + 2 * 16);
    QCOMPARE(header.left(6), QByteArray::fromHex("000001000200"));
    // Each directory entry: width, height, 16 colours, and 4 bits a pixel.
    for (int entry = 0; entry < 2; ++entry) {
      const QByteArray fields = header.mid(6 + 16 * entry, 8);
      const int size = entry == 0 ? 32 : 16;
      QCOMPARE(int(quint8(fields[0])), size);
      QCOMPARE(int(quint8(fields[1])), size);
      QCOMPARE(int(quint8(fields[2])), 16);
      QCOMPARE(int(quint8(fields[6])), 4);
    }
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::ProgramLifeTest)
#include "program_life_test.moc"
