// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The promises that depend on the desktop, under the compositors of the desktops people run
// (tools/with-compositor.sh: Sway, Mutter, KWin), with the program on XWayland, its own choice, or
// on Wayland itself. The compositor runs as a window filling a private X server: keys and clicks
// go into that server as a user's would, and its screenshots are the compositor's screen. Which
// window shows and which has the keyboard, the program tells on the accessibility bus; where a
// window stands and whether it is on the taskbar, the compositor tells in its own view (Sway's
// tree, KWin's scripting), XWayland in its windows' properties, and otherwise the screen shows it.
//
// What a desktop does not keep is named for that desktop in QUIVOLEX_DESKTOP_FAILS, as
// "function/row=reason|..." (a check of its own after a colon): the check is then expected to
// fail, and passing fails it. What no one can see on a desktop is named in QUIVOLEX_DESKTOP_UNSEEN
// likewise, and the check says so and is skipped.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusReply>

#include <optional>

#include "program_fixture.h"

namespace quivolex {
namespace {

constexpr char kPictureName[] = "A blue pocket calculator showing zero";
// Where a pointer drawn at a point covers the screen: an arrow of the usual 24-pixel size, its
// tip a little inside its picture.
constexpr QRect kPointerAround(-8, -8, 40, 48);

// A window of the program as the compositor has it.
struct ShownWindow {
  QString title;
  QRect frame;
  bool skip_taskbar = false;
  bool full_screen = false;
  // The compositor gives it the keyboard.
  bool focused = false;
};

// The reason listed for `promise` ("function/row:check") in the environment variable `list`
// ("promise=reason|..."), if it is listed.
std::optional<QString> Listed(const char* list, const QString& promise) {
  for (const QString& entry : qEnvironmentVariable(list).split('|', Qt::SkipEmptyParts)) {
    const qsizetype equals = entry.indexOf('=');
    // A function's entry holds for each of its rows and checks, a row's for each of its checks.
    const QString listed = entry.left(equals).trimmed();
    if (promise == listed || promise.startsWith(listed + "/") || promise.startsWith(listed + ":")) {
      return entry.mid(equals + 1).trimmed();
    }
  }
  return std::nullopt;
}

QRect RectOf(const QJsonObject& rect) {
  return QRect(rect["x"].toInt(), rect["y"].toInt(), rect["width"].toInt(), rect["height"].toInt());
}

// Every window of the process `pid` in Sway's tree, with its outer rectangle, title bar
// included.
void SwayWindowsOf(const QJsonObject& node, qint64 pid, QList<ShownWindow>* found) {
  if (node["pid"].toInteger() == pid) {
    QRect frame = RectOf(node["rect"].toObject());
    const QRect bar = RectOf(node["deco_rect"].toObject());
    frame.setTop(frame.top() - bar.height());
    found->append({node["name"].toString(), frame, false, node["fullscreen_mode"].toInt() != 0,
                   node["focused"].toBool()});
  }
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue child : node[children].toArray()) {
      SwayWindowsOf(child.toObject(), pid, found);
    }
  }
}

}  // namespace

class DesktopSessionTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void splashStandsBareThenGivesWayToMainWindow();
  void windowsStayOffTheTaskbar_data();
  void windowsStayOffTheTaskbar();
  void mainWindowKeepsItsSize_data();
  void mainWindowKeepsItsSize();
  void aboutOpensCentredBesideAWorkingMainWindow();
  void aboutAgainComesToTheFrontWithTheKeyboard();
  void aboutClosesAndGivesTheKeyboardBack_data();
  void aboutClosesAndGivesTheKeyboardBack();
  void boxKeepsTheKeyboardOverTheMainWindow();
  void copyGivesOtherProgramsTheDisplayedNumber_data();
  void copyGivesOtherProgramsTheDisplayedNumber();
  void exitWithAboutOpenEndsWhenAboutCloses();
  void programSitsIdle();

 private:
  QString Compositor() const { return qEnvironmentVariable("COMPOSITOR_NAME"); }
  // The program is on XWayland (the session offers it, and the program chose it).
  bool OnXWayland() { return x_.IsConnected(); }
  QString Desktop() {
    return Compositor() + (OnXWayland() ? " through XWayland" : " on Wayland itself");
  }
  // The name of the check running, as the desktop's lists name it.
  QString Promise(const QString& check) const;
  // Why no one can see this on the desktop, where its list says so.
  std::optional<QString> Unseen(const QString& check = {});
  // Why the check fails on the desktop, where its list says it does.
  std::optional<QString> Known(const QString& check = {});

  // The compositor's screen.
  QImage Screen();
  // The display's place on the screen once it shows, the same in two screenshots in a row.
  QRect ReadoutOnScreen();
  // The program's windows as the compositor has them: Sway's tree, KWin's scripting, the X
  // windows' properties on XWayland; none where the compositor tells nothing (Mutter on Wayland).
  QList<ShownWindow> CompositorView();
  std::optional<ShownWindow> ShownByCompositor(const QString& title);
  QList<ShownWindow> KWinView();
  // Where a control of a window the program shows stands on the screen: through XWayland the
  // bus tells it; on Wayland itself the bus has the place in the window, and the window's place
  // on the screen is found by a picture it shows there (`landmark`, a control showing it).
  std::optional<QPoint> OnScreen(const AccessibleNode& control, const AccessibleNode& landmark,
                                 const QImage& picture);
  bool TypeKeys(const QString& keys) { return Xdotool({"key", "--clearmodifiers", keys}); }
  // The main window, once it shows, clicked on its display so that it has the keyboard; says
  // why not.
  std::optional<AccessibleNode> ClickedMainWindow();
  // Drags the About window by its title bar down out of the main window's way, as a user does,
  // until the main window's display shows whole.
  bool MoveAside(const AccessibleNode& about);
  // Clicks the main window's display; whether the main window then has the keyboard.
  bool ClickForKeyboard(const AccessibleNode& main);
  // The About window opened by Ctrl+A on the main window, once it has the keyboard.
  std::optional<AccessibleNode> OpenAbout();
  // The compositor's own key to close the active window.
  QString CloseKeys() const { return Compositor() == "sway" ? "super+shift+q" : "alt+F4"; }
  // What other programs find on the clipboard.
  QString Clipboard();
  // Whether the window has the keyboard: as the compositor tells, or where it tells nothing, as
  // the program does on the accessibility bus. (Through XWayland under KWin, the bus calls the main
  // window inactive while a window of its own stands above it, though keys reach it.)
  bool HasKeyboard(const AccessibleNode& window, const QString& title) {
    const QList<ShownWindow> view = CompositorView();
    if (view.isEmpty()) return atspi_.Active(window);
    for (const ShownWindow& shown : view) {
      if (shown.title == title) return shown.focused;
    }
    return false;
  }
  // Gives the compositor and the program half a second to deal with a click, which a window that
  // takes it shows by then; true while the program runs.
  bool Settle() {
    QTest::qWait(500);
    return ProgramRunning();
  }
  bool WaitUntilGone(const QString& title, int timeout_ms = kTimeoutMs) {
    return WaitUntil([&] { return !ShowingWindowTitles().contains(title) || !ProgramRunning(); },
                     timeout_ms);
  }
  // How long to wait for what the desktop is known not to do: long enough to see it done late.
  static int Patience(const std::optional<QString>& known) {
    return known ? kTimeoutMs / 4 : kTimeoutMs;
  }

  // How many times KWin has been asked for its view, which names each answer in its log.
  int kwin_views_ = 0;
  QRect readout_;
  // How much of the display's colour the screen showed when the main window was first clicked.
  int readout_shown_ = 0;
  int ReadoutShown() {
    const QImage screen = Screen();
    int shown = 0;
    for (int y = readout_.top(); y <= readout_.bottom(); ++y) {
      for (int x = readout_.left(); x <= readout_.right(); ++x) {
        if (screen.pixel(x, y) == kReadoutColour.rgb()) ++shown;
      }
    }
    return shown;
  }
};

QString DesktopSessionTest::Promise(const QString& check) const {
  QString promise = QTest::currentTestFunction();
  if (QTest::currentDataTag()) promise += QString("/") + QTest::currentDataTag();
  if (!check.isEmpty()) promise += ":" + check;
  return promise;
}

std::optional<QString> DesktopSessionTest::Unseen(const QString& check) {
  const auto reason = Listed("QUIVOLEX_DESKTOP_UNSEEN", Promise(check));
  if (!reason) return std::nullopt;
  return Desktop() + ": " + *reason;
}

std::optional<QString> DesktopSessionTest::Known(const QString& check) {
  const auto reason = Listed("QUIVOLEX_DESKTOP_FAILS", Promise(check));
  if (!reason) return std::nullopt;
  return Desktop() + ": " + *reason;
}

QImage DesktopSessionTest::Screen() {
  QProcess import;
  import.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  import.start("import", {"-display", qEnvironmentVariable("COMPOSITOR_HOST_DISPLAY"), "-window",
                          "root", "png:-"});
  if (!import.waitForFinished(kTimeoutMs) || import.exitCode() != 0) return {};
  return QImage::fromData(import.readAllStandardOutput(), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

QRect DesktopSessionTest::ReadoutOnScreen() {
  return SettledColourBox([this] { return Screen(); }, kReadoutColour);
}

QList<ShownWindow> DesktopSessionTest::CompositorView() {
  QList<ShownWindow> windows;
  if (Compositor() == "sway") {
    QProcess tree;
    tree.start("swaymsg", {"-r", "-t", "get_tree"});
    if (tree.waitForFinished(kTimeoutMs) && tree.exitCode() == 0) {
      SwayWindowsOf(QJsonDocument::fromJson(tree.readAllStandardOutput()).object(), ProgramId(),
                    &windows);
    }
  } else if (Compositor() == "kwin") {
    windows = KWinView();
  } else if (OnXWayland()) {
    for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
      const QStringList state = x_.WindowState(window);
      windows.append({x_.Title(window), OuterRect(window), state.contains(kSkipTaskbar),
                      state.contains("_NET_WM_STATE_FULLSCREEN"), x_.ActiveWindow() == window});
    }
  }
  // Through XWayland the taskbar reads the X window's state, which the compositor keeps.
  if (OnXWayland() && Compositor() == "sway") {
    for (ShownWindow& shown : windows) {
      for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
        if (x_.Title(window) == shown.title) {
          shown.skip_taskbar = x_.WindowState(window).contains(kSkipTaskbar);
        }
      }
    }
  }
  return windows;
}

std::optional<ShownWindow> DesktopSessionTest::ShownByCompositor(const QString& title) {
  for (const ShownWindow& shown : CompositorView()) {
    if (shown.title == title) return shown;
  }
  return std::nullopt;
}

// A script for KWin's scripting interface prints each window of the program into KWin's log
// (COMPOSITOR_LOG) as one line of JSON after a mark of its own. KWin 6 renamed the list and the
// active window of its workspace.
QList<ShownWindow> DesktopSessionTest::KWinView() {
  const QString mark =
      QString("quivolex-view-%1-%2:").arg(QCoreApplication::applicationPid()).arg(++kwin_views_);
  QTemporaryFile script(QDir::tempPath() + "/quivolex-view-XXXXXX.js");
  if (!script.open()) return {};
  script.write(QString(R"(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
var active = workspace.activeWindow || workspace.activeClient;
var lines = [];
for (var i = 0; i < list.length; i++) {
  var w = list[i];
  if (w.pid != %1) continue;
  var g = w.frameGeometry;
  lines.push(JSON.stringify({title: w.caption, x: g.x, y: g.y, width: g.width, height: g.height,
                             skipTaskbar: w.skipTaskbar, fullScreen: w.fullScreen,
                             focused: w == active}));
}
print("%2" + JSON.stringify(lines));
)")
                   .arg(ProgramId())
                   .arg(mark)
                   .toUtf8());
  script.close();
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QDBusReply<int> loaded =
      bus.call(QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting",
                                              "org.kde.kwin.Scripting", "loadScript")
               << script.fileName() << mark);
  if (!loaded.isValid()) return {};
  // KWin 5 puts the script at /<id>, KWin 6 at /Scripting/Script<id>.
  for (const QString& path :
       {QString("/Scripting/Script%1").arg(loaded.value()), QString("/%1").arg(loaded.value())}) {
    const QDBusMessage run = bus.call(
        QDBusMessage::createMethodCall("org.kde.KWin", path, "org.kde.kwin.Script", "run"));
    if (run.type() == QDBusMessage::ReplyMessage) break;
  }
  QList<ShownWindow> windows;
  QFile log(qEnvironmentVariable("COMPOSITOR_LOG"));
  WaitUntil([&] {
    if (!log.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = log.readAll();
    log.close();
    const qsizetype at = text.indexOf(mark.toUtf8());
    if (at < 0) return false;
    const QByteArray line = text.mid(at + mark.size(), text.indexOf('\n', at) - at - mark.size());
    for (const QJsonValue each : QJsonDocument::fromJson(line).array()) {
      const QJsonObject window = QJsonDocument::fromJson(each.toString().toUtf8()).object();
      windows.append({window["title"].toString(), RectOf(window), window["skipTaskbar"].toBool(),
                      window["fullScreen"].toBool(), window["focused"].toBool()});
    }
    return true;
  });
  bus.call(QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting",
                                          "unloadScript")
           << mark);
  return windows;
}

std::optional<QPoint> DesktopSessionTest::OnScreen(const AccessibleNode& control,
                                                   const AccessibleNode& landmark,
                                                   const QImage& picture) {
  const QPoint centre = atspi_.Extents(control).center();
  if (OnXWayland()) return centre;
  std::optional<QPoint> shown;
  WaitUntil([&] {
    shown = FindPicture(Screen(), picture);
    return shown.has_value();
  });
  if (!shown) return std::nullopt;
  return centre + *shown - atspi_.Extents(landmark).topLeft();
}

bool DesktopSessionTest::ClickForKeyboard(const AccessibleNode& main) {
  return ClickAt(readout_.center()) && WaitUntil([&] { return HasKeyboard(main, kMainTitle); });
}

std::optional<AccessibleNode> DesktopSessionTest::ClickedMainWindow() {
  const auto main = WaitForShowingWindow(kMainTitle);
  if (!main) {
    qWarning("the main window does not show: %s", qPrintable(ProgramOutput()));
    return std::nullopt;
  }
  readout_ = ReadoutOnScreen();
  readout_shown_ = ReadoutShown();
  if (readout_.isEmpty() || !ClickAt(readout_.center())) {
    qWarning("the screen shows no display to click");
    return std::nullopt;
  }
  if (!WaitUntil([&] { return HasKeyboard(*main, kMainTitle); })) {
    qWarning("a click on the display at %s did not give the main window the keyboard",
             qPrintable(Describe(readout_)));
    return std::nullopt;
  }
  return main;
}

bool DesktopSessionTest::MoveAside(const AccessibleNode& about) {
  const auto picture = atspi_.FindBelow(
      about, [&](const AccessibleNode& node) { return atspi_.Name(node) == kPictureName; });
  if (!picture) return false;
  // Once the compositor shows it whole: some fade or zoom a new window in.
  const QImage shown(QStringLiteral(QUIVOLEX_ABOUT_BITMAP));
  if (!WaitUntil([&] { return FindPicture(Screen(), shown).has_value(); })) return false;
  const auto centre = OnScreen(about, *picture, shown);
  if (!centre) return false;
  QPoint bar(centre->x(), centre->y() - atspi_.Extents(about).height() / 2 - 8);
  // Moved far enough once the display, which it covered, shows whole again, as it did before, but
  // for the pointer, which the compositor draws.
  const auto Whole = [&] { return ReadoutShown() * 20 >= readout_shown_ * 19; };
  for (int drag = 0; drag < 6; ++drag) {
    if (Whole()) return true;
    if (!Xdotool({"mousemove", QString::number(bar.x()), QString::number(bar.y())})) return false;
    QTest::qWait(200);
    if (!Xdotool({"mousedown", "1"})) return false;
    for (int step = 0; step < 4; ++step) {
      QTest::qWait(50);
      Xdotool({"mousemove_relative", "0", "20"});
    }
    QTest::qWait(200);
    if (!Xdotool({"mouseup", "1"})) return false;
    bar += QPoint(0, 80);
    QTest::qWait(200);
  }
  return Whole();
}

std::optional<AccessibleNode> DesktopSessionTest::OpenAbout() {
  if (!TypeKeys("ctrl+a")) return std::nullopt;
  const auto about = WaitForShowingWindow(kAboutTitle);
  if (!about || !WaitUntil([&] { return HasKeyboard(*about, kAboutTitle); })) return std::nullopt;
  return about;
}

QString DesktopSessionTest::Clipboard() {
  QProcess reader;
  if (OnXWayland()) {
    reader.start("xclip", {"-selection", "clipboard", "-o"});
  } else {
    // Another Wayland client, which the compositor gives the keyboard and with it the clipboard.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "wayland");
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral(QUIVOLEX_CLIPBOARD_READER), {});
  }
  reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (!reader.waitForFinished(kTimeoutMs)) {
    reader.kill();
    reader.waitForFinished();
    return {};
  }
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// The splash stands alone on the screen, its own two-pixel frame around its picture and nothing
// else around it: no title bar, no frame of the compositor's. Then it gives way to the main
// window.
void DesktopSessionTest::splashStandsBareThenGivesWayToMainWindow() {
  QStringList showing;
  QVERIFY2(WaitUntil([&] {
             showing = ShowingWindowTitles();
             return !showing.isEmpty() || !ProgramRunning();
           }),
           "no window of the program appeared on the accessibility bus");
  QElapsedTimer splash_shown;
  splash_shown.start();
  QCOMPARE(showing, QStringList{QString()});
  // The compositor draws the pointer: out of the way, in the screen's far corner.
  QVERIFY(Xdotool({"mousemove", "100000", "100000"}));

  const QImage picture =
      QImage(QStringLiteral(QUIVOLEX_SPLASH_BITMAP)).convertToFormat(QImage::Format_RGB32);
  // Around the splash's own frame, which holds the picture in its middle, the screen shows the
  // compositor's background, which changes smoothly if at all: no title bar, no frame's edge. The
  // picture is found pixel for pixel once the compositor has faded it in, if it does, and the
  // pointer, which the compositor draws, may take a moment to leave. Mutter draws its own pointer,
  // which may stay in the middle of the screen, where it starts, after the pointer has moved away
  // (seen with Mutter 48 and 50): the pointer's size there is not looked at.
  const QRect unlooked =
      Compositor() == "mutter" ? kPointerAround.translated(Screen().rect().center()) : QRect();
  const auto step = [](QRgb a, QRgb b) {
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qAbs(qBlue(a) - qBlue(b)));
  };
  const auto edge_beside = [&](const QImage& screen, const QRect& window) -> QString {
    const QRect around = window.adjusted(-12, -40, 12, 12) & screen.rect();
    const QRect inside = window.adjusted(-1, -1, 1, 1);
    for (int y = around.top(); y < around.bottom(); ++y) {
      for (int x = around.left(); x < around.right(); ++x) {
        if (inside.contains(x, y) || inside.contains(x + 1, y + 1)) continue;
        if (unlooked.adjusted(-1, -1, 0, 0).contains(x, y)) continue;
        const QRgb here = screen.pixel(x, y);
        if (step(here, screen.pixel(x + 1, y)) > 8 || step(here, screen.pixel(x, y + 1)) > 8) {
          return QString("%1,%2").arg(x).arg(y);
        }
      }
    }
    return {};
  };
  std::optional<QPoint> at;
  QRect window;
  QString edge;
  QImage screen;
  WaitUntil([&] {
    screen = Screen();
    const auto found = FindPicture(screen, picture, unlooked);
    if (!found) return ShowingWindowTitles() != QStringList{QString()};
    at = found;
    window = QRect(*at - QPoint((kSplashWindow.width() - picture.width()) / 2,
                                (kSplashWindow.height() - picture.height()) / 2),
                   kSplashWindow.size());
    edge = edge_beside(screen, window);
    return edge.isEmpty();
  });
  QVERIFY2(at, "the screen did not show the splash's picture");
  QVERIFY2(edge.isEmpty(), qPrintable("the screen shows an edge at " + edge +
                                      " beside the splash " + Describe(window)));

  bool overlapped = false;
  QVERIFY2(WaitUntil([&] {
             showing = ShowingWindowTitles();
             if (showing.size() > 1) overlapped = true;
             return showing.contains(kMainTitle) || !ProgramRunning();
           }),
           "the main window did not appear");
  const qint64 splash_ms = splash_shown.elapsed();
  QVERIFY2(!overlapped, qPrintable("windows showing together: " + showing.join(", ")));
  // Two seconds, of which half is a bound no load can break.
  QVERIFY2(splash_ms >= 1000, qPrintable(QString("the splash stood %1 ms").arg(splash_ms)));
  qInfo("splash seen for %lld ms", static_cast<long long>(splash_ms));
  QVERIFY2(WaitUntil([&] {
             screen = Screen();
             return !FindPicture(screen, picture) && !ColourBox(screen, kReadoutColour).isEmpty();
           }),
           "the screen does not show the main window in the splash's place");
}

void DesktopSessionTest::windowsStayOffTheTaskbar_data() {
  QTest::addColumn<QString>("title");
  QTest::newRow("splash") << QString();
  QTest::newRow("About") << QString(kAboutTitle);
  QTest::newRow("divide-by-zero box") << QString(kBoxTitle);
}

void DesktopSessionTest::windowsStayOffTheTaskbar() {
  QFETCH(QString, title);
  if (const auto unseen = Unseen()) QSKIP(qPrintable(*unseen));
  // The splash is the program's first window, whatever title the compositor gives it.
  std::optional<ShownWindow> shown;
  if (title.isEmpty()) {
    QVERIFY2(WaitUntil([&] {
               const QList<ShownWindow> view = CompositorView();
               if (!view.isEmpty()) shown = view.first();
               return shown || !ProgramRunning();
             }),
             "the compositor shows no window of the program");
    QCOMPARE(ShowingWindowTitles(), QStringList{QString()});
  } else {
    const auto main = ClickedMainWindow();
    QVERIFY(main);
    if (title == kAboutTitle) {
      QVERIFY2(OpenAbout(), "Ctrl+A opened no About window with the keyboard");
    } else {
      for (const char* key : {"One", "Divide", "Zero", "Equals"})
        QVERIFY(Press(*main, "push button", key));
      QVERIFY2(WaitForShowingWindow(kBoxTitle), "1 / 0 = opened no message box");
    }
    QVERIFY2(WaitUntil([&] {
               shown = ShownByCompositor(title);
               return shown.has_value();
             }),
             "the compositor does not show the window");
  }
  if (const auto known = Known()) QEXPECT_FAIL("", qPrintable(*known), Abort);
  QVERIFY2(WaitUntil(
               [&] {
                 for (const ShownWindow& now : CompositorView()) {
                   if (now.title == shown->title && now.skip_taskbar) return true;
                 }
                 return false;
               },
               kTimeoutMs / 4),
           qPrintable(QString("the compositor keeps \"%1\" on its taskbar").arg(shown->title)));
}

// The compositor's own ways to make the active window larger: each leaves the main window as it
// was, its display at the same place and size.
void DesktopSessionTest::mainWindowKeepsItsSize_data() {
  QTest::addColumn<QStringList>("keys");
  QTest::addColumn<QStringList>("command");
  if (Compositor() == "sway") {
    // Sway has no maximised state; its command for full screen.
    QTest::newRow("full screen command")
        << QStringList() << QStringList{"swaymsg", "fullscreen", "enable"};
  } else if (Compositor() == "mutter") {
    QTest::newRow("maximise shortcut") << QStringList{"super+Up"} << QStringList();
  } else {
    QTest::newRow("maximise shortcut") << QStringList{"super+Page_Up"} << QStringList();
  }
}

void DesktopSessionTest::mainWindowKeepsItsSize() {
  QFETCH(QStringList, keys);
  QFETCH(QStringList, command);
  QVERIFY(ClickedMainWindow());
  const QRect before = readout_;
  if (OnXWayland()) {
    const WindowId main = WaitForWindow(kMainTitle);
    QVERIFY(main != 0);
    QCOMPARE(x_.MinimumSize(main), x_.ClientRect(main).size());
    QCOMPARE(x_.MaximumSize(main), x_.ClientRect(main).size());
  }
  for (const QString& key : keys) QVERIFY(TypeKeys(key));
  if (!command.isEmpty()) {
    QCOMPARE(QProcess::execute(command.first(), command.mid(1)), 0);
  }
  // The compositor has dealt with the request, and the program with the compositor's, once the
  // screen has stood still for a while.
  QImage last;
  int still = 0;
  QVERIFY(WaitUntil([&] {
    const QImage now = Screen();
    still = now == last ? still + 1 : 0;
    last = now;
    return still >= 3;
  }));
  const QRect after = ColourBox(last, kReadoutColour);
  QVERIFY2(after == before,
           qPrintable("the display went from " + Describe(before) + " to " + Describe(after)));
  const auto shown = ShownByCompositor(kMainTitle);
  QVERIFY(!shown || !shown->full_screen);
  QVERIFY(ProgramRunning());
}

// About is not modal: the main window takes a click and the keyboard while it is open. Its outer
// frame, title bar included, stands in the middle of the screen.
void DesktopSessionTest::aboutOpensCentredBesideAWorkingMainWindow() {
  const auto main = ClickedMainWindow();
  QVERIFY(main);
  const auto about = OpenAbout();
  QVERIFY2(about, "Ctrl+A opened no About window with the keyboard");

  // Centred from the compositor's view, or where the compositor tells nothing, as the screen shows
  // the window's client area.
  QRect outer;
  if (OnXWayland() && Compositor() == "mutter") {
    const WindowId window = WaitForWindow(kAboutTitle);
    QVERIFY(WaitUntil([&] { return x_.FrameExtents(window).has_value(); }));
    outer = SettledOuterRect(window);
  } else if (Compositor() == "mutter") {
    const auto picture = atspi_.FindBelow(
        *about, [&](const AccessibleNode& node) { return atspi_.Name(node) == kPictureName; });
    QVERIFY(picture);
    const auto centre = OnScreen(*about, *picture, QImage(QStringLiteral(QUIVOLEX_ABOUT_BITMAP)));
    QVERIFY2(centre, "the screen does not show the About window's picture");
    outer.setSize(atspi_.Extents(*about).size());
    outer.moveCenter(*centre);
  } else {
    std::optional<ShownWindow> shown;
    QVERIFY2(WaitUntil([&] {
               shown = ShownByCompositor(kAboutTitle);
               return shown.has_value();
             }),
             "the compositor does not show the About window");
    outer = shown->frame;
  }
  QString where;
  if (const auto known = Known("centred")) QEXPECT_FAIL("", qPrintable(*known), Continue);
  QVERIFY2(Centred(outer, &where, Screen().size()), qPrintable(where));

  // The main window takes the keyboard back with a click, and a key then reaches it.
  QVERIFY2(MoveAside(*about), "the About window could not be dragged aside");
  QVERIFY2(ClickForKeyboard(*main), "a click on the main window did not give it the keyboard");
  QVERIFY(Press(*main, "push button", "One"));
  QVERIFY(DisplayShows(*main, "1."));
  QVERIFY(TypeKeys("Return"));
  QString shown;
  QVERIFY2(DisplayShows(*main, "10.", &shown),
           qPrintable("Enter on the main window, its 0 focused, left the display at " + shown));
  QVERIFY(ShowingWindowTitles().contains(kAboutTitle));
}

// Asked again while it is open behind the main window, About comes to the front with the keyboard.
// Where the compositor will not bring it forward, the keyboard stays with the main window: it never
// goes to a window the user cannot see.
void DesktopSessionTest::aboutAgainComesToTheFrontWithTheKeyboard() {
  const auto main = ClickedMainWindow();
  QVERIFY(main);
  const auto about = OpenAbout();
  QVERIFY2(about, "Ctrl+A opened no About window with the keyboard");
  QVERIFY2(MoveAside(*about), "the About window could not be dragged aside");
  QVERIFY2(ClickForKeyboard(*main), "a click on the main window did not give it the keyboard");

  QVERIFY(TypeKeys("ctrl+a"));
  const auto known = Known("front");
  if (known) QEXPECT_FAIL("", qPrintable(*known), Continue);
  const bool front = WaitUntil([&] { return HasKeyboard(*about, kAboutTitle); }, Patience(known));
  QVERIFY2(front, "About again left the keyboard with the main window");
  QCOMPARE(ShowingWindowTitles().count(kAboutTitle), 1);
  if (front) {
    // Enter, a real key, presses its OK.
    QVERIFY(TypeKeys("Return"));
    QVERIFY2(WaitUntilGone(kAboutTitle), "Enter left the About window open");
    QCOMPARE(DisplayText(*main), std::optional<QString>("0."));
    return;
  }
  // Esc does not reach the About window behind; Enter reaches the main window's focused key, 0.
  QVERIFY(Press(*main, "push button", "One"));
  QVERIFY(DisplayShows(*main, "1."));
  QVERIFY(TypeKeys("Escape"));
  QVERIFY(TypeKeys("Return"));
  const auto hidden = Known("hidden");
  if (hidden) QEXPECT_FAIL("", qPrintable(*hidden), Abort);
  QVERIFY2(
      WaitUntil([&] { return DisplayText(*main) == QString("10."); }, Patience(hidden)) &&
          ShowingWindowTitles().contains(kAboutTitle),
      qPrintable("after Esc and Enter the display shows " + DisplayText(*main).value_or("nothing") +
                 " and the windows showing are " + ShowingWindowTitles().join(", ")));
}

void DesktopSessionTest::aboutClosesAndGivesTheKeyboardBack_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("OK") << "ok";
  QTest::newRow("Enter") << "Return";
  QTest::newRow("Esc") << "Escape";
  QTest::newRow("compositor's close") << CloseKeys();
}

void DesktopSessionTest::aboutClosesAndGivesTheKeyboardBack() {
  QFETCH(QString, way);
  const auto main = ClickedMainWindow();
  QVERIFY(main);
  const auto about = OpenAbout();
  QVERIFY2(about, "Ctrl+A opened no About window with the keyboard");
  if (way == "ok") {
    const auto ok = Button(*about, "Ok");
    const auto picture = atspi_.FindBelow(
        *about, [&](const AccessibleNode& node) { return atspi_.Name(node) == kPictureName; });
    QVERIFY(ok && picture);
    const auto point = OnScreen(*ok, *picture, QImage(QStringLiteral(QUIVOLEX_ABOUT_BITMAP)));
    QVERIFY2(point, "the screen does not show the About window's picture");
    QVERIFY(ClickAt(*point));
  } else {
    QVERIFY(TypeKeys(way));
  }
  QVERIFY2(WaitUntilGone(kAboutTitle), "the About window stayed open");
  QVERIFY(ProgramRunning());
  QVERIFY2(WaitUntil([&] { return HasKeyboard(*main, kMainTitle); }),
           "the main window did not get the keyboard back");
  // A key reaches it: Ctrl+A opens About anew.
  QVERIFY(TypeKeys("ctrl+a"));
  QVERIFY2(WaitForShowingWindow(kAboutTitle), "Ctrl+A on the main window opened nothing");
  QCOMPARE(DisplayText(*main), std::optional<QString>("0."));
}

// The box is modal over the main window: a click on the main window leaves the keyboard with the
// box, and Enter closes it.
void DesktopSessionTest::boxKeepsTheKeyboardOverTheMainWindow() {
  const auto main = ClickedMainWindow();
  QVERIFY(main);
  for (const char* key : {"One", "Divide", "Zero", "Equals"})
    QVERIFY(Press(*main, "push button", key));
  const auto box = WaitForShowingWindow(kBoxTitle);
  QVERIFY2(box, "1 / 0 = opened no message box");
  QVERIFY2(WaitUntil([&] { return HasKeyboard(*box, kBoxTitle); }),
           "the box did not take the keyboard");
  const QString shown = DisplayText(*main).value_or("(no display)");

  // A click on a digit of the main window, one the box does not cover where the screen's place
  // of the box is known, does not reach it, and leaves the keyboard with the box.
  QRect box_place = OnXWayland() ? atspi_.Extents(*box) : QRect();
  if (const auto shown_box = ShownByCompositor(kBoxTitle)) box_place = shown_box->frame;
  const auto readout = DisplayOnBus(*main);
  QVERIFY(readout);
  const QPoint to_screen = readout_.topLeft() - atspi_.Extents(*readout).topLeft();
  QPoint digit;
  for (const char* name : {"Seven", "One", "Nine", "Three", "Four", "Six"}) {
    const auto key = Button(*main, name);
    QVERIFY(key);
    digit = atspi_.Extents(*key).center() + to_screen;
    if (!box_place.adjusted(-4, -4, 4, 4).contains(digit)) break;
  }
  QVERIFY(ClickAt(digit));
  QVERIFY(Settle());
  QCOMPARE(DisplayText(*main).value_or("(no display)"), shown);
  QVERIFY(TypeKeys("Return"));
  const auto known = Known();
  if (known) QEXPECT_FAIL("", qPrintable(*known), Abort);
  QVERIFY2(WaitUntilGone(kBoxTitle, Patience(known)),
           qPrintable("after a click on the main window Enter left the box open; the box is " +
                      QString(atspi_.Active(*box) ? "active" : "not active")));
  QVERIFY(ProgramRunning());
}

void DesktopSessionTest::copyGivesOtherProgramsTheDisplayedNumber_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Ctrl+C") << "keys";
  QTest::newRow("context menu by the mouse") << "mouse";
  QTest::newRow("context menu by its access key") << "access key";
}

void DesktopSessionTest::copyGivesOtherProgramsTheDisplayedNumber() {
  QFETCH(QString, way);
  const auto main = ClickedMainWindow();
  QVERIFY(main);
  for (const char* key : {"One", "Two", "Three"}) QVERIFY(Press(*main, "push button", key));
  QVERIFY(DisplayShows(*main, "123."));
  if (way == "keys") {
    QVERIFY(TypeKeys("ctrl+c"));
  } else {
    const QPoint at = readout_.center();
    const QImage before = Screen();
    QVERIFY(ClickAt(at, "3"));
    // The menu, which holds Copy alone, opens at the pointer; through XWayland it is a window of
    // its own, whose middle is the item.
    WindowId menu = 0;
    QVERIFY2(WaitUntil([&] {
               if (!OnXWayland()) return Screen() != before;
               for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
                 if (x_.Title(window) != kMainTitle) menu = window;
               }
               return menu != 0;
             }),
             "a right click on the display opened no menu");
    if (way == "mouse") {
      QVERIFY(ClickAt(menu ? x_.ClientRect(menu).center() : at + QPoint(30, 10)));
    } else {
      QVERIFY(TypeKeys("c"));
    }
  }
  if (const auto known = Known()) QEXPECT_FAIL("", qPrintable(*known), Abort);
  QString pasted;
  QVERIFY2(WaitUntil(
               [&] {
                 pasted = Clipboard();
                 return pasted == "123";
               },
               kTimeoutMs / 4),
           qPrintable("the clipboard holds \"" + pasted + "\""));
  QVERIFY(ProgramRunning());
}

// Closing the main window with About open leaves About up, and the program with it; once About
// closes too, the program ends with status 0.
void DesktopSessionTest::exitWithAboutOpenEndsWhenAboutCloses() {
  const auto main = ClickedMainWindow();
  QVERIFY(main);
  const auto about = OpenAbout();
  QVERIFY2(about, "Ctrl+A opened no About window with the keyboard");
  QVERIFY2(MoveAside(*about), "the About window could not be dragged aside");
  QVERIFY2(ClickForKeyboard(*main), "a click on the main window did not give it the keyboard");
  QVERIFY(TypeKeys("ctrl+x"));
  QVERIFY2(WaitUntilGone(kMainTitle), "Ctrl+X left the main window open");
  QVERIFY2(ProgramRunning() && ShowingWindowTitles() == QStringList{kAboutTitle},
           qPrintable("the program ended with the About window open: " + ProgramOutput()));

  const auto ok = Button(*about, "Ok");
  const auto picture = atspi_.FindBelow(
      *about, [&](const AccessibleNode& node) { return atspi_.Name(node) == kPictureName; });
  QVERIFY(ok && picture);
  const auto point = OnScreen(*ok, *picture, QImage(QStringLiteral(QUIVOLEX_ABOUT_BITMAP)));
  QVERIFY2(point, "the screen does not show the About window's picture");
  QVERIFY(ClickAt(*point));
  QVERIFY2(ProgramEnds(),
           qPrintable(QString("the program did not end well after a click on OK at %1,%2; it %3")
                          .arg(point->x())
                          .arg(point->y())
                          .arg(ProgramRunning() ? "shows " + ShowingWindowTitles().join(", ")
                                                : "ended: " + ProgramOutput())));
}

// Once its windows are up the program has no timer that repeats: over five seconds it uses no
// processor time but what a message it really has may cost, at most two clock ticks.
void DesktopSessionTest::programSitsIdle() {
  QVERIFY(ClickedMainWindow());
  const std::optional<qint64> before = ProcessorTicks(ProgramId());
  QVERIFY2(before, "the program's processor time cannot be read");
  QTest::qWait(5000);
  const std::optional<qint64> after = ProcessorTicks(ProgramId());
  QVERIFY2(after && ProgramRunning(), qPrintable("the program ended: " + ProgramOutput()));
  QVERIFY2(*after - *before <= 2,
           qPrintable(QString("the program used %1 clock ticks in 5 s").arg(*after - *before)));
}

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::DesktopSessionTest)
#include "desktop_session_test.moc"
