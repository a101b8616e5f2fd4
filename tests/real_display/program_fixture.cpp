// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "program_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace quivolex {
namespace {

constexpr int kPointerSettleMs = 200;
// A hand holds a mouse button down for a tenth of a second or so; a compositor may grant a window
// the keyboard only while the click that asks for it is still held (Mutter on Wayland).
constexpr int kButtonHeldMs = 100;

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, int timeout_ms) {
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

QRect ColourBox(const QImage& screen, const QColor& colour) {
  QRect box;
  for (int y = 0; y < screen.height(); ++y) {
    for (int x = 0; x < screen.width(); ++x) {
      if (screen.pixel(x, y) == colour.rgb()) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

QRect SettledColourBox(const std::function<QImage()>& look, const QColor& colour) {
  QRect last;
  QRect shown;
  WaitUntil([&] {
    const QRect before = last;
    last = ColourBox(look(), colour);
    shown = last.isEmpty() || last != before ? QRect() : last;
    return !shown.isEmpty();
  });
  return shown;
}

std::optional<QPoint> FindPicture(const QImage& screen, const QImage& picture,
                                  const QRect& unlooked) {
  const QRgb first = picture.pixel(0, 0);
  for (int y = 0; y + picture.height() <= screen.height(); ++y) {
    for (int x = 0; x + picture.width() <= screen.width(); ++x) {
      if (screen.pixel(x, y) != first) continue;
      bool same = true;
      for (int row = 0; same && row < picture.height(); ++row) {
        for (int column = 0; same && column < picture.width(); ++column) {
          same = screen.pixel(x + column, y + row) == picture.pixel(column, row) ||
                 unlooked.contains(x + column, y + row);
        }
      }
      if (same) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// User and system time are the 14th and 15th fields of /proc/PID/stat, counted after the
// parenthesised command name, which may hold spaces.
std::optional<qint64> ProcessorTicks(qint64 id) {
  QFile stat(QString("/proc/%1/stat").arg(id));
  if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // The fields after the name begin with the third.
  constexpr int kUserTime = 14 - 3;
  constexpr int kSystemTime = 15 - 3;
  if (fields.size() <= kSystemTime) return std::nullopt;
  return fields[kUserTime].toLongLong() + fields[kSystemTime].toLongLong();
}

void AddKeyRows() {
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QStringList>("displays");
  QTest::newRow("twelve plus three equals fifteen")
      << QStringList{"One", "Two", "Plus", "Three", "Equals"}
      << QStringList{"1.", "12.", "12.", "3.", "15"};
}

void ProgramFixture::initTestCase() {
  program_path_ = qEnvironmentVariable("QUIVOLEX_PROGRAM");
  QVERIFY2(!program_path_.isEmpty(), "QUIVOLEX_PROGRAM must name the program to run");
  // A Wayland session need not offer X11; the session tests then do without it.
  if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    QVERIFY2(x_.IsConnected(), "no X display (run under tools/with-xvfb.sh)");
  }
  QVERIFY2(atspi_.Connect(), "no accessibility bus (run under tools/with-xvfb.sh --dbus)");
  QVERIFY(runtime_dir_.isValid());
}

void ProgramFixture::init() { QVERIFY2(StartProgram(), qPrintable(program_.errorString())); }

bool ProgramFixture::StartProgram() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  // The display texts are those of a locale whose decimal separator is a point.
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
void ProgramFixture::cleanup() {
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
  QVERIFY2(EndedWell(),
           qPrintable(QString("the program ended with %1 %2: %3")
                          .arg(program_.exitStatus() == QProcess::NormalExit ? "status" : "signal")
                          .arg(program_.exitCode())
                          .arg(ProgramOutput())));
}

// Round after round, until the program has ended: a window under a modal box refuses to close,
// and the splash only hides until the main window takes its place.
bool ProgramFixture::CloseProgram() {
  return WaitUntil([&] {
    if (!ProgramRunning()) return true;
    // On X the close button of each window's title bar: the window manager sends the window a
    // WM_DELETE_WINDOW message, and so does this.
    const QList<WindowId> windows =
        x_.IsConnected() ? x_.ViewableWindowsOf(program_.processId()) : QList<WindowId>();
    for (const WindowId window : windows) x_.RequestClose(window);
    // On Wayland itself nothing but the compositor can close a window: the message box's and the
    // About window's OK and the main window's Exit, through the accessibility bus.
    if (windows.isEmpty()) {
      const auto application = ProgramOnBus();
      const QList<AccessibleNode> windows_on_bus =
          application ? atspi_.Children(*application) : QList<AccessibleNode>();
      for (const AccessibleNode& window : windows_on_bus) {
        if (!atspi_.Showing(window)) continue;
        const QString title = atspi_.Name(window);
        if (title == kBoxTitle) Press(window, "push button", "OK");
        if (title == kAboutTitle) Press(window, "push button", "Ok");
        if (title == kMainTitle) Press(window, "menu item", "Exit");
      }
    }
    return program_.waitForFinished(500);
  });
}

bool ProgramFixture::ProgramEnds() {
  return WaitUntil([&] { return !ProgramRunning(); }) && EndedWell();
}

QString ProgramFixture::ProgramOutput() {
  static const QRegularExpression gone_object(QStringLiteral(
      "qt\\.accessibility\\.atspi: Could not find accessible on path: \"[^\"\\n]*\"\\n"));
  output_ += QString::fromLocal8Bit(program_.readAll());
  return QString(output_).remove(gone_object);
}

WindowId ProgramFixture::WaitForWindow(const QString& title) {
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

WindowId ProgramFixture::WaitForFirstWindow() {
  WindowId found = 0;
  WaitUntil([&] {
    const auto windows = x_.ViewableWindowsOf(program_.processId());
    if (!windows.isEmpty()) found = windows.first();
    return found != 0 || !ProgramRunning();
  });
  return found;
}

QRect ProgramFixture::OuterRect(WindowId window) {
  const auto extents = x_.FrameExtents(window);
  return x_.ClientRect(window).marginsAdded(extents.value_or(QMargins()));
}

QRect ProgramFixture::SettledClientRect(WindowId window) {
  return Settled([&] { return x_.ClientRect(window); });
}

QRect ProgramFixture::SettledOuterRect(WindowId window) {
  return Settled([&] { return OuterRect(window); });
}

QRect ProgramFixture::Settled(const std::function<QRect()>& rect) {
  QRect settled;
  WaitUntil([&] {
    const QRect before = rect();
    QTest::qWait(200);
    settled = rect();
    return settled == before;
  });
  return settled;
}

bool ProgramFixture::Centred(const QRect& outer, QString* where, QSize screen) {
  if (screen.isEmpty()) screen = x_.ScreenSize();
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

bool ProgramFixture::MainWindowStandsAt(WindowId main, const QRect& client, QString* where) {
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

WindowId ProgramFixture::OpenAbout(WindowId main) {
  return PressKeys(main, "ctrl+a") ? WaitForWindow(kAboutTitle) : 0;
}

WindowId ProgramFixture::OpenSettledAbout(WindowId main) {
  const WindowId about = OpenAbout(main);
  if (about == 0 || !WaitUntil([&] { return x_.FrameExtents(about).has_value(); })) return 0;
  SettledClientRect(about);
  return about;
}

bool ProgramFixture::Xdotool(const QStringList& arguments) {
  QProcess xdotool;
  const QString host = qEnvironmentVariable("COMPOSITOR_HOST_DISPLAY");
  if (!host.isEmpty()) {
    QProcessEnvironment on_host = QProcessEnvironment::systemEnvironment();
    on_host.insert("DISPLAY", host);
    xdotool.setProcessEnvironment(on_host);
  }
  xdotool.setProcessChannelMode(QProcess::ForwardedChannels);
  xdotool.start("xdotool", arguments);
  return xdotool.waitForFinished(kTimeoutMs) && xdotool.exitStatus() == QProcess::NormalExit &&
         xdotool.exitCode() == 0;
}

bool ProgramFixture::Activate(WindowId window) {
  return Xdotool({"windowactivate", QString::number(window)}) &&
         WaitUntil([&] { return x_.ActiveWindow() == window; });
}

bool ProgramFixture::PressKeys(WindowId window, const QString& keys) {
  return Activate(window) && Xdotool({"key", "--clearmodifiers", keys});
}

// The pointer comes to the point first and the button goes down a moment later, as a hand does:
// Mutter 48 on X11 keeps for itself a press that comes together with the pointer's arrival in a
// window.
bool ProgramFixture::ClickAt(const QPoint& point, const QString& button) {
  if (!Xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())})) return false;
  QTest::qWait(kPointerSettleMs);
  // A hand never rests to the pixel: Sway's XWayland tells a window that a pointer resting since
  // it entered has left at the press, and a menu then closes without choosing.
  if (!Xdotool({"mousemove_relative", "1", "0", "mousedown", button})) return false;
  QTest::qWait(kButtonHeldMs);
  return Xdotool({"mouseup", button});
}

bool ProgramFixture::Click(const AccessibleNode& control, const QString& button) {
  return ClickAt(atspi_.Extents(control).center(), button);
}

bool ProgramFixture::ClickKeys(const AccessibleNode& frame, const QStringList& names,
                               const QString& display) {
  for (const QString& name : names) {
    const auto key = Button(frame, name);
    if (!key || !Click(*key)) return false;
  }
  return DisplayShows(frame, display);
}

std::optional<AccessibleNode> ProgramFixture::WaitForShowingWindow(const QString& title) {
  std::optional<AccessibleNode> window;
  WaitUntil([&] {
    const auto application = ProgramOnBus();
    if (application) {
      window = atspi_.FindBelow(*application, [&](const AccessibleNode& node) {
        return atspi_.Name(node) == title && atspi_.Showing(node);
      });
    }
    return window || !ProgramRunning();
  });
  return window;
}

std::optional<AccessibleNode> ProgramFixture::DisplayOnBus(const AccessibleNode& frame) {
  std::optional<AccessibleNode> readout;
  WaitUntil([&] {
    readout = atspi_.FindBelow(
        frame, [&](const AccessibleNode& node) { return atspi_.Description(node) == "Display"; });
    return readout || !ProgramRunning();
  });
  return readout;
}

std::optional<QString> ProgramFixture::DisplayText(const AccessibleNode& frame) {
  const auto readout = DisplayOnBus(frame);
  if (!readout) return std::nullopt;
  return atspi_.Name(*readout);
}

bool ProgramFixture::DisplayShows(const AccessibleNode& frame, const QString& text,
                                  QString* shown) {
  std::optional<QString> last;
  const bool showing = WaitUntil([&] {
    last = DisplayText(frame);
    return last == text;
  });
  if (shown) *shown = last.value_or("(no display)");
  return showing;
}

std::optional<AccessibleNode> ProgramFixture::Button(const AccessibleNode& below,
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

// By its process: other programs on the bus may show windows of the same titles (Mutter's frames
// of X windows, drawn by a client of Mutter's own, carry their windows' titles).
std::optional<AccessibleNode> ProgramFixture::ProgramOnBus() {
  for (const AccessibleNode& application : atspi_.Applications()) {
    if (atspi_.ProcessId(application) == program_.processId() &&
        atspi_.Name(application) == kProgramName) {
      return application;
    }
  }
  return std::nullopt;
}

QStringList ProgramFixture::ShowingWindowTitles() {
  QStringList titles;
  const auto application = ProgramOnBus();
  if (!application) return titles;
  for (const AccessibleNode& window : atspi_.Children(*application)) {
    if (atspi_.Showing(window)) titles.append(atspi_.Name(window));
  }
  return titles;
}

bool ProgramFixture::Press(const AccessibleNode& window, const QString& role, const QString& name) {
  const auto control = atspi_.FindBelow(window, [&](const AccessibleNode& node) {
    return atspi_.RoleName(node) == role && atspi_.Name(node) == name;
  });
  return control && atspi_.DoAction(*control, "Press");
}

}  // namespace quivolex
