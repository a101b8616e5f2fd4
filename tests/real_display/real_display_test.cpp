// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The real program on a real X server with a window manager: what the offscreen tests cannot see.
// Each test starts the program afresh, watches its windows through Xlib, works it with real X
// input events (xdotool, through the XTest extension) and reads its display through the
// accessibility bus, as a screen reader would. The session tests do the same in a Wayland session
// (tools/with-weston.sh), where nothing can inject input: they press the controls through their
// accessible actions and look at the compositor's screenshots. After each test the program's
// windows are closed as its user closes them, and the program must then end by itself, well.
// Every wait is a generous time-out on a condition; nothing here measures speed, and the one test
// of a time (the splash's pause) gives a verdict only from a try in which every clock it reads
// was on time.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "atspi_probe.h"
#include "x11_probe.h"

namespace quivolex {
namespace {

constexpr int kTimeoutMs = 20000;
constexpr char kProgramName[] = "quivolex-calculator";
constexpr char kMainTitle[] = "QUIVOLEX Calculator";
constexpr char kAboutTitle[] = "QUIVOLEX Calculator v1.3";
constexpr char kSkipTaskbar[] = "_NET_WM_STATE_SKIP_TASKBAR";

// Places in pixels, at 15 twips a pixel: the splash window (its client area of 280 x 144 at
// (259, 230) inside the two-pixel frame it draws itself), and the main window's client area,
// which the menu bar stands above.
const QRect kSplashWindow(257, 228, 284, 148);
const QRect kMainClient(204, 210, 430, 210);
const QSize kAboutClient(420, 285);
// The display's background.
const QColor kReadoutColour(192, 255, 255);

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = kTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeout_ms) return false;
    QTest::qWait(20);
  }
  return true;
}

// The device pixels a place in logical pixels covers at this scale factor.
QRect Scaled(const QRect& rect, double factor) {
  return QRect(qRound(rect.x() * factor), qRound(rect.y() * factor), qRound(rect.width() * factor),
               qRound(rect.height() * factor));
}

// Whether `picture` appears in `screen`, pixel for pixel.
bool Shows(const QImage& screen, const QImage& picture) {
  const QRgb first = picture.pixel(0, 0);
  for (int y = 0; y + picture.height() <= screen.height(); ++y) {
    for (int x = 0; x + picture.width() <= screen.width(); ++x) {
      if (screen.pixel(x, y) != first) continue;
      bool same = true;
      for (int row = 0; same && row < picture.height(); ++row) {
        for (int column = 0; same && column < picture.width(); ++column) {
          same = screen.pixel(x + column, y + row) == picture.pixel(column, row);
        }
      }
      if (same) return true;
    }
  }
  return false;
}

// The smallest rectangle holding every pixel of this colour on the screen; empty when none is.
QRect ColourBox(const QImage& screen, const QColor& colour) {
  QRect box;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if (screen.pixel(x, y) == colour.rgb()) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

double ScaleFactor() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

QString Describe(const QRect& rect) {
  return QString("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// The main window's toplevel in a Wayland client log (WAYLAND_DEBUG=client): the program's second,
// after the splash's. Its objects' numbers, as the log names them ("wl_surface@28",
// "xdg_surface@30"), and where in the log it was made; nothing while the log shows no second
// toplevel.
struct LoggedToplevel {
  QString wl_surface;
  QString surface;
  QString toplevel;
  qsizetype made_at = -1;
};

std::optional<LoggedToplevel> MainToplevelInLog(const QString& log) {
  static const QRegularExpression made(
      R"(-> (xdg_surface[@#]\d+)\.get_toplevel\(new id (xdg_toplevel[@#]\d+)\))");
  auto found = made.globalMatch(log);
  for (int count = 0; found.hasNext(); ++count) {
    const QRegularExpressionMatch match = found.next();
    if (count < 1) continue;
    // An object's number is used again once it is gone: the surface is the last one given it.
    const QRegularExpression given("get_xdg_surface\\(new id " +
                                   QRegularExpression::escape(match.captured(1)) +
                                   R"(, (wl_surface[@#]\d+)\))");
    QString wl_surface;
    for (auto each = given.globalMatch(log.left(match.capturedStart())); each.hasNext();) {
      wl_surface = each.next().captured(1);
    }
    return LoggedToplevel{wl_surface, match.captured(1), match.captured(2), match.capturedStart()};
  }
  return std::nullopt;
}

}  // namespace

class RealDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void splashGivesWayToMainWindow();
  void splashStandsNoLongerThanItsPause();
  void clicksOnTheKeysComputeOnTheDisplay_data();
  void clicksOnTheKeysComputeOnTheDisplay();
  void splashHasNoCaptionAndNoIcon();
  void splashAsksForNoDecorations();
  void maximiseRequestIsRefused_data();
  void maximiseRequestIsRefused();
  void aboutOpensCentredWithoutTaskbarEntry();
  void aboutAgainBringsBackTheOpenWindowWhereItStands();
  void aboutTakesTheKeyboardWithoutWindowManager();
  void exitWithAboutOpenEndsWhenAboutCloses();
  void copyGivesOtherProgramsTheDisplayedNumber();

  // Any session, the program driven through the accessibility bus alone: under Wayland there is
  // no way to inject input and the compositor keeps the windows' places to itself.
  void sessionSplashGivesWayToMainWindow();
  void sessionKeysComputeOnTheDisplay_data();
  void sessionKeysComputeOnTheDisplay();
  void sessionAboutOpensComesBackAndCloses();
  void sessionExitWithAboutOpenEndsWhenAboutCloses();
  // On Wayland itself, with the client's protocol log (WAYLAND_DEBUG=client): the sizes the
  // program asks the compositor for.
  void sessionNativeWindowsAskForFixedSizes();
  // On Wayland itself, in a compositor that runs as a window on an X server and so takes real
  // keys (tools/with-weston.sh --on-x11): its shortcut to maximise the active window.
  void sessionMaximiseShortcutIsRefused();
  // A Wayland session that offers XWayland: the program runs there as an X11 client.
  void sessionWithXWaylandRunsTheProgramOnX11();

  // A scaled screen (QT_SCALE_FACTOR): every place and size grows by the factor.
  void scaledWindowsKeepTheirPlaces();
  void scaledControlsStayInsideTheirWindows();

 private:
  bool ProgramRunning() const { return program_.state() != QProcess::NotRunning; }
  // Starts the program afresh; false when it could not be started.
  bool StartProgram();
  // Closes the program's windows as its user would until it ends; false on a time-out.
  bool CloseProgram();
  // Everything the program has written so far (messages are built eagerly, so nothing is lost to
  // a message that was not shown), less what Qt 6.8's accessibility bridge writes when this test
  // asks the bus about a window the program has just closed: the request is the test's, not the
  // program's.
  QString ProgramOutput() {
    static const QRegularExpression gone_object(QStringLiteral(
        "qt\\.accessibility\\.atspi: Could not find accessible on path: \"[^\"\\n]*\"\\n"));
    output_ += QString::fromLocal8Bit(program_.readAll());
    return QString(output_).remove(gone_object);
  }

  // The X server's windows.
  // The program's viewable window with this title, once it is there; 0 on a time-out or when the
  // program has ended.
  WindowId WaitForWindow(const QString& title);
  // The program's first viewable window; 0 on a time-out or when the program has ended.
  WindowId WaitForFirstWindow();
  // The program's window with this title as soon as it is viewable, looked for without pause, and
  // where it stood then; 0 on a time-out or when the program has ended.
  WindowId FirstSight(const QString& title, QRect* client, std::optional<QMargins>* frame);
  QRect OuterRect(WindowId window);
  // The client area, or the outer rectangle (frame included), once it has stayed the same over a
  // short while.
  QRect SettledClientRect(WindowId window);
  QRect SettledOuterRect(WindowId window);
  QRect Settled(const std::function<QRect()>& rect);
  // The centring check: whether `outer` stands in the middle of the screen, to a pixel each way;
  // `where` describes its margins.
  bool Centred(const QRect& outer, QString* where);
  // The placement check of the main window: waits until its client area stands at `client` (in
  // device pixels), with the menu bar above it, so that only its top is higher; `where` describes
  // where it stands.
  bool MainWindowStandsAt(WindowId main, const QRect& client, QString* where);
  // The About window opened by Ctrl+A on the main window, once it shows, or once its frame and
  // place have settled too; 0 when none opened.
  WindowId OpenAbout(WindowId main);
  WindowId OpenSettledAbout(WindowId main);

  // Input through the X server.
  bool Xdotool(const QStringList& arguments);
  bool Activate(WindowId window);
  bool PressKeys(WindowId window, const QString& keys);
  // Clicking: a real click of this mouse button at a point of the screen, or in the middle of an
  // accessible control.
  bool ClickAt(const QPoint& point, const QString& button = "1");
  bool Click(const AccessibleNode& control, const QString& button = "1");
  // Clicks the keys with these spoken names, one after the other, each once it is on the bus;
  // then waits for the display to show `display`.
  bool ClickKeys(const AccessibleNode& frame, const QStringList& names, const QString& display);

  // The accessibility bus.
  // Finding a window by its title: the window with this title once the program shows it; nothing
  // on a time-out or when the program has ended.
  std::optional<AccessibleNode> WaitForShowingWindow(const QString& title);
  // Finding the display: the control below the window that describes itself as the display,
  // once it is there.
  std::optional<AccessibleNode> DisplayOnBus(const AccessibleNode& frame);
  // The display's whole text, which it speaks as its name.
  std::optional<QString> DisplayText(const AccessibleNode& frame);
  // Waits for the display to show `text`; `shown` is what it last showed.
  bool DisplayShows(const AccessibleNode& frame, const QString& text, QString* shown = nullptr);
  // The push button with this name below `below`, once it is there.
  std::optional<AccessibleNode> Button(const AccessibleNode& below, const QString& name);
  // The program itself on the accessibility bus (its application node), if it is there.
  std::optional<AccessibleNode> ProgramOnBus();
  // The program's windows on the accessibility bus that it shows, by title.
  QStringList ShowingWindowTitles();
  // Presses the control with this role and name below the window through its accessible action.
  bool Press(const AccessibleNode& window, const QString& role, const QString& name);
  // Each push button and label below the window that is not wholly inside its client area (in
  // device pixels, as the X server has it), described; `checked` counts the controls looked at.
  QStringList ControlsOutside(const AccessibleNode& window, const QRect& client, int& checked);

  // The main window's toplevel in the client log, once the log shows it set up: its surface's
  // first commit follows it, and every request that sets it up has come before that; nothing on
  // a time-out.
  std::optional<LoggedToplevel> WaitForMainToplevelInLog();

  // The whole Wayland desktop as the compositor shows it (weston-screenshooter, which needs
  // tools/with-weston.sh --screenshots); a null image when none could be taken.
  QImage WestonScreenshot();

  // One try of the splash's pause against its upper bound: true when the splash was gone by the
  // probe, false when it still stood though the program was waiting, nothing when this try can
  // give no verdict (a clock was late); `seen` tells what was seen.
  std::optional<bool> SplashGoneByTheProbe(QString* seen);

  QString program_path_;
  QTemporaryDir runtime_dir_;
  X11Probe x_;
  AtspiProbe atspi_;
  QProcess program_;
  QString output_;
};

void RealDisplayTest::initTestCase() {
  program_path_ = qEnvironmentVariable("QUIVOLEX_PROGRAM");
  QVERIFY2(!program_path_.isEmpty(), "QUIVOLEX_PROGRAM must name the program to run");
  // A Wayland session need not offer X11; the session tests then do without it.
  if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    QVERIFY2(x_.IsConnected(), "no X display (run under tools/with-xvfb.sh)");
  }
  QVERIFY2(atspi_.Connect(), "no accessibility bus (run under tools/with-xvfb.sh --dbus)");
  QVERIFY(runtime_dir_.isValid());
}

void RealDisplayTest::init() { QVERIFY2(StartProgram(), qPrintable(program_.errorString())); }

bool RealDisplayTest::StartProgram() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  // The display texts below are those of a locale whose decimal separator is a point.
  environment.insert("LC_ALL", "C.UTF-8");
  // A Wayland session's runtime directory holds its socket.
  if (!environment.contains("WAYLAND_DISPLAY")) {
    environment.insert("XDG_RUNTIME_DIR", runtime_dir_.path());
  }
  output_.clear();
  program_.setProcessEnvironment(environment);
  program_.setProcessChannelMode(QProcess::MergedChannels);
  program_.start(program_path_, {});
  return program_.waitForStarted(kTimeoutMs);
}

// The program ends as its user ends it, by closing its windows, so that it goes its own way out
// and ends well: in a sanitizer build that way out is where leaks are checked. A kill is the last
// resort, and fails the test.
void RealDisplayTest::cleanup() {
  const bool ended = CloseProgram();
  QString left_open;
  if (!ended) {
    left_open = ShowingWindowTitles().join(", ");
    program_.kill();
    program_.waitForFinished(kTimeoutMs);
  }
  QVERIFY2(ended, qPrintable(QString("the program went on running after its windows were asked "
                                     "to close (showing: %1): %2")
                                 .arg(left_open, ProgramOutput())));
  QVERIFY2(program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0,
           qPrintable(QString("the program ended with %1 %2: %3")
                          .arg(program_.exitStatus() == QProcess::NormalExit ? "status" : "signal")
                          .arg(program_.exitCode())
                          .arg(ProgramOutput())));
}

// Round after round, until the program has ended: a window under a modal box refuses to close,
// and the splash only hides until the main window takes its place.
bool RealDisplayTest::CloseProgram() {
  return WaitUntil([&] {
    if (!ProgramRunning()) return true;
    // On X the close button of each window's title bar: the window manager sends the window a
    // WM_DELETE_WINDOW message, and so does this.
    const QList<WindowId> windows =
        x_.IsConnected() ? x_.ViewableWindowsOf(program_.processId()) : QList<WindowId>();
    for (const WindowId window : windows) x_.RequestClose(window);
    // On Wayland itself nothing but the compositor can close a window: the About window's OK and
    // the main window's Exit, through the accessibility bus.
    if (windows.isEmpty()) {
      const auto application = ProgramOnBus();
      const QList<AccessibleNode> windows_on_bus =
          application ? atspi_.Children(*application) : QList<AccessibleNode>();
      for (const AccessibleNode& window : windows_on_bus) {
        if (!atspi_.Showing(window)) continue;
        const QString title = atspi_.Name(window);
        if (title == kAboutTitle) Press(window, "push button", "Ok");
        if (title == kMainTitle) Press(window, "menu item", "Exit");
      }
    }
    return program_.waitForFinished(500);
  });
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

WindowId RealDisplayTest::WaitForFirstWindow() {
  WindowId found = 0;
  WaitUntil([&] {
    const auto windows = x_.ViewableWindowsOf(program_.processId());
    if (!windows.isEmpty()) found = windows.first();
    return found != 0 || !ProgramRunning();
  });
  return found;
}

WindowId RealDisplayTest::FirstSight(const QString& title, QRect* client,
                                     std::optional<QMargins>* frame) {
  QElapsedTimer timer;
  timer.start();
  while (ProgramRunning() && timer.elapsed() < kTimeoutMs) {
    for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
      if (x_.Title(window) != title) continue;
      *client = x_.ClientRect(window);
      *frame = x_.FrameExtents(window);
      return window;
    }
    QTest::qWait(1);
  }
  return 0;
}

QRect RealDisplayTest::OuterRect(WindowId window) {
  const auto extents = x_.FrameExtents(window);
  return x_.ClientRect(window).marginsAdded(extents.value_or(QMargins()));
}

QRect RealDisplayTest::SettledClientRect(WindowId window) {
  return Settled([&] { return x_.ClientRect(window); });
}

QRect RealDisplayTest::SettledOuterRect(WindowId window) {
  return Settled([&] { return OuterRect(window); });
}

QRect RealDisplayTest::Settled(const std::function<QRect()>& rect) {
  QRect settled;
  WaitUntil([&] {
    const QRect before = rect();
    QTest::qWait(200);
    settled = rect();
    return settled == before;
  });
  return settled;
}

bool RealDisplayTest::Centred(const QRect& outer, QString* where) {
  const QSize screen = x_.ScreenSize();
  const int left = outer.left(), right = screen.width() - (outer.x() + outer.width());
  const int top = outer.top(), bottom = screen.height() - (outer.y() + outer.height());
  *where = QString("outer %1 on %2x%3: margins left %4 right %5 top %6 bottom %7")
               .arg(Describe(outer))
               .arg(screen.width())
               .arg(screen.height())
               .arg(left)
               .arg(right)
               .arg(top)
               .arg(bottom);
  return qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1;
}

bool RealDisplayTest::MainWindowStandsAt(WindowId main, const QRect& client, QString* where) {
  const bool placed = WaitUntil([&] {
    const QRect window = x_.ClientRect(main);
    return window.left() == client.left() && window.width() == client.width() &&
           window.y() + window.height() == client.y() + client.height() &&
           window.top() < client.top();
  });
  *where = QString("main window %1: not %2 wide at x = %3 with its bottom at %4")
               .arg(Describe(x_.ClientRect(main)))
               .arg(client.width())
               .arg(client.left())
               .arg(client.y() + client.height());
  return placed;
}

WindowId RealDisplayTest::OpenAbout(WindowId main) {
  return PressKeys(main, "ctrl+a") ? WaitForWindow(kAboutTitle) : 0;
}

WindowId RealDisplayTest::OpenSettledAbout(WindowId main) {
  const WindowId about = OpenAbout(main);
  if (about == 0 || !WaitUntil([&] { return x_.FrameExtents(about).has_value(); })) return 0;
  SettledClientRect(about);
  return about;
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

bool RealDisplayTest::ClickAt(const QPoint& point, const QString& button) {
  return Xdotool(
      {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", button});
}

bool RealDisplayTest::Click(const AccessibleNode& control, const QString& button) {
  return ClickAt(atspi_.Extents(control).center(), button);
}

bool RealDisplayTest::ClickKeys(const AccessibleNode& frame, const QStringList& names,
                                const QString& display) {
  for (const QString& name : names) {
    const auto key = Button(frame, name);
    if (!key || !Click(*key)) return false;
  }
  return DisplayShows(frame, display);
}

std::optional<AccessibleNode> RealDisplayTest::WaitForShowingWindow(const QString& title) {
  std::optional<AccessibleNode> window;
  WaitUntil([&] {
    window = atspi_.Find([&](const AccessibleNode& node) {
      return atspi_.Name(node) == title && atspi_.RoleName(node) != "application" &&
             atspi_.Showing(node);
    });
    return window || !ProgramRunning();
  });
  return window;
}

std::optional<AccessibleNode> RealDisplayTest::DisplayOnBus(const AccessibleNode& frame) {
  std::optional<AccessibleNode> readout;
  WaitUntil([&] {
    readout = atspi_.FindBelow(
        frame, [&](const AccessibleNode& node) { return atspi_.Description(node) == "Display"; });
    return readout || !ProgramRunning();
  });
  return readout;
}

std::optional<QString> RealDisplayTest::DisplayText(const AccessibleNode& frame) {
  const auto readout = DisplayOnBus(frame);
  if (!readout) return std::nullopt;
  return atspi_.Name(*readout);
}

bool RealDisplayTest::DisplayShows(const AccessibleNode& frame, const QString& text,
                                   QString* shown) {
  std::optional<QString> last;
  const bool showing = WaitUntil([&] {
    last = DisplayText(frame);
    return last == text;
  });
  if (shown) *shown = last.value_or("(no display)");
  return showing;
}

std::optional<AccessibleNode> RealDisplayTest::Button(const AccessibleNode& below,
                                                      const QString& name) {
  std::optional<AccessibleNode> button;
  WaitUntil([&] {
    button = atspi_.FindBelow(below, [&](const AccessibleNode& node) {
      return atspi_.RoleName(node) == "push button" && atspi_.Name(node) == name;
    });
    return button || !ProgramRunning();
  });
  return button;
}

std::optional<AccessibleNode> RealDisplayTest::ProgramOnBus() {
  return atspi_.Find([&](const AccessibleNode& node) {
    return atspi_.RoleName(node) == "application" && atspi_.Name(node) == kProgramName;
  });
}

QStringList RealDisplayTest::ShowingWindowTitles() {
  QStringList titles;
  const auto application = ProgramOnBus();
  if (!application) return titles;
  for (const AccessibleNode& window : atspi_.Children(*application)) {
    if (atspi_.Showing(window)) titles.append(atspi_.Name(window));
  }
  return titles;
}

bool RealDisplayTest::Press(const AccessibleNode& window, const QString& role,
                            const QString& name) {
  const auto control = atspi_.FindBelow(window, [&](const AccessibleNode& node) {
    return atspi_.RoleName(node) == role && atspi_.Name(node) == name;
  });
  return control && atspi_.DoAction(*control, "Press");
}

std::optional<LoggedToplevel> RealDisplayTest::WaitForMainToplevelInLog() {
  std::optional<LoggedToplevel> main;
  const bool set_up = WaitUntil([&] {
    const QString log = ProgramOutput();
    main = MainToplevelInLog(log);
    return main && log.indexOf(".commit()", main->made_at) >= 0;
  });
  return set_up ? main : std::nullopt;
}

QImage RealDisplayTest::WestonScreenshot() {
  QTemporaryDir directory;
  QProcess shooter;
  shooter.setWorkingDirectory(directory.path());
  shooter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  shooter.start("weston-screenshooter", {});
  if (!shooter.waitForFinished(kTimeoutMs) || shooter.exitCode() != 0) return {};
  const QStringList shots = QDir(directory.path()).entryList({"*.png"});
  if (shots.isEmpty()) return {};
  return QImage(directory.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

void RealDisplayTest::splashGivesWayToMainWindow() {
  const WindowId splash = WaitForFirstWindow();
  QVERIFY2(splash != 0, qPrintable("no window of the program appeared: " + ProgramOutput()));
  QElapsedTimer splash_shown;
  splash_shown.start();

  // The first window is the splash, alone, at its place, fixed in size and off the taskbar.
  QCOMPARE(x_.ViewableWindowsOf(program_.processId()).size(), 1);
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(splash) == kSplashWindow; }),
           qPrintable("splash window " + Describe(x_.ClientRect(splash))));
  QCOMPARE(x_.MinimumSize(splash), kSplashWindow.size());
  QCOMPARE(x_.MaximumSize(splash), kSplashWindow.size());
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
  // The splash stands for two seconds; half of that is a bound no load can break (the upper
  // bound has a test of its own).
  QVERIFY2(splash_ms >= 1000, qPrintable(QString("the splash stood %1 ms").arg(splash_ms)));
  qInfo("splash seen for %lld ms", static_cast<long long>(splash_ms));

  // The main window: on the taskbar, fixed, its client area at its place under the menu bar.
  QVERIFY(!x_.WindowState(main).contains(kSkipTaskbar));
  QString where;
  QVERIFY2(MainWindowStandsAt(main, kMainClient, &where), qPrintable(where));
  QCOMPARE(x_.MinimumSize(main), x_.ClientRect(main).size());
  QCOMPARE(x_.MaximumSize(main), x_.ClientRect(main).size());
  QCOMPARE(x_.ViewableWindowsOf(program_.processId()).size(), 1);
}

// The splash's pause, seen from outside, ends on time. The probe looks 2.15 s after the splash
// came on screen; a pause of 2.5 s, or one that began late, still has the splash up then. What
// it sees counts only when the splash was seen at once, the program then answered at once (so
// its pause had begun), the probe woke on time, and a splash still up was one the program left
// up while it was waiting (it answered at once again). A try in which anything was late gives no
// verdict and is tried again, so a busy machine makes the test slower but can neither fail it
// nor let a long pause through; only a machine busy in every try fails it, for want of a verdict.
std::optional<bool> RealDisplayTest::SplashGoneByTheProbe(QString* seen) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  constexpr milliseconds kProbe{2150};
  // What "at once" allows: the gap between two looks, an answer, the probe's waking.
  constexpr milliseconds kPrompt{50};
  constexpr int kAnswers = 3;
  const auto answers_at_once = [&](WindowId window) {
    for (int i = 0; i < kAnswers; ++i) {
      if (!x_.Pinged(window, static_cast<int>(kPrompt.count()))) return false;
    }
    return true;
  };

  // The first look that finds the splash, and the last one that did not.
  WindowId splash = 0;
  Clock::time_point not_yet = Clock::now();
  const Clock::time_point give_up = not_yet + milliseconds(kTimeoutMs);
  while (splash == 0 && ProgramRunning() && Clock::now() < give_up) {
    const Clock::time_point looked = Clock::now();
    const auto windows = x_.ViewableWindowsOf(program_.processId());
    if (!windows.isEmpty()) {
      splash = windows.first();
    } else {
      not_yet = looked;
      program_.waitForReadyRead(1);
    }
  }
  if (splash == 0) {
    *seen = "no splash appeared: " + ProgramOutput();
    return false;
  }
  // Answers come from the program's event loop, after the splash's exposure, which begins its
  // pause: once they are in, the pause has begun.
  const bool answered = answers_at_once(splash);
  const Clock::time_point began = Clock::now();
  if (!answered) {
    *seen = "the program answered late at the splash's first sight";
    return std::nullopt;
  }
  if (began - not_yet > 2 * kPrompt) {
    *seen = QString("the splash was seen %1 ms late")
                .arg(std::chrono::duration_cast<milliseconds>(began - not_yet).count());
    return std::nullopt;
  }
  std::this_thread::sleep_until(began + kProbe);
  const bool splash_up = x_.Viewable(splash);
  if (Clock::now() - (began + kProbe) > kPrompt) {
    *seen = "the probe woke late";
    return std::nullopt;
  }
  if (!splash_up) return true;
  // Still up: a pause too long, or a program too busy to end it yet. Answers at once say that it
  // is waiting, with the splash still up once they are in.
  if (!answers_at_once(splash)) {
    *seen = "the program answered late after the probe";
    return std::nullopt;
  }
  *seen = QString("the splash still stood %1 ms after it came on screen, with the program idle")
              .arg(std::chrono::duration_cast<milliseconds>(Clock::now() - not_yet).count());
  return x_.Viewable(splash) ? std::optional<bool>(false) : std::nullopt;
}

void RealDisplayTest::splashStandsNoLongerThanItsPause() {
  constexpr int kTries = 12;
  QStringList tries;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) {
      QVERIFY2(CloseProgram(), "the program did not end between tries");
      QVERIFY2(StartProgram(), qPrintable(program_.errorString()));
    }
    QString seen;
    const std::optional<bool> gone = SplashGoneByTheProbe(&seen);
    if (gone) {
      QVERIFY2(*gone, qPrintable(seen));
      qInfo("a verdict at try %d", attempt + 1);
      return;
    }
    qInfo("try %d gave no verdict: %s", attempt + 1, qPrintable(seen));
    tries.append(seen);
  }
  QFAIL(qPrintable(QString("no try gave a verdict: ") + tries.join("; ")));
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
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  QString shown;
  QVERIFY2(DisplayShows(*frame, "0.", &shown), qPrintable("display at start: " + shown));
  for (int i = 0; i < keys.size(); ++i) {
    const auto key = Button(*frame, keys[i]);
    QVERIFY2(key, qPrintable("no key named " + keys[i]));
    QVERIFY(Click(*key));
    QVERIFY2(
        DisplayShows(*frame, displays[i], &shown),
        qPrintable(
            QString("after %1 the display shows %2, not %3").arg(keys[i], shown, displays[i])));
  }
}

// No caption and no icon of its own (a window manager may still give it its default icon).
void RealDisplayTest::splashHasNoCaptionAndNoIcon() {
  const WindowId splash = WaitForFirstWindow();
  QVERIFY2(splash != 0, qPrintable("no window of the program appeared: " + ProgramOutput()));
  QCOMPARE(x_.TextProperty(splash, "_NET_WM_NAME"), std::optional<QString>(QString()));
  QCOMPARE(x_.TextProperty(splash, "WM_NAME").value_or(QString()), QString());
  const QList<QSize> icons = x_.IconSizes(splash);
  QVERIFY2(!icons.contains(QSize(16, 16)) && !icons.contains(QSize(32, 32)),
           "the splash carries the program icon");
  // The main window does carry it, so the check above can see an icon.
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(x_.IconSizes(main).contains(QSize(32, 32)));
}

// The splash draws its own frame, and asks the window manager for none of its own through the
// Motif hints, which every X11 window manager reads, whether or not it knows a splash window.
void RealDisplayTest::splashAsksForNoDecorations() {
  constexpr unsigned long kDecorationsGiven = 1ul << 1;
  constexpr int kDecorations = 2;
  const WindowId splash = WaitForFirstWindow();
  QVERIFY2(splash != 0, qPrintable("no window of the program appeared: " + ProgramOutput()));
  const QList<unsigned long> hints = x_.MotifHints(splash);
  QVERIFY2(hints.size() == 5, qPrintable(QString("%1 Motif hints").arg(hints.size())));
  QVERIFY2(hints[0] & kDecorationsGiven, "the Motif hints give no decorations");
  QCOMPARE(hints[kDecorations], 0ul);
  // The main window has a title bar: it asks for no such thing.
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const QList<unsigned long> main_hints = x_.MotifHints(main);
  QVERIFY(main_hints.size() != 5 || !(main_hints[0] & kDecorationsGiven) ||
          main_hints[kDecorations] != 0);
}

// The window manager is asked, as a pager or a user's command asks it, to maximise a window of a
// fixed size: the window stays as it was, in size, place and state.
void RealDisplayTest::maximiseRequestIsRefused_data() {
  QTest::addColumn<QString>("title");
  QTest::newRow("main window") << QString(kMainTitle);
  QTest::newRow("About window") << QString(kAboutTitle);
}

void RealDisplayTest::maximiseRequestIsRefused() {
  QFETCH(QString, title);
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const WindowId window = title == kAboutTitle ? OpenSettledAbout(main) : main;
  QVERIFY2(window != 0, "Ctrl+A opened no About window with a frame");
  QVERIFY(WaitUntil([&] { return x_.FrameExtents(window).has_value(); }));
  const QRect before = SettledOuterRect(window);
  const QStringList state_before = x_.WindowState(window);

  constexpr char kVert[] = "_NET_WM_STATE_MAXIMIZED_VERT";
  constexpr char kHorz[] = "_NET_WM_STATE_MAXIMIZED_HORZ";
  constexpr char kMarker[] = "_NET_WM_STATE_ABOVE";
  x_.RequestState(window, true, kVert, kHorz);
  // The window manager answers requests in order: once a harmless state asked after the maximise
  // shows, the maximise has been dealt with.
  x_.RequestState(window, true, kMarker);
  QVERIFY2(WaitUntil([&] { return x_.WindowState(window).contains(kMarker); }),
           "the window manager took no request");
  x_.RequestState(window, false, kMarker);
  QStringList state;
  QRect outer;
  const bool kept = WaitUntil([&] {
    state = x_.WindowState(window);
    outer = SettledOuterRect(window);
    return outer == before && !state.contains(kVert) && !state.contains(kHorz) &&
           !state.contains(kMarker);
  });
  QVERIFY2(kept, qPrintable(QString("%1 with state %2; before %3 with state %4")
                                .arg(Describe(outer), state.join(' '), Describe(before),
                                     state_before.join(' '))));
}

void RealDisplayTest::aboutOpensCentredWithoutTaskbarEntry() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(PressKeys(main, "ctrl+a"));
  QRect first_client;
  std::optional<QMargins> first_frame;
  const WindowId about = FirstSight(kAboutTitle, &first_client, &first_frame);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");

  QVERIFY2(WaitUntil([&] { return x_.WindowState(about).contains(kSkipTaskbar); }),
           qPrintable("About state: " + x_.WindowState(about).join(' ')));
  // Centred means the outer rectangle, frame and title bar included, so wait for the window
  // manager to have told its frame, and for the place to settle.
  QVERIFY2(WaitUntil([&] { return x_.FrameExtents(about).has_value(); }),
           "the window manager gave the About window no frame extents");
  QString where;
  QVERIFY2(Centred(SettledOuterRect(about), &where), qPrintable(where));
  // Centred from the first moment it was seen on screen: it did not jump there.
  QVERIFY2(first_client == x_.ClientRect(about),
           qPrintable("first seen at " + Describe(first_client) + ", then " + where));
  QVERIFY(x_.Viewable(main));
}

void RealDisplayTest::aboutAgainBringsBackTheOpenWindowWhereItStands() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const WindowId about = OpenAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");
  const QRect centred = SettledClientRect(about);

  // The user moves the window, then minimises it from its title bar (the window manager offers
  // that button whatever the window asks for). Without a taskbar entry it could not come back
  // from there, so it does not stay minimised: it stands where it was.
  QVERIFY(Xdotool({"windowmove", QString::number(about), "40", "60"}));
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(about) != centred; }), "the window did not move");
  const QRect moved = SettledClientRect(about);
  x_.WatchUnmapping(about);
  QVERIFY(Xdotool({"windowminimize", QString::number(about)}));
  // The window manager hides a minimised window; it comes back only after that.
  QVERIFY2(WaitUntil([&] { return x_.Unmapped(about); }),
           "the window manager did not minimise the About window");
  QVERIFY2(WaitUntil([&] { return x_.Viewable(about) || !ProgramRunning(); }),
           qPrintable("the About window stayed minimised; its state: " +
                      x_.WindowState(about).join(' ')));
  QCOMPARE(SettledClientRect(about), moved);
  QVERIFY(!x_.WindowState(about).contains("_NET_WM_STATE_HIDDEN"));

  // About again brings the open window forward where it stands.
  QVERIFY(PressKeys(main, "ctrl+a"));
  QVERIFY2(WaitUntil([&] { return x_.ActiveWindow() == about || !ProgramRunning(); }),
           "About again did not bring the About window forward");
  QCOMPARE(SettledClientRect(about), moved);
  int about_windows = 0;
  for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
    if (x_.Title(window) == kAboutTitle) ++about_windows;
  }
  QCOMPARE(about_windows, 1);
}

// With no window manager to hand the focus over, the About window takes the keyboard itself:
// Enter and Esc close it, and never reach the calculator's focused key ("0." would become "00.").
void RealDisplayTest::aboutTakesTheKeyboardWithoutWindowManager() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  QString shown;
  QVERIFY2(DisplayShows(*frame, "0.", &shown), qPrintable("display at start: " + shown));

  for (const QString key : {"Return", "Escape"}) {
    // The calculator has the keyboard focus, as a user's click would give it.
    QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(main)}));
    QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+a"}));
    QRect client;
    std::optional<QMargins> about_frame;
    const WindowId about = FirstSight(kAboutTitle, &client, &about_frame);
    QVERIFY2(about != 0, "Ctrl+A opened no About window");
    // No frame: its client area is the centred outer rectangle.
    QString where;
    QVERIFY2(Centred(client, &where), qPrintable(where));
    // It takes the focus once it is mapped, which may be after it is first seen.
    QVERIFY2(
        WaitUntil([&] { return x_.HasInputFocus(about) || !ProgramRunning(); }) && ProgramRunning(),
        "the About window did not take the keyboard focus");
    QVERIFY(Xdotool({"key", "--clearmodifiers", key}));
    QVERIFY2(WaitUntil([&] { return !x_.Viewable(about) || !ProgramRunning(); }),
             qPrintable(key + " left the About window open"));
    QVERIFY(ProgramRunning());
    // A key that went astray would have reached the calculator by now: give it the chance.
    QTest::qWait(200);
    QCOMPARE(DisplayText(*frame), std::optional<QString>("0."));
  }
}

void RealDisplayTest::exitWithAboutOpenEndsWhenAboutCloses() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const WindowId about = OpenAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");

  QVERIFY(PressKeys(main, "ctrl+x"));
  QVERIFY2(WaitUntil([&] { return !x_.Viewable(main) || !ProgramRunning(); }),
           "Ctrl+X left the main window open");
  // The About window keeps the program alive: give a wrongful end every chance to happen.
  QVERIFY2(!program_.waitForFinished(1000),
           qPrintable("the program ended with the About window open: " + ProgramOutput()));
  QVERIFY(x_.Viewable(about));

  // Closed by a real click on its OK button, the last window takes the program with it.
  const auto about_on_bus = WaitForShowingWindow(kAboutTitle);
  QVERIFY2(about_on_bus, "the About window is not on the accessibility bus");
  const auto ok = Button(*about_on_bus, "Ok");
  QVERIFY2(ok, "the About window's OK button is not on the accessibility bus");
  QVERIFY(Click(*ok));
  QVERIFY2(WaitUntil([&] { return !ProgramRunning(); }),
           "the program went on running after its last window closed");
  QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_.exitCode(), 0);
}

void RealDisplayTest::sessionSplashGivesWayToMainWindow() {
  // The splash is the program's one untitled window. The main window is made, hidden, only when
  // the splash gives way, so its title on the bus is the sign that the program is up.
  QStringList showing;
  QVERIFY2(WaitUntil([&] {
             showing = ShowingWindowTitles();
             return !showing.isEmpty() || !ProgramRunning();
           }),
           "no window of the program appeared on the accessibility bus");
  QVERIFY2(ProgramRunning(), qPrintable("the program ended: " + ProgramOutput()));
  QElapsedTimer splash_shown;
  splash_shown.start();
  QCOMPARE(showing, QStringList{QString()});
  // The compositor really shows it: its picture is on the screen, and the display's colour is not
  // yet. The check ends with the splash, so it cannot outlast its two seconds.
  const QImage splash_picture =
      QImage(QStringLiteral(QUIVOLEX_SPLASH_BITMAP)).convertToFormat(QImage::Format_RGB32);
  QImage readout_colour(300, 12, QImage::Format_RGB32);
  readout_colour.fill(kReadoutColour);
  QImage screen;
  QVERIFY2(WaitUntil([&] {
             screen = WestonScreenshot();
             return screen.isNull() || Shows(screen, splash_picture) ||
                    ShowingWindowTitles() != QStringList{QString()};
           }) &&
               !screen.isNull(),
           "no screenshot (run under tools/with-weston.sh --screenshots)");
  QVERIFY2(Shows(screen, splash_picture), "the compositor did not show the splash's picture");
  QVERIFY(!Shows(screen, readout_colour));

  bool overlapped = false;
  QVERIFY2(WaitUntil([&] {
             showing = ShowingWindowTitles();
             if (showing.size() > 1) overlapped = true;
             return showing.contains(kMainTitle) || !ProgramRunning();
           }),
           "the main window did not appear");
  const qint64 splash_ms = splash_shown.elapsed();
  QVERIFY2(!overlapped, qPrintable("windows showing together: " + showing.join(", ")));
  QCOMPARE(showing, QStringList{kMainTitle});
  // The pause starts when the compositor first shows the splash; two seconds, of which half is a
  // bound no load can break.
  QVERIFY2(splash_ms >= 1000, qPrintable(QString("the splash stood %1 ms").arg(splash_ms)));
  qInfo("splash seen for %lld ms", static_cast<long long>(splash_ms));
  // Once over, the splash stays gone, from the screen too, and the main window shows there.
  QTest::qWait(500);
  QCOMPARE(ShowingWindowTitles(), QStringList{kMainTitle});
  QVERIFY2(WaitUntil([&] {
             screen = WestonScreenshot();
             return !Shows(screen, splash_picture) && Shows(screen, readout_colour);
           }),
           "the screen does not show the main window alone");
  QCOMPARE(ProgramOutput(), QString());
}

void RealDisplayTest::sessionKeysComputeOnTheDisplay_data() {
  clicksOnTheKeysComputeOnTheDisplay_data();
}

void RealDisplayTest::sessionKeysComputeOnTheDisplay() {
  QFETCH(QStringList, keys);
  QFETCH(QStringList, displays);
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, qPrintable("no main window: " + ProgramOutput()));
  QString shown;
  QVERIFY2(DisplayShows(*frame, "0.", &shown), qPrintable("display at start: " + shown));
  for (int i = 0; i < keys.size(); ++i) {
    QVERIFY2(Press(*frame, "push button", keys[i]), qPrintable("no key to press named " + keys[i]));
    QVERIFY2(
        DisplayShows(*frame, displays[i], &shown),
        qPrintable(
            QString("after %1 the display shows %2, not %3").arg(keys[i], shown, displays[i])));
  }
  QCOMPARE(ProgramOutput(), QString());
}

void RealDisplayTest::sessionAboutOpensComesBackAndCloses() {
  const auto main = WaitForShowingWindow(kMainTitle);
  QVERIFY2(main, qPrintable("no main window: " + ProgramOutput()));
  // The menu bar's own About command.
  QVERIFY2(Press(*main, "menu item", "About"), "no About command to press");
  const auto about = WaitForShowingWindow(kAboutTitle);
  QVERIFY2(about, "About opened no window");

  // About again brings the open window forward rather than opening another.
  QVERIFY(Press(*main, "menu item", "About"));
  QTest::qWait(500);
  QCOMPARE(ShowingWindowTitles().count(kAboutTitle), 1);

  QVERIFY2(Press(*about, "push button", "Ok"), "no OK button to press");
  QVERIFY2(WaitUntil([&] { return !ShowingWindowTitles().contains(kAboutTitle); }),
           "OK left the About window open");
  QCOMPARE(ShowingWindowTitles(), QStringList{kMainTitle});
  QVERIFY(ProgramRunning());
  QCOMPARE(ProgramOutput(), QString());
}

void RealDisplayTest::sessionExitWithAboutOpenEndsWhenAboutCloses() {
  const auto main = WaitForShowingWindow(kMainTitle);
  QVERIFY2(main, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(Press(*main, "menu item", "About"));
  const auto about = WaitForShowingWindow(kAboutTitle);
  QVERIFY2(about, "About opened no window");

  QVERIFY2(Press(*main, "menu item", "Exit"), "no Exit command to press");
  QVERIFY2(WaitUntil([&] { return !ShowingWindowTitles().contains(kMainTitle); }),
           "Exit left the main window open");
  QVERIFY2(!program_.waitForFinished(1000),
           qPrintable("the program ended with the About window open: " + ProgramOutput()));

  QVERIFY(Press(*about, "push button", "Ok"));
  QVERIFY2(WaitUntil([&] { return !ProgramRunning(); }),
           "the program went on running after its last window closed");
  QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_.exitCode(), 0);
  QCOMPARE(ProgramOutput(), QString());
}

void RealDisplayTest::sessionNativeWindowsAskForFixedSizes() {
  QVERIFY2(qEnvironmentVariable("WAYLAND_DEBUG") == "client",
           "WAYLAND_DEBUG=client must log the program's requests");
  QVERIFY2(WaitForShowingWindow(kMainTitle), qPrintable("no main window: " + ProgramOutput()));
  // The log arrives through a pipe; a late request to grow is given half a second more.
  QVERIFY2(WaitForMainToplevelInLog(), "the log shows no two windows set up");
  QTest::qWait(500);
  // Requests as the log has them: "-> xdg_toplevel@15.set_min_size(284, 148)". An object's
  // number is used again once it is gone, so each window begins where its toplevel is made.
  const QRegularExpression request(
      R"(-> \S+\.(get_toplevel|set_min_size|set_max_size|set_maximized|set_fullscreen)\((.*)\))");
  QList<QMap<QString, QStringList>> toplevels;
  QStringList growing;
  auto lines = request.globalMatch(ProgramOutput());
  while (lines.hasNext()) {
    const QRegularExpressionMatch line = lines.next();
    if (line.captured(1) == "get_toplevel") {
      toplevels.append(QMap<QString, QStringList>());
    } else if (line.captured(1).endsWith("_size") && !toplevels.isEmpty()) {
      toplevels.last()[line.captured(1)].append(line.captured(2));
    } else {
      growing.append(line.captured(0));
    }
  }
  // The splash (its client area of 280 x 144 in its own two-pixel frame) and the main window,
  // each as large as it may be small at every request; nothing asks to grow. The first request
  // is the window's own size; Qt 6.8 asks again once its decoration is made, with the
  // decoration's frame counted, as the window's geometry on the compositor has it.
  QCOMPARE(toplevels.size(), 2);
  QStringList sizes;
  for (const auto& hints : toplevels) {
    QCOMPARE(hints.value("set_min_size"), hints.value("set_max_size"));
    sizes.append(hints.value("set_min_size").value(0));
  }
  QCOMPARE(sizes.filter(QRegularExpression("^284, 148$")).size(), 1);
  QCOMPARE(sizes.filter(QRegularExpression("^430, \\d+$")).size(), 1);
  QVERIFY2(growing.isEmpty(), qPrintable(growing.join('\n')));
}

// Weston's desktop shell maximises the active window on Super+Shift+M. It tells the program with a
// configure event that gives the maximised size; the program keeps its own size, leaves the
// maximised state, and the compositor's screen shows the window where it stood.
void RealDisplayTest::sessionMaximiseShortcutIsRefused() {
  QVERIFY2(qEnvironmentVariable("WAYLAND_DEBUG") == "client",
           "WAYLAND_DEBUG=client must log the program's requests");
  const QString host_display = qEnvironmentVariable("WESTON_HOST_DISPLAY");
  QVERIFY2(!host_display.isEmpty(), "run under tools/with-weston.sh --on-x11");
  QVERIFY2(WaitForShowingWindow(kMainTitle), qPrintable("no main window: " + ProgramOutput()));
  const std::optional<LoggedToplevel> main = WaitForMainToplevelInLog();
  QVERIFY2(main, "the log shows no main window set up");
  // The window's size as the program gives it: "-> xdg_surface@30.set_window_geometry(0, 0, 436,
  // 262)"; the compositor's configure events: "xdg_toplevel@31.configure(800, 568, array[8])",
  // with 0, 0 where it leaves the size to the program.
  const QRegularExpression geometry("-> " + QRegularExpression::escape(main->surface) +
                                    R"(\.set_window_geometry\((.*)\))");
  const QRegularExpression sized_configure(QRegularExpression::escape(main->toplevel) +
                                           R"(\.configure\(([1-9]\d*, \d+), )");
  const QString size = geometry.match(ProgramOutput(), main->made_at).captured(1);
  QVERIFY2(!size.isEmpty(), "the main window gave no size");
  QImage screen;
  QVERIFY2(WaitUntil([&] { return !(screen = WestonScreenshot()).isNull(); }),
           "no screenshot (run under tools/with-weston.sh --screenshots)");
  const QRect readout = ColourBox(screen, kReadoutColour);
  QVERIFY2(!readout.isEmpty(), "the screen shows no display");

  // The compositor's window on the X server takes the keyboard; Weston hands the keys to its
  // active window, the main window, unless they are its own shortcut.
  QProcess xdotool;
  QProcessEnvironment on_host = QProcessEnvironment::systemEnvironment();
  on_host.insert("DISPLAY", host_display);
  xdotool.setProcessEnvironment(on_host);
  const auto run_xdotool = [&](const QStringList& arguments) {
    xdotool.start("xdotool", arguments);
    return xdotool.waitForFinished(kTimeoutMs) && xdotool.exitCode() == 0;
  };
  QVERIFY2(run_xdotool({"search", "--sync", "--limit", "1", "--class", "weston"}),
           "no window of the compositor on the X server");
  const QString compositor = QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
  QVERIFY(run_xdotool({"windowfocus", "--sync", compositor}));
  const QRegularExpression keyboard_enters(R"(wl_keyboard[@#]\d+\.enter\(\d+, )" +
                                           QRegularExpression::escape(main->wl_surface) + ",");
  QVERIFY2(
      WaitUntil([&] { return keyboard_enters.match(ProgramOutput(), main->made_at).hasMatch(); }),
      "the main window never got the keyboard");
  // A key lost on a busy machine is pressed again until the compositor has acted on one.
  qsizetype asked_at = -1;
  QVERIFY2(WaitUntil([&] {
             const QRegularExpressionMatch asked =
                 sized_configure.match(ProgramOutput(), main->made_at);
             asked_at = asked.hasMatch() ? asked.capturedStart() : -1;
             if (asked_at < 0) {
               // A busy machine's window manager may have moved the X focus meanwhile, and the
               // compositor then takes the keyboard from the main window: a click on the display
               // gives both back.
               run_xdotool({"mousemove", "--window", compositor,
                            QString::number(readout.center().x()),
                            QString::number(readout.center().y()), "click", "1"});
               run_xdotool({"key", "--clearmodifiers", "super+shift+m"});
               QTest::qWait(2000);
             }
             return asked_at >= 0;
           }),
           "the compositor never asked the main window to maximise");
  // The program answers every configure event with the size it keeps, and asks to leave the
  // maximised state, which is how a Wayland client refuses it; the window stays where it stood.
  QVERIFY2(WaitUntil([&] {
             return ProgramOutput().indexOf("-> " + main->toplevel + ".unset_maximized()",
                                            asked_at) >= 0;
           }),
           "the program did not refuse the maximised state");
  QVERIFY2(WaitUntil([&] {
             screen = WestonScreenshot();
             return geometry.match(ProgramOutput(), asked_at).hasMatch() &&
                    ColourBox(screen, kReadoutColour) == readout;
           }),
           qPrintable("the display went from " + Describe(readout) + " to " +
                      Describe(ColourBox(screen, kReadoutColour))));
  QTest::qWait(500);
  // The size the window last gave before the compositor asked is the one it keeps (Qt 6.8 gives
  // its size a second time once its decoration is made, with the decoration counted).
  const QString log = ProgramOutput();
  QString kept = size;
  QStringList sizes;
  for (auto given = geometry.globalMatch(log, main->made_at); given.hasNext();) {
    const QRegularExpressionMatch each = given.next();
    if (each.capturedStart() < asked_at) {
      kept = each.captured(1);
    } else {
      sizes.append(each.captured(1));
    }
  }
  QVERIFY2(!sizes.isEmpty(), "the main window gave no size after the compositor asked");
  // Qt 6.4 never gives another size; Qt 6.8 takes the maximised size for a moment before the
  // program undoes the state, so what counts is the size the window comes back to.
  QVERIFY2(sizes.last() == kept, qPrintable("kept " + kept + ", then gave " + sizes.join(" / ")));
  QCOMPARE(ColourBox(WestonScreenshot(), kReadoutColour), readout);
}

void RealDisplayTest::sessionWithXWaylandRunsTheProgramOnX11() {
  QVERIFY2(x_.IsConnected(), "the session offers no XWayland display");
  // The main window is one of the program's own X windows, fixed in size.
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no X window of the program: " + ProgramOutput()));
  const QSize size = SettledClientRect(main).size();
  QCOMPARE(x_.MinimumSize(main), size);
  QCOMPARE(x_.MaximumSize(main), size);
  QCOMPARE(ProgramOutput(), QString());
}

QStringList RealDisplayTest::ControlsOutside(const AccessibleNode& window, const QRect& client,
                                             int& checked) {
  // Qt 6.4 gives the bus logical pixels, the X server has device pixels: the window's own extents
  // are its client area, which tells the one from the other. A control covers every device pixel
  // its logical rectangle touches.
  const QRect window_extents = atspi_.Extents(window);
  const double unit = static_cast<double>(client.width()) / window_extents.width();
  const auto device = [&](const QRect& extents) {
    const QPointF from = QPointF(extents.topLeft() - window_extents.topLeft()) * unit;
    const QPointF to = QPointF(extents.topLeft() + QPoint(extents.width(), extents.height()) -
                               window_extents.topLeft()) *
                       unit;
    return QRect(client.topLeft() + QPoint(qFloor(from.x()), qFloor(from.y())),
                 client.topLeft() + QPoint(qCeil(to.x()) - 1, qCeil(to.y()) - 1));
  };
  QStringList outside;
  checked = 0;
  std::function<void(const AccessibleNode&)> visit = [&](const AccessibleNode& node) {
    for (const AccessibleNode& child : atspi_.Children(node)) {
      const QString role = atspi_.RoleName(child);
      if (role == "push button" || role == "label" || role == "status bar") {
        ++checked;
        const QRect covered = device(atspi_.Extents(child));
        if (!client.contains(covered)) {
          outside.append(QString("%1 '%2' at %3").arg(role, atspi_.Name(child), Describe(covered)));
        }
      }
      visit(child);
    }
  };
  visit(window);
  return outside;
}

void RealDisplayTest::scaledWindowsKeepTheirPlaces() {
  const double factor = ScaleFactor();
  QVERIFY2(factor > 1, "QT_SCALE_FACTOR must give the scale");
  const WindowId splash = WaitForFirstWindow();
  QVERIFY2(splash != 0, qPrintable("no window of the program appeared: " + ProgramOutput()));
  const QRect splash_window = Scaled(kSplashWindow, factor);
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(splash) == splash_window; }),
           qPrintable("splash window " + Describe(x_.ClientRect(splash)) + ", not " +
                      Describe(splash_window)));

  // The main window's client area under the menu bar, whose height is the font's.
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QString where;
  QVERIFY2(MainWindowStandsAt(main, Scaled(kMainClient, factor), &where), qPrintable(where));

  // The About window, its frame included, in the middle of the screen.
  const WindowId about = OpenSettledAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window with a frame");
  QCOMPARE(x_.ClientRect(about).size(), Scaled(QRect(QPoint(), kAboutClient), factor).size());
  QVERIFY2(Centred(OuterRect(about), &where), qPrintable("About " + where));
}

void RealDisplayTest::scaledControlsStayInsideTheirWindows() {
  QVERIFY2(ScaleFactor() > 1, "QT_SCALE_FACTOR must give the scale");
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const QRect main_client = SettledClientRect(main);
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  QVERIFY2(Button(*frame, "Zero"), "the keys are not on the accessibility bus");
  const auto readout = DisplayOnBus(*frame);
  QVERIFY2(readout && atspi_.RoleName(*readout) == "status bar", "no display on the bus");
  int checked = 0;
  const QStringList main_outside = ControlsOutside(*frame, main_client, checked);
  // Nineteen keys and the display.
  QCOMPARE(checked, 20);
  QVERIFY2(main_outside.isEmpty(), qPrintable("outside the main window " + Describe(main_client) +
                                              ": " + main_outside.join("; ")));

  const WindowId about = OpenSettledAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window with a frame");
  const QRect about_client = x_.ClientRect(about);
  const auto about_frame = WaitForShowingWindow(kAboutTitle);
  QVERIFY(about_frame && Button(*about_frame, "Ok"));
  const QStringList about_outside = ControlsOutside(*about_frame, about_client, checked);
  // Nine labels and the OK button.
  QCOMPARE(checked, 10);
  QVERIFY2(about_outside.isEmpty(),
           qPrintable("outside the About window " + Describe(about_client) + ": " +
                      about_outside.join("; ")));
}

// Ctrl+C, then Copy on the display's context menu, each read back by another program from the
// clipboard, which the calculator keeps serving while it runs. The first number is wider than the
// display, which shows only its newest digits: the whole number is copied.
void RealDisplayTest::copyGivesOtherProgramsTheDisplayedNumber() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, "the main window is not on the accessibility bus");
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

  const QString forty_ones(40, QLatin1Char('1'));
  QVERIFY2(ClickKeys(*frame, QStringList(40, "One"), forty_ones + "."),
           "forty clicks on 1 did not show forty ones");
  QVERIFY(PressKeys(main, "ctrl+c"));
  QVERIFY2(clipboard_holds(forty_ones), qPrintable("after Ctrl+C the clipboard holds " + pasted));

  QVERIFY2(ClickKeys(*frame, {"Clear", "One", "Two", "Plus", "Three", "Equals"}, "15"),
           "12 + 3 = did not show 15");
  const auto readout = DisplayOnBus(*frame);
  QVERIFY(readout);
  QVERIFY(Click(*readout, "3"));
  // The menu, a window of its own, holds Copy alone: its middle is the item.
  WindowId menu = 0;
  QVERIFY2(WaitUntil([&] {
             for (const WindowId window : x_.ViewableWindowsOf(program_.processId())) {
               if (window != main) menu = window;
             }
             return menu != 0;
           }),
           "a right click on the display opened no menu");
  QVERIFY(ClickAt(x_.ClientRect(menu).center()));
  QVERIFY2(clipboard_holds("15"), qPrintable("after Copy the clipboard holds " + pasted));
  QVERIFY(ProgramRunning());
}

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::RealDisplayTest)
#include "real_display_test.moc"
