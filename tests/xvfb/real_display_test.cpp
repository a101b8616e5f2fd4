// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The real program on a real X server with a window manager: what the offscreen tests cannot see.
// Each test starts the program afresh, watches its windows through Xlib, works it with real X
// input events (xdotool, through the XTest extension) and reads its display through the
// accessibility bus, as a screen reader would. Every wait is a generous time-out on a condition;
// nothing here measures speed.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include "atspi_probe.h"
#include "x11_probe.h"

namespace quivolex {
namespace {

constexpr int kTimeoutMs = 20000;
constexpr char kMainTitle[] = "QUIVOLEX Calculator";
constexpr char kAboutTitle[] = "QUIVOLEX Calculator v1.3";
constexpr char kSkipTaskbar[] = "_NET_WM_STATE_SKIP_TASKBAR";

// Places in pixels, at 15 twips a pixel: the splash's client area, and the main window's client
// area, which the menu bar stands above.
const QRect kSplashClient(259, 230, 280, 144);
const QRect kMainClient(204, 210, 430, 210);

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = kTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeout_ms) return false;
    QTest::qWait(20);
  }
  return true;
}

QString Describe(const QRect& rect) {
  return QString("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

}  // namespace

class RealDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void splashGivesWayToMainWindow();
  void clicksOnTheKeysComputeOnTheDisplay_data();
  void clicksOnTheKeysComputeOnTheDisplay();
  void aboutOpensCentredWithoutTaskbarEntry();
  void aboutAgainBringsBackTheOpenWindowWhereItStands();
  void exitWithAboutOpenEndsWhenAboutCloses();
  void copyGivesOtherProgramsTheDisplayedNumber();

 private:
  bool ProgramRunning() const { return program_.state() != QProcess::NotRunning; }
  QString ProgramOutput() { return QString::fromLocal8Bit(program_.readAll()); }
  // The program's viewable window with this title, once it is there; 0 on a time-out or when the
  // program has ended.
  WindowId WaitForWindow(const QString& title);
  bool Activate(WindowId window);
  bool Xdotool(const QStringList& arguments);
  bool PressKeys(WindowId window, const QString& keys);
  std::optional<AccessibleNode> MainFrame();
  std::optional<QString> DisplayText(const AccessibleNode& frame);
  std::optional<AccessibleNode> Button(const AccessibleNode& below, const QString& name);
  QRect OuterRect(WindowId window);
  // The client area once it has stayed the same over a short while.
  QRect SettledClientRect(WindowId window);

  QString program_path_;
  QTemporaryDir runtime_dir_;
  X11Probe x_;
  AtspiProbe atspi_;
  QProcess program_;
};

void RealDisplayTest::initTestCase() {
  program_path_ = qEnvironmentVariable("QUIVOLEX_PROGRAM");
  QVERIFY2(!program_path_.isEmpty(), "QUIVOLEX_PROGRAM must name the program to run");
  QVERIFY2(x_.IsConnected(), "no X display (run under tools/with-xvfb.sh)");
  QVERIFY2(atspi_.Connect(), "no accessibility bus (run under tools/with-xvfb.sh --dbus)");
  QVERIFY(runtime_dir_.isValid());
}

void RealDisplayTest::init() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  // The display texts below are those of a locale whose decimal separator is a point.
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("XDG_RUNTIME_DIR", runtime_dir_.path());
  program_.setProcessEnvironment(environment);
  program_.setProcessChannelMode(QProcess::MergedChannels);
  program_.start(program_path_, {});
  QVERIFY2(program_.waitForStarted(kTimeoutMs), qPrintable(program_.errorString()));
}

void RealDisplayTest::cleanup() {
  if (ProgramRunning()) {
    program_.kill();
    program_.waitForFinished(kTimeoutMs);
  }
}

WindowId RealDisplayTest::WaitForWindow(const QString& title) {
  WindowId found = 0;
  WaitUntil([&] {
    if (!ProgramRunning()) return true;
    for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
      if (x_.Title(window) == title) found = window;
    }
    return found != 0;
  });
  return found;
}

bool RealDisplayTest::Xdotool(const QStringList& arguments) {
  return QProcess::execute("xdotool", arguments) == 0;
}

bool RealDisplayTest::Activate(WindowId window) {
  return Xdotool({"windowactivate", QString::number(window)}) &&
         WaitUntil([&] { return x_.ActiveWindow() == window; });
}

bool RealDisplayTest::PressKeys(WindowId window, const QString& keys) {
  return Activate(window) && Xdotool({"key", "--clearmodifiers", keys});
}

std::optional<AccessibleNode> RealDisplayTest::MainFrame() {
  std::optional<AccessibleNode> frame;
  WaitUntil([&] {
    frame = atspi_.Find([&](const AccessibleNode& node) {
      return atspi_.Name(node) == kMainTitle && atspi_.RoleName(node) != "application";
    });
    return frame.has_value();
  });
  return frame;
}

// The display speaks its whole text as its name, and describes itself as the display.
std::optional<QString> RealDisplayTest::DisplayText(const AccessibleNode& frame) {
  const auto readout = atspi_.FindBelow(
      frame, [&](const AccessibleNode& node) { return atspi_.Description(node) == "Display"; });
  if (!readout) return std::nullopt;
  return atspi_.Name(*readout);
}

std::optional<AccessibleNode> RealDisplayTest::Button(const AccessibleNode& below,
                                                      const QString& name) {
  return atspi_.FindBelow(below, [&](const AccessibleNode& node) {
    return atspi_.RoleName(node) == "push button" && atspi_.Name(node) == name;
  });
}

QRect RealDisplayTest::OuterRect(WindowId window) {
  const auto extents = x_.FrameExtents(window);
  return x_.ClientRect(window).marginsAdded(extents.value_or(QMargins()));
}

QRect RealDisplayTest::SettledClientRect(WindowId window) {
  QRect settled;
  WaitUntil([&] {
    const QRect before = x_.ClientRect(window);
    QTest::qWait(200);
    settled = x_.ClientRect(window);
    return settled == before;
  });
  return settled;
}

void RealDisplayTest::splashGivesWayToMainWindow() {
  WindowId splash = 0;
  QVERIFY2(WaitUntil([&] {
             const auto windows = x_.ViewableWindowsOf(program_.processId());
             if (!windows.isEmpty()) splash = windows.first();
             return splash != 0 || !ProgramRunning();
           }),
           "no window of the program appeared");
  QVERIFY2(splash != 0, qPrintable("the program ended: " + ProgramOutput()));
  QElapsedTimer splash_shown;
  splash_shown.start();

  // The first window is the splash, alone, at its place, fixed in size and off the taskbar.
  QCOMPARE(x_.ViewableWindowsOf(program_.processId()).size(), 1);
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(splash) == kSplashClient; }),
           qPrintable("splash client area " + Describe(x_.ClientRect(splash))));
  QCOMPARE(x_.MinimumSize(splash), kSplashClient.size());
  QCOMPARE(x_.MaximumSize(splash), kSplashClient.size());
  QVERIFY2(WaitUntil([&] { return x_.WindowState(splash).contains(kSkipTaskbar); }),
           qPrintable("splash state: " + x_.WindowState(splash).join(' ')));

  // While it stands no other window of the program shows; then it gives way to the main window.
  WindowId main = 0;
  bool overlapped = false;
  QVERIFY2(WaitUntil([&] {
             for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
               if (window == splash) continue;
               if (x_.Viewable(splash)) overlapped = true;
               if (x_.Title(window) == kMainTitle) main = window;
             }
             return main != 0 || !ProgramRunning();
           }),
           "the main window did not appear");
  QVERIFY2(main != 0, qPrintable("the program ended: " + ProgramOutput()));
  const qint64 splash_ms = splash_shown.elapsed();
  QVERIFY2(!overlapped, "another window showed while the splash stood");
  QVERIFY(!x_.Viewable(splash));
  // The splash stands for two seconds; half of that is a bound no load can break.
  QVERIFY2(splash_ms >= 1000, qPrintable(QString("the splash stood %1 ms").arg(splash_ms)));
  qInfo("splash seen for %lld ms", static_cast<long long>(splash_ms));

  // The main window: on the taskbar, fixed, its client area at its place under the menu bar.
  QVERIFY(!x_.WindowState(main).contains(kSkipTaskbar));
  QVERIFY2(WaitUntil([&] {
             const QRect window = x_.ClientRect(main);
             return window.left() == kMainClient.left() && window.width() == kMainClient.width() &&
                    window.bottom() == kMainClient.bottom() && window.top() < kMainClient.top();
           }),
           qPrintable("main window " + Describe(x_.ClientRect(main))));
  QCOMPARE(x_.MinimumSize(main), x_.ClientRect(main).size());
  QCOMPARE(x_.MaximumSize(main), x_.ClientRect(main).size());
  QCOMPARE(x_.ViewableWindowsOf(program_.processId()).size(), 1);
}

void RealDisplayTest::clicksOnTheKeysComputeOnTheDisplay_data() {
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QStringList>("displays");
  QTest::newRow("twelve plus three equals fifteen")
      << QStringList{"One", "Two", "Plus", "Three", "Equals"}
      << QStringList{"1.", "12.", "12.", "3.", "15"};
}

void RealDisplayTest::clicksOnTheKeysComputeOnTheDisplay() {
  QFETCH(QStringList, keys);
  QFETCH(QStringList, displays);
  QVERIFY2(WaitForWindow(kMainTitle) != 0, qPrintable("no main window: " + ProgramOutput()));
  const auto frame = MainFrame();
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  std::optional<QString> shown;
  QVERIFY2(WaitUntil([&] { return (shown = DisplayText(*frame)) == "0."; }),
           qPrintable("display at start: " + shown.value_or("(none)")));

  for (int i = 0; i < keys.size(); ++i) {
    std::optional<AccessibleNode> key;
    QVERIFY2(WaitUntil([&] { return (key = Button(*frame, keys[i])).has_value(); }),
             qPrintable("no key named " + keys[i]));
    const QPoint centre = atspi_.Extents(*key).center();
    QVERIFY(Xdotool(
        {"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"}));
    QVERIFY2(WaitUntil([&] { return (shown = DisplayText(*frame)) == displays[i]; }),
             qPrintable(QString("after %1 the display shows %2, not %3")
                            .arg(keys[i], shown.value_or("(none)"), displays[i])));
  }
}

void RealDisplayTest::aboutOpensCentredWithoutTaskbarEntry() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(PressKeys(main, "ctrl+a"));
  const WindowId about = WaitForWindow(kAboutTitle);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");

  QVERIFY2(WaitUntil([&] { return x_.WindowState(about).contains(kSkipTaskbar); }),
           qPrintable("About state: " + x_.WindowState(about).join(' ')));
  // Centred means the outer rectangle, frame and title bar included, so wait for the window
  // manager to have told its frame, and for the place to settle.
  QVERIFY2(WaitUntil([&] { return x_.FrameExtents(about).has_value(); }),
           "the window manager gave the About window no frame extents");
  QRect outer;
  QVERIFY(WaitUntil([&] {
    const QRect before = OuterRect(about);
    QTest::qWait(200);
    outer = OuterRect(about);
    return outer == before;
  }));
  const QSize screen = x_.ScreenSize();
  const int left = outer.left(), right = screen.width() - (outer.x() + outer.width());
  const int top = outer.top(), bottom = screen.height() - (outer.y() + outer.height());
  const QString where = QString("outer %1 on %2x%3: margins left %4 right %5 top %6 bottom %7")
                            .arg(Describe(outer))
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(left)
                            .arg(right)
                            .arg(top)
                            .arg(bottom);
  QVERIFY2(qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1, qPrintable(where));
  QVERIFY(x_.Viewable(main));
}

void RealDisplayTest::aboutAgainBringsBackTheOpenWindowWhereItStands() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(PressKeys(main, "ctrl+a"));
  const WindowId about = WaitForWindow(kAboutTitle);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");
  const QRect centred = SettledClientRect(about);

  // The user moves the window, then minimises it from its title bar (the window manager offers
  // that button whatever the window asks for); without a taskbar entry, only About brings it back.
  QVERIFY(Xdotool({"windowmove", QString::number(about), "40", "60"}));
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(about) != centred; }), "the window did not move");
  const QRect moved = SettledClientRect(about);
  QVERIFY(Xdotool({"windowminimize", QString::number(about)}));
  QVERIFY2(WaitUntil([&] { return !x_.Viewable(about); }), "the window did not minimise");

  QVERIFY(PressKeys(main, "ctrl+a"));
  QVERIFY2(WaitUntil([&] { return x_.Viewable(about) || !ProgramRunning(); }),
           qPrintable("About again left the open About window hidden; its state: " +
                      x_.WindowState(about).join(' ')));
  QCOMPARE(SettledClientRect(about), moved);
  int about_windows = 0;
  for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
    if (x_.Title(window) == kAboutTitle) ++about_windows;
  }
  QCOMPARE(about_windows, 1);
}

void RealDisplayTest::exitWithAboutOpenEndsWhenAboutCloses() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(PressKeys(main, "ctrl+a"));
  const WindowId about = WaitForWindow(kAboutTitle);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");

  QVERIFY(PressKeys(main, "ctrl+x"));
  QVERIFY2(WaitUntil([&] { return !x_.Viewable(main) || !ProgramRunning(); }),
           "Ctrl+X left the main window open");
  // The About window keeps the program alive: give a wrongful end every chance to happen.
  QVERIFY2(!program_.waitForFinished(1000),
           qPrintable("the program ended with the About window open: " + ProgramOutput()));
  QVERIFY(x_.Viewable(about));

  // Closed by a real click on its OK button, the last window takes the program with it.
  std::optional<AccessibleNode> ok;
  QVERIFY2(WaitUntil([&] {
             const auto window = atspi_.Find([&](const AccessibleNode& node) {
               return atspi_.Name(node) == kAboutTitle && atspi_.RoleName(node) != "application";
             });
             if (window) ok = Button(*window, "Ok");
             return ok.has_value();
           }),
           "the About window's OK button is not on the accessibility bus");
  const QPoint centre = atspi_.Extents(*ok).center();
  QVERIFY(Xdotool(
      {"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"}));
  QVERIFY2(WaitUntil([&] { return !ProgramRunning(); }),
           "the program went on running after its last window closed");
  QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_.exitCode(), 0);
}

// Ctrl+C, then Copy on the display's context menu, each read back by another program from the
// clipboard, which the calculator keeps serving while it runs.
void RealDisplayTest::copyGivesOtherProgramsTheDisplayedNumber() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const auto frame = MainFrame();
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  const auto click_at = [&](const QPoint& point, const QString& button) {
    return Xdotool(
        {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", button});
  };
  const auto click_keys = [&](const QStringList& names, const QString& display) {
    for (const QString& name : names) {
      std::optional<AccessibleNode> key;
      if (!WaitUntil([&] { return (key = Button(*frame, name)).has_value(); })) return false;
      if (!click_at(atspi_.Extents(*key).center(), "1")) return false;
    }
    return WaitUntil([&] { return DisplayText(*frame) == display; });
  };
  QString pasted;
  const auto clipboard_holds = [&](const QString& text) {
    return WaitUntil([&] {
      QProcess xclip;
      xclip.start("xclip", {"-selection", "clipboard", "-o"});
      xclip.waitForFinished(kTimeoutMs);
      pasted = QString::fromUtf8(xclip.readAllStandardOutput());
      return pasted == text;
    });
  };

  QVERIFY2(click_keys({"One", "Two"}, "12."), "clicks on 1 and 2 did not show 12.");
  QVERIFY(PressKeys(main, "ctrl+c"));
  QVERIFY2(clipboard_holds("12"), qPrintable("after Ctrl+C the clipboard holds " + pasted));

  QVERIFY2(click_keys({"Plus", "Three", "Equals"}, "15"), "12 + 3 = did not show 15");
  const auto readout = atspi_.FindBelow(
      *frame, [&](const AccessibleNode& node) { return atspi_.Description(node) == "Display"; });
  QVERIFY(readout);
  QVERIFY(click_at(atspi_.Extents(*readout).center(), "3"));
  // The menu, a window of its own, holds Copy alone: its middle is the item.
  WindowId menu = 0;
  QVERIFY2(WaitUntil([&] {
             for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
               if (window != main) menu = window;
             }
             return menu != 0;
           }),
           "a right click on the display opened no menu");
  QVERIFY(click_at(x_.ClientRect(menu).center(), "1"));
  QVERIFY2(clipboard_holds("15"), qPrintable("after Copy the clipboard holds " + pasted));
  QVERIFY(ProgramRunning());
}

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::RealDisplayTest)
#include "real_display_test.moc"
