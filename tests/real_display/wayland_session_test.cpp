// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The real program in a Wayland session (tools/with-weston.sh), on Wayland itself or, where the
// session offers XWayland, on X11. Nothing can inject input into Weston's headless backend and
// the compositor keeps the windows' places to itself: these tests press the controls through
// their accessible actions, read the program's Wayland requests in its client log
// (WAYLAND_DEBUG=client) and look at the compositor's screenshots. Where a test needs real keys,
// Weston runs as a window on a private X server (tools/with-weston.sh --on-x11), and the keys go
// to that window.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "program_fixture.h"

namespace quivolex {
namespace {

// Whether `picture` appears in `screen`, pixel for pixel.
bool Shows(const QImage& screen, const QImage& picture) {
  return FindPicture(screen, picture).has_value();
}

// A toplevel in a Wayland client log (WAYLAND_DEBUG=client): its objects' numbers, as the log
// names them ("wl_surface@28", "xdg_surface@30"), and where in the log it was made.
struct LoggedToplevel {
  QString wl_surface;
  QString surface;
  QString toplevel;
  qsizetype made_at = -1;
};

// Every toplevel the log shows made, oldest first.
QList<LoggedToplevel> ToplevelsInLog(const QString& log) {
  static const QRegularExpression made(
      R"(-> (xdg_surface[@#]\d+)\.get_toplevel\(new id (xdg_toplevel[@#]\d+)\))");
  QList<LoggedToplevel> toplevels;
  for (auto found = made.globalMatch(log); found.hasNext();) {
    const QRegularExpressionMatch match = found.next();
    // An object's number is used again once it is gone: the surface is the last one given it.
    const QRegularExpression given("get_xdg_surface\\(new id " +
                                   QRegularExpression::escape(match.captured(1)) +
                                   R"(, (wl_surface[@#]\d+)\))");
    QString wl_surface;
    for (auto each = given.globalMatch(log.left(match.capturedStart())); each.hasNext();) {
      wl_surface = each.next().captured(1);
    }
    toplevels.append({wl_surface, match.captured(1), match.captured(2), match.capturedStart()});
  }
  return toplevels;
}

// The main window's toplevel: the program's second, after the splash's; nothing while the log
// shows no second toplevel.
std::optional<LoggedToplevel> MainToplevelInLog(const QString& log) {
  const QList<LoggedToplevel> toplevels = ToplevelsInLog(log);
  if (toplevels.size() < 2) return std::nullopt;
  return toplevels[1];
}

// The newest toplevel; nothing while the log shows none.
std::optional<LoggedToplevel> NewestToplevelInLog(const QString& log) {
  const QList<LoggedToplevel> toplevels = ToplevelsInLog(log);
  if (toplevels.isEmpty()) return std::nullopt;
  return toplevels.last();
}

}  // namespace

class WaylandSessionTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void sessionSplashGivesWayToMainWindow();
  void sessionKeysComputeOnTheDisplay_data() { AddKeyRows(); }
  void sessionKeysComputeOnTheDisplay();
  void sessionAboutOpensComesBackAndCloses();
  void sessionExitWithAboutOpenEndsWhenAboutCloses();
  // On Wayland itself, with the client's protocol log: the sizes the program asks the compositor
  // for.
  void sessionNativeWindowsAskForFixedSizes();
  // On Wayland itself, with real keys: the compositor's shortcut to maximise the active window.
  void sessionMaximiseShortcutIsRefused();
  // On Wayland itself, with real keys: Ctrl+C, read back by another client.
  void sessionCopyGivesOtherClientsTheDisplayedNumber();
  // A Wayland session that offers XWayland: the program runs there as an X11 client.
  void sessionWithXWaylandRunsTheProgramOnX11();
  // On Wayland itself under a compositor that shows every window full screen and puts full
  // screen back: the program leaves it there, sits idle and its windows show.
  void kioskFullScreenStandsAndTheProgramSitsIdle();

 private:
  // The main window's toplevel in the client log, once the log shows it set up: its surface's
  // first commit follows it, and every request that sets it up has come before that; nothing on
  // a time-out.
  std::optional<LoggedToplevel> WaitForMainToplevelInLog();
  // The whole Wayland desktop as the compositor shows it (weston-screenshooter, which needs
  // tools/with-weston.sh --screenshots); a null image when none could be taken.
  QImage WestonScreenshot();
  // The display's place on the compositor's screen once the screen shows it, the same in two
  // screenshots in a row: the main window's surface is set up before its first picture, and the
  // compositor fades a new window in. Empty on a time-out.
  QRect DisplayOnScreen();
  // Real keys to the main window, through the compositor's window on the X server in
  // WESTON_HOST_DISPLAY (tools/with-weston.sh --on-x11): a click on the display gives it the
  // keyboard, then the keys are typed. True once the main window has seen the modifiers go down
  // and up again after the click, which tells that the keys went through the compositor while the
  // main window held the keyboard; false on a time-out, when they are to be typed again.
  bool TypeToMainWindow(const LoggedToplevel& main, const QRect& readout, const QString& keys);
  bool Xdotool(const QStringList& arguments, QString* output = nullptr);
};

std::optional<LoggedToplevel> WaylandSessionTest::WaitForMainToplevelInLog() {
  std::optional<LoggedToplevel> main;
  const bool set_up = WaitUntil([&] {
    const QString log = ProgramOutput();
    main = MainToplevelInLog(log);
    return main && log.indexOf(".commit()", main->made_at) >= 0;
  });
  return set_up ? main : std::nullopt;
}

QImage WaylandSessionTest::WestonScreenshot() {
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

QRect WaylandSessionTest::DisplayOnScreen() {
  return SettledColourBox([this] { return WestonScreenshot(); }, kReadoutColour);
}

bool WaylandSessionTest::Xdotool(const QStringList& arguments, QString* output) {
  QProcess xdotool;
  QProcessEnvironment on_host = QProcessEnvironment::systemEnvironment();
  on_host.insert("DISPLAY", qEnvironmentVariable("WESTON_HOST_DISPLAY"));
  xdotool.setProcessEnvironment(on_host);
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForFinished(kTimeoutMs) || xdotool.exitCode() != 0) return false;
  if (output) *output = QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
  return true;
}

bool WaylandSessionTest::TypeToMainWindow(const LoggedToplevel& main, const QRect& readout,
                                          const QString& keys) {
  QString compositor;
  if (!Xdotool({"search", "--sync", "--limit", "1", "--class", "weston"}, &compositor)) {
    return false;
  }
  // The keyboard's events as the log has them: "wl_keyboard@21.enter(42, wl_surface@28, array)",
  // "wl_keyboard@21.leave(43, wl_surface@28)", "wl_keyboard@21.modifiers(44, 4, 0, 0, 0)" (serial,
  // then the modifiers held down).
  const QRegularExpression main_focus(R"(wl_keyboard[@#]\d+\.(enter|leave)\(\d+, )" +
                                      QRegularExpression::escape(main.wl_surface) + "[,)]");
  const QRegularExpression held(R"(wl_keyboard[@#]\d+\.modifiers\(\d+, [1-9])");
  const QRegularExpression released(R"(wl_keyboard[@#]\d+\.modifiers\(\d+, 0, )");
  if (!Xdotool({"mousemove", "--window", compositor, QString::number(readout.center().x()),
                QString::number(readout.center().y()), "click", "1"})) {
    return false;
  }
  const bool focused = WaitUntil([&] {
    QString last;
    for (auto each = main_focus.globalMatch(ProgramOutput(), main.made_at); each.hasNext();) {
      last = each.next().captured(1);
    }
    return last == "enter";
  });
  const qsizetype typed_at = ProgramOutput().size();
  if (!focused || !Xdotool({"key", "--clearmodifiers", keys})) return false;
  return WaitUntil(
      [&] {
        const QString log = ProgramOutput();
        const QRegularExpressionMatch down = held.match(log, typed_at);
        return down.hasMatch() && released.match(log, down.capturedEnd()).hasMatch();
      },
      kTimeoutMs / 4);
}

void WaylandSessionTest::sessionSplashGivesWayToMainWindow() {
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
  QVERIFY2(WaitUntil([&] {
             screen = WestonScreenshot();
             return !Shows(screen, splash_picture) && Shows(screen, readout_colour);
           }),
           "the screen does not show the main window alone");
  QCOMPARE(ShowingWindowTitles(), QStringList{kMainTitle});
  QCOMPARE(ProgramOutput(), QString());
}

void WaylandSessionTest::sessionKeysComputeOnTheDisplay() {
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

void WaylandSessionTest::sessionAboutOpensComesBackAndCloses() {
  const auto main = WaitForShowingWindow(kMainTitle);
  QVERIFY2(main, qPrintable("no main window: " + ProgramOutput()));
  // The menu bar's own About command.
  QVERIFY2(Press(*main, "menu item", "About"), "no About command to press");
  const auto about = WaitForShowingWindow(kAboutTitle);
  QVERIFY2(about, "About opened no window");

  // About again brings the open window forward rather than opening another. A key pressed after
  // it has been handled once the display shows it, and so has everything About asked for.
  QVERIFY(Press(*main, "menu item", "About"));
  QVERIFY(Press(*main, "push button", "One"));
  QVERIFY2(DisplayShows(*main, "1."), "the calculator did not take a key after About again");
  QCOMPARE(ShowingWindowTitles().count(kAboutTitle), 1);

  QVERIFY2(Press(*about, "push button", "Ok"), "no OK button to press");
  QVERIFY2(WaitUntil([&] { return !ShowingWindowTitles().contains(kAboutTitle); }),
           "OK left the About window open");
  QCOMPARE(ShowingWindowTitles(), QStringList{kMainTitle});
  QVERIFY(ProgramRunning());
  QCOMPARE(ProgramOutput(), QString());
}

void WaylandSessionTest::sessionExitWithAboutOpenEndsWhenAboutCloses() {
  const auto main = WaitForShowingWindow(kMainTitle);
  QVERIFY2(main, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(Press(*main, "menu item", "About"));
  const auto about = WaitForShowingWindow(kAboutTitle);
  QVERIFY2(about, "About opened no window");

  QVERIFY2(Press(*main, "menu item", "Exit"), "no Exit command to press");
  QVERIFY2(WaitUntil([&] { return !ShowingWindowTitles().contains(kMainTitle); }),
           "Exit left the main window open");
  // The About window keeps the program alive: it still answers the bus once the main window has
  // gone, so an end asked for on the way would have come by then.
  QVERIFY2(ShowingWindowTitles() == QStringList{kAboutTitle} && ProgramRunning(),
           qPrintable("the program ended with the About window open: " + ProgramOutput()));

  QVERIFY(Press(*about, "push button", "Ok"));
  QVERIFY2(ProgramEnds(), "the program did not end well after its last window closed");
  QCOMPARE(ProgramOutput(), QString());
}

void WaylandSessionTest::sessionNativeWindowsAskForFixedSizes() {
  QVERIFY2(qEnvironmentVariable("WAYLAND_DEBUG") == "client",
           "WAYLAND_DEBUG=client must log the program's requests");
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, qPrintable("no main window: " + ProgramOutput()));
  const std::optional<LoggedToplevel> main = WaitForMainToplevelInLog();
  QVERIFY2(main, "the log shows no two windows set up");
  // A request to grow made as the windows came up is in the log before the main window's surface
  // shows a key pressed later.
  const qsizetype before_key = ProgramOutput().size();
  QVERIFY(Press(*frame, "push button", "One"));
  QVERIFY2(WaitUntil([&] {
             return ProgramOutput().indexOf("-> " + main->wl_surface + ".commit()", before_key) >=
                    0;
           }),
           "the main window's surface showed no key pressed");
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
// configure event that gives the maximised size; the program asks to leave the maximised state
// and comes back at its own size, in the same toplevel or in one made anew (where Qt cannot leave
// the state in the same one, see FixedSizeKeeper). Either way it goes on working: a
// key after the refusal shows on the display, and the program still runs.
void WaylandSessionTest::sessionMaximiseShortcutIsRefused() {
  QVERIFY2(qEnvironmentVariable("WAYLAND_DEBUG") == "client",
           "WAYLAND_DEBUG=client must log the program's requests");
  QVERIFY2(qEnvironmentVariableIsSet("WESTON_HOST_DISPLAY"),
           "run under tools/with-weston.sh --on-x11");
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, qPrintable("no main window: " + ProgramOutput()));
  const std::optional<LoggedToplevel> main = WaitForMainToplevelInLog();
  QVERIFY2(main, "the log shows no main window set up");
  // The window's size as the program gives it: "-> xdg_surface@30.set_window_geometry(0, 0, 436,
  // 262)"; the compositor's configure events: "xdg_toplevel@31.configure(800, 568, array[8])",
  // with 0, 0 where it leaves the size to the program.
  const auto geometry = [](const QString& surface) {
    return QRegularExpression("-> " + QRegularExpression::escape(surface) +
                              R"(\.set_window_geometry\((.*)\))");
  };
  const QRegularExpression sized_configure(QRegularExpression::escape(main->toplevel) +
                                           R"(\.configure\(([1-9]\d*, \d+), )");
  const QRect readout = DisplayOnScreen();
  QVERIFY2(!readout.isEmpty(), "the screen shows no display");

  // Super+Shift+M, typed again until the compositor has acted on it.
  qsizetype asked_at = -1;
  QVERIFY2(WaitUntil([&] {
             const qsizetype from = ProgramOutput().size();
             if (!TypeToMainWindow(*main, readout, "super+shift+m")) return false;
             const QRegularExpressionMatch asked = sized_configure.match(ProgramOutput(), from);
             asked_at = asked.hasMatch() ? asked.capturedStart() : -1;
             return asked_at >= 0;
           }),
           "the compositor never asked the main window to maximise");
  QVERIFY2(WaitUntil([&] {
             return ProgramOutput().indexOf("-> " + main->toplevel + ".unset_maximized()",
                                            asked_at) >= 0;
           }),
           "the program did not refuse the maximised state");
  // The size the window last gave before the compositor asked is the one it keeps (Qt 6.8 gives
  // its size a second time once its decoration is made, with the decoration counted). Qt 6.8 takes
  // the maximised size for a moment before the program undoes the state, so what counts is the
  // size the window comes back to, in its newest toplevel.
  const QString before = ProgramOutput().left(asked_at);
  QString kept;
  for (auto given = geometry(main->surface).globalMatch(before, main->made_at); given.hasNext();) {
    kept = given.next().captured(1);
  }
  QVERIFY2(!kept.isEmpty(), "the main window gave no size");
  QStringList sizes;
  const bool came_back = WaitUntil([&] {
    const QString log = ProgramOutput();
    const std::optional<LoggedToplevel> newest = NewestToplevelInLog(log);
    sizes.clear();
    if (!newest) return false;
    for (auto given = geometry(newest->surface).globalMatch(log, qMax(asked_at, newest->made_at));
         given.hasNext();) {
      sizes.append(given.next().captured(1));
    }
    return !sizes.isEmpty() && sizes.last() == kept;
  });
  QVERIFY2(came_back, qPrintable("kept " + kept + ", then gave " + sizes.join(" / ")));
  // The compositor shows the display at its size; a toplevel made anew is placed anew.
  QRect shown;
  QVERIFY2(WaitUntil([&] {
             shown = ColourBox(WestonScreenshot(), kReadoutColour);
             return shown.size() == readout.size();
           }),
           qPrintable("the display went from " + Describe(readout) + " to " + Describe(shown)));

  // The refused window goes on working: a key repaints the display, which the compositor takes.
  QVERIFY(Press(*frame, "push button", "One"));
  QString display;
  QVERIFY2(DisplayShows(*frame, "1.", &display) && ProgramRunning(),
           qPrintable("after a key the display shows " + display + "; the program " +
                      (ProgramRunning() ? "runs" : "ended: " + ProgramOutput().right(2000))));
  const qsizetype pressed_at = ProgramOutput().size();
  // The compositor has taken the frame that shows the key once it calls back the frame callback
  // asked for with it: "-> wl_surface@36.frame(new id wl_callback@30)", then the commit, then
  // "wl_callback@30.done(1234)". A frame it refuses ends the program instead.
  const QRegularExpression asked_frame(
      R"(-> (wl_surface[@#]\d+)\.frame\(new id (wl_callback[@#]\d+)\))");
  const auto frame_taken = [&](const QString& log) {
    const std::optional<LoggedToplevel> newest = NewestToplevelInLog(log);
    for (auto each = asked_frame.globalMatch(log, pressed_at); newest && each.hasNext();) {
      const QRegularExpressionMatch asked = each.next();
      if (asked.captured(1) != newest->wl_surface) continue;
      if (log.indexOf(asked.captured(2) + ".done(", asked.capturedEnd()) >= 0) return true;
    }
    return false;
  };
  QVERIFY2(WaitUntil([&] { return !ProgramRunning() || frame_taken(ProgramOutput()); }) &&
               ProgramRunning(),
           qPrintable("the program ended after a key: " + ProgramOutput().right(2000)));
}

// Ctrl+C on Wayland itself, read back from the clipboard by another Wayland client, which the
// calculator keeps serving while it runs. The number is wider than the display, which shows only
// its newest digits: the whole number is copied.
void WaylandSessionTest::sessionCopyGivesOtherClientsTheDisplayedNumber() {
  QVERIFY2(qEnvironmentVariable("WAYLAND_DEBUG") == "client",
           "WAYLAND_DEBUG=client must log the program's requests");
  QVERIFY2(qEnvironmentVariableIsSet("WESTON_HOST_DISPLAY"),
           "run under tools/with-weston.sh --on-x11");
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, qPrintable("no main window: " + ProgramOutput()));
  const std::optional<LoggedToplevel> main = WaitForMainToplevelInLog();
  QVERIFY2(main, "the log shows no main window set up");
  const QString forty_ones(40, QLatin1Char('1'));
  for (int i = 0; i < forty_ones.size(); ++i) QVERIFY(Press(*frame, "push button", "One"));
  QVERIFY2(DisplayShows(*frame, forty_ones + "."), "forty presses of 1 did not show forty ones");
  const QRect readout = DisplayOnScreen();
  QVERIFY2(!readout.isEmpty(), "the screen shows no display");

  // Ctrl+C, typed again until the program has offered the clipboard, which it does as it takes
  // the key: "-> wl_data_device@19.set_selection(wl_data_source@45, 1234)".
  const QRegularExpression offered(
      R"(-> wl_data_device[@#]\d+\.set_selection\(wl_data_source[@#]\d+, )");
  QVERIFY2(WaitUntil([&] {
             const qsizetype from = ProgramOutput().size();
             return TypeToMainWindow(*main, readout, "ctrl+c") &&
                    offered.match(ProgramOutput(), from).hasMatch();
           }),
           "Ctrl+C offered nothing to the clipboard");

  // The reader shows a window of its own, which the compositor gives the keyboard and with it
  // the clipboard; it prints what it finds there and ends.
  QProcess reader;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("WAYLAND_DEBUG");
  environment.insert("QT_QPA_PLATFORM", "wayland");
  reader.setProcessEnvironment(environment);
  reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  reader.start(QStringLiteral(QUIVOLEX_CLIPBOARD_READER), {});
  QVERIFY2(reader.waitForFinished(kTimeoutMs), "the other client found nothing on the clipboard");
  QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
  QCOMPARE(reader.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()), forty_ones);
  QVERIFY(ProgramRunning());
}

void WaylandSessionTest::sessionWithXWaylandRunsTheProgramOnX11() {
  QVERIFY2(x_.IsConnected(), "the session offers no XWayland display");
  // The main window is one of the program's own X windows, fixed in size.
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no X window of the program: " + ProgramOutput()));
  const QSize size = SettledClientRect(main).size();
  QCOMPARE(x_.MinimumSize(main), size);
  QCOMPARE(x_.MaximumSize(main), size);
  QCOMPARE(ProgramOutput(), QString());
}

// Weston's kiosk shell makes every toplevel full screen, and makes it so again when the window
// leaves it. The program leaves full screen to the compositor after one undo: no loop of undoing
// and redoing, which costs hundreds of clock ticks a second on both sides. Its windows show.
void WaylandSessionTest::kioskFullScreenStandsAndTheProgramSitsIdle() {
  QVERIFY2(qEnvironmentVariable("QT_QPA_PLATFORM") == "wayland" &&
               qEnvironmentVariable("WAYLAND_DEBUG") == "client",
           "the program must run on Wayland itself, logging its requests (WAYLAND_DEBUG=client)");
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, qPrintable("no main window: " + ProgramOutput()));
  const std::optional<LoggedToplevel> main = WaitForMainToplevelInLog();
  QVERIFY2(main, "the log shows no main window set up");
  // The splash showed: its surface took a buffer ("-> wl_surface@7.attach(wl_buffer@19, 0, 0)")
  // before the main window was made.
  const QList<LoggedToplevel> toplevels = ToplevelsInLog(ProgramOutput());
  QVERIFY(!toplevels.isEmpty());
  const qsizetype splash_buffer = ProgramOutput().indexOf(
      QRegularExpression("-> " + QRegularExpression::escape(toplevels.first().wl_surface) +
                         R"(\.attach\(wl_buffer[@#]\d+, )"),
      toplevels.first().made_at);
  QVERIFY2(splash_buffer >= 0 && splash_buffer < main->made_at, "the splash took no buffer");
  // The main window shows on the compositor's screen, the same in two screenshots in a row.
  const QRect readout = DisplayOnScreen();
  QVERIFY2(!readout.isEmpty(), "the screen shows no display");

  // Over five seconds, with the test's event loop running (it reads the program's log, so a
  // program that logs a loop is not held up on a full pipe), the program uses no processor time
  // but what a timer or message it really has may cost: at most two clock ticks (20 ms at the
  // usual 100 a second). Once its windows are up it has no timer that repeats; a loop with the
  // compositor costs hundreds of ticks in that time.
  const qsizetype measured_from = ProgramOutput().size();
  const std::optional<qint64> before = ProcessorTicks(ProgramId());
  QVERIFY2(before, "the program's processor time cannot be read");
  QTest::qWait(5000);
  const std::optional<qint64> after = ProcessorTicks(ProgramId());
  QVERIFY2(after && ProgramRunning(), qPrintable("the program ended: " + ProgramOutput()));
  const qsizetype requests = ProgramOutput().mid(measured_from).count(QLatin1String("  -> "));
  QVERIFY2(*after - *before <= 2,
           qPrintable(QString("the program used %1 clock ticks in 5 s and made %2 requests")
                          .arg(*after - *before)
                          .arg(requests)));
  QCOMPARE(ColourBox(WestonScreenshot(), kReadoutColour), readout);
}

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::WaylandSessionTest)
#include "wayland_session_test.moc"
