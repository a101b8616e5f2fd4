// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The real program on a real X server with a window manager (tools/with-xvfb.sh): what the
// offscreen tests cannot see. Each test watches the program's windows through Xlib, works it with
// real X input events (xdotool, through the XTest extension) and reads its display through the
// accessibility bus, as a screen reader would. The splash's pause has only its lower bound here;
// its upper bound is held by the program-life test, inside the process, where a pause of 2.5 s
// fails it.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <optional>

#include "program_fixture.h"

namespace quivolex {

class X11SessionTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void splashGivesWayToMainWindow();
  void clicksOnTheKeysComputeOnTheDisplay_data() { AddKeyRows(); }
  void clicksOnTheKeysComputeOnTheDisplay();
  void splashHasNoCaptionAndNoIcon();
  void splashAsksForNoDecorations();
  void maximiseRequestIsRefused_data();
  void maximiseRequestIsRefused();
  void aboutOpensCentredWithoutTaskbarEntry();
  void aboutOffersNoMinimise();
  void mainWindowTitleBarButtonsDoWhatTheyShow();
  void aboutAgainBringsBackTheOpenWindowWhereItStands();
  void aboutTakesTheKeyboardWithoutWindowManager();
  void keysStayWhereAWindowManagerRefusingActivationLeavesThem();
  void exitWithAboutOpenEndsWhenAboutCloses();
  void copyGivesOtherProgramsTheDisplayedNumber();
  void divideByZeroBoxStandsModalOverTheMainWindowOffTheTaskbar();

 private:
  // The program's window with this title as soon as it is viewable, looked for without pause, and
  // where it stood then; 0 on a time-out or when the program has ended.
  WindowId FirstSight(const QString& title, QRect* client, std::optional<QMargins>* frame);
  // Whether the program's event loop answers a ping to the window: everything the X server gave
  // the program before has been handled by then.
  bool Answers(WindowId window) { return x_.Pinged(window, kTimeoutMs); }
  // The window WM_TRANSIENT_FOR names, as xprop reads it; 0 when it names none.
  static WindowId TransientFor(WindowId window);
  // Whether the window manager has put the window into a frame that Mutter's frames client drew
  // (Mutter 44 and later), which carries _MUTTER_FRAME_EXTENTS, as xwininfo and xprop read it.
  static bool FramedByMuttersFramesClient(WindowId window);
};

WindowId X11SessionTest::TransientFor(WindowId window) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(window), "-notype", "WM_TRANSIENT_FOR"});
  xprop.waitForFinished(kTimeoutMs);
  // "WM_TRANSIENT_FOR: window id # 0x600007"
  const QString told = QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
  const qsizetype hash = told.lastIndexOf(QLatin1Char('#'));
  if (hash < 0) return 0;
  bool ok = false;
  const WindowId parent = told.mid(hash + 1).trimmed().toULong(&ok, 16);
  return ok ? parent : 0;
}

WindowId X11SessionTest::FirstSight(const QString& title, QRect* client,
                                    std::optional<QMargins>* frame) {
  QElapsedTimer timer;
  timer.start();
  while (ProgramRunning() && timer.elapsed() < kTimeoutMs) {
    for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
      // A window a compositor draws transparent is not in sight yet.
      if (x_.Title(window) != title || !x_.Opaque(window)) continue;
      *client = x_.ClientRect(window);
      *frame = x_.FrameExtents(window);
      return window;
    }
    QTest::qWait(1);
  }
  return 0;
}

bool X11SessionTest::FramedByMuttersFramesClient(WindowId window) {
  QProcess xwininfo;
  xwininfo.start("xwininfo", {"-children", "-id", QString::number(window)});
  xwininfo.waitForFinished(kTimeoutMs);
  // "  Parent window id: 0x600010 (has no name)"
  const QString tree = QString::fromLatin1(xwininfo.readAllStandardOutput());
  const qsizetype at = tree.indexOf("Parent window id: ");
  if (at < 0) return false;
  const QString parent = tree.mid(at + 18).section(QLatin1Char(' '), 0, 0).trimmed();
  QProcess xprop;
  xprop.start("xprop", {"-id", parent, "_MUTTER_FRAME_EXTENTS"});
  xprop.waitForFinished(kTimeoutMs);
  return QString::fromLatin1(xprop.readAllStandardOutput()).contains(QLatin1Char('='));
}

void X11SessionTest::splashGivesWayToMainWindow() {
  const WindowId splash = WaitForFirstWindow();
  QVERIFY2(splash != 0, qPrintable("no window of the program appeared: " + ProgramOutput()));
  QElapsedTimer splash_shown;
  splash_shown.start();

  // The first window is the splash, alone, at its place, fixed in size and off the taskbar.
  QCOMPARE(x_.ViewableWindowsOf(ProgramId()).size(), 1);
  QCOMPARE(x_.MinimumSize(splash), kSplashWindow.size());
  QCOMPARE(x_.MaximumSize(splash), kSplashWindow.size());
  QVERIFY2(WaitUntil([&] { return x_.WindowState(splash).contains(kSkipTaskbar); }),
           qPrintable("splash state: " + x_.WindowState(splash).join(' ')));
  // Where it stood last while it stood. Some window managers centre every splash window, whatever
  // its place; their rows name them in QUIVOLEX_WM_PLACES_SPLASH, and the check of the place then
  // is expected to fail.
  QRect placed;
  WaitUntil([&] {
    const QRect now = x_.ClientRect(splash);
    if (!x_.Viewable(splash)) return true;
    placed = now;
    return placed == kSplashWindow;
  });
  const QString placing = qEnvironmentVariable("QUIVOLEX_WM_PLACES_SPLASH");
  if (!placing.isEmpty()) {
    QEXPECT_FAIL("", qPrintable(placing + " places every splash window itself"), Continue);
  }
  QVERIFY2(placed == kSplashWindow, qPrintable("splash window " + Describe(placed)));

  // While it stands no other window of the program shows; then it gives way to the main window.
  WindowId main = 0;
  bool overlapped = false;
  QVERIFY2(WaitUntil([&] {
             for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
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
  QCOMPARE(x_.ViewableWindowsOf(ProgramId()).size(), 1);
}

void X11SessionTest::clicksOnTheKeysComputeOnTheDisplay() {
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
void X11SessionTest::splashHasNoCaptionAndNoIcon() {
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
void X11SessionTest::splashAsksForNoDecorations() {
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
void X11SessionTest::maximiseRequestIsRefused_data() {
  QTest::addColumn<QString>("title");
  QTest::newRow("main window") << QString(kMainTitle);
  QTest::newRow("About window") << QString(kAboutTitle);
}

void X11SessionTest::maximiseRequestIsRefused() {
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

void X11SessionTest::aboutOpensCentredWithoutTaskbarEntry() {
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

// About has no minimise button: the window manager offers no minimise on it. Some window managers
// offer it on every dialog whatever the program asks for; their rows name them in
// QUIVOLEX_WM_OFFERS_MINIMISE, and the check then is expected to fail.
void X11SessionTest::aboutOffersNoMinimise() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const WindowId about = OpenAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");
  QStringList actions;
  QVERIFY2(WaitUntil([&] {
             actions = x_.AllowedActions(about);
             return !actions.isEmpty();
           }),
           "the window manager told no allowed actions");
  const QString offering = qEnvironmentVariable("QUIVOLEX_WM_OFFERS_MINIMISE");
  if (!offering.isEmpty()) {
    QEXPECT_FAIL("", qPrintable(offering + " offers minimise on every dialog"), Abort);
  }
  QVERIFY2(!actions.contains("_NET_WM_ACTION_MINIMIZE"),
           qPrintable("About's allowed actions: " + actions.join(' ')));
}

// Every button on the main window's title bar does what it shows. Mutter 44 and later draw the
// frame in a client of their own, which shows a minimise button on every window whatever the
// window asks for: there the main window, which has a taskbar entry to come back from, can be
// minimised, and comes back. Where Mutter draws the frame itself, from the window's hints, it
// offers no minimise, as the main window asks.
void X11SessionTest::mainWindowTitleBarButtonsDoWhatTheyShow() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QVERIFY(WaitUntil([&] { return x_.FrameExtents(main).has_value(); }));
  QVERIFY(Answers(main));
  QStringList actions = x_.AllowedActions(main);
  if (!FramedByMuttersFramesClient(main)) {
    qInfo("the window manager draws the frame itself");
    QVERIFY2(!actions.contains("_NET_WM_ACTION_MINIMIZE"),
             qPrintable("the main window's allowed actions: " + actions.join(' ')));
    return;
  }
  QVERIFY2(WaitUntil([&] {
             actions = x_.AllowedActions(main);
             return actions.contains("_NET_WM_ACTION_MINIMIZE");
           }),
           qPrintable("the frame shows a minimise button, but the main window's allowed actions "
                      "are: " +
                      actions.join(' ')));
  QVERIFY(Xdotool({"windowminimize", QString::number(main)}));
  // Mutter marks a minimised window hidden; as a compositing manager it may keep it mapped.
  QVERIFY2(WaitUntil([&] { return x_.WindowState(main).contains("_NET_WM_STATE_HIDDEN"); }),
           qPrintable("the window manager did not minimise the main window; its state: " +
                      x_.WindowState(main).join(' ')));
  // Back from the taskbar, as a taskbar asks the window manager.
  QVERIFY(Xdotool({"windowactivate", QString::number(main)}));
  QVERIFY2(WaitUntil([&] {
             return x_.Viewable(main) && !x_.WindowState(main).contains("_NET_WM_STATE_HIDDEN");
           }),
           "the main window did not come back");
}

void X11SessionTest::aboutAgainBringsBackTheOpenWindowWhereItStands() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const WindowId about = OpenAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");
  const QRect centred = SettledClientRect(about);

  // The user moves the window, then minimises it from its title bar where the window manager
  // offers that (openbox and KWin do, whatever the window asks for; Mutter does not). Without a
  // taskbar entry it could not come back from there, so it does not stay minimised: it stands
  // where it was.
  QVERIFY(Xdotool({"windowmove", QString::number(about), "40", "60"}));
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(about) != centred; }), "the window did not move");
  const QRect moved = SettledClientRect(about);
  if (x_.AllowedActions(about).contains("_NET_WM_ACTION_MINIMIZE")) {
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
  } else {
    qInfo("the window manager offers no minimise on the About window");
  }

  // About again brings the open window forward where it stands.
  QVERIFY(PressKeys(main, "ctrl+a"));
  QVERIFY2(WaitUntil([&] { return x_.ActiveWindow() == about || !ProgramRunning(); }),
           "About again did not bring the About window forward");
  QCOMPARE(SettledClientRect(about), moved);
  int about_windows = 0;
  for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
    if (x_.Title(window) == kAboutTitle) ++about_windows;
  }
  QCOMPARE(about_windows, 1);
}

// With no window manager to hand the focus over, the About window takes the keyboard itself:
// Enter and Esc close it, and never reach the calculator's focused key ("0." would become "00.").
void X11SessionTest::aboutTakesTheKeyboardWithoutWindowManager() {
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
    // A key that went astray has reached the calculator once the program answers the X server
    // after it.
    QVERIFY(Answers(main));
    QCOMPARE(DisplayText(*frame), std::optional<QString>("0."));
  }
}

// A window manager may refuse a program's request to activate a window and leave the keyboard
// where it was: Sway marks the window urgent instead. Here the test is that window manager: it
// tells the program it takes activation requests, and answers none. About asked for stands over
// the main window, but the keyboard stays on the main window, and its keys reach the main window,
// not the About window.
void X11SessionTest::keysStayWhereAWindowManagerRefusingActivationLeavesThem() {
  QVERIFY(QProcess::execute("xprop", {"-root", "-f", "_NET_SUPPORTED", "32a", "-set",
                                      "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"}) == 0);
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  // The window manager gives the main window the keyboard, as a user's click does.
  QVERIFY(Xdotool({"windowfocus", "--sync", QString::number(main)}));
  QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+a"}));
  const WindowId about = WaitForWindow(kAboutTitle);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");
  // Everything the program did on showing it, its activation request among it, is done once it
  // answers.
  QVERIFY(Answers(about));
  QVERIFY(x_.HasInputFocus(main));

  // Escape reaches the main window, which has nothing to close by it; its own keys work there.
  QVERIFY(Xdotool({"key", "--clearmodifiers", "Escape"}));
  QVERIFY(Answers(main));
  QVERIFY2(x_.Viewable(about), "Escape on the main window closed the About window");
  QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+x"}));
  QVERIFY2(WaitUntil([&] { return !x_.Viewable(main) || !ProgramRunning(); }),
           "Ctrl+X on the main window left it open");
  QVERIFY(x_.Viewable(about));
}

void X11SessionTest::exitWithAboutOpenEndsWhenAboutCloses() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const WindowId about = OpenAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window");

  QVERIFY(PressKeys(main, "ctrl+x"));
  QVERIFY2(WaitUntil([&] { return !x_.Viewable(main) || !ProgramRunning(); }),
           "Ctrl+X left the main window open");
  // The About window keeps the program alive: its event loop still answers once the main window
  // has closed, so an end asked for on the way would have come by then.
  QVERIFY2(Answers(about) && ProgramRunning(),
           qPrintable("the program ended with the About window open: " + ProgramOutput()));
  QVERIFY(x_.Viewable(about));

  // Closed by a real click on its OK button, the last window takes the program with it.
  const auto about_on_bus = WaitForShowingWindow(kAboutTitle);
  QVERIFY2(about_on_bus, "the About window is not on the accessibility bus");
  const auto ok = Button(*about_on_bus, "Ok");
  QVERIFY2(ok, "the About window's OK button is not on the accessibility bus");
  QVERIFY(Click(*ok));
  QVERIFY2(ProgramEnds(), "the program did not end well after its last window closed");
}

// Ctrl+C, then Copy on the display's context menu, each read back by another program from the
// clipboard, which the calculator keeps serving while it runs. The first number is wider than the
// display, which shows only its newest digits: the whole number is copied.
void X11SessionTest::copyGivesOtherProgramsTheDisplayedNumber() {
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
             for (const WindowId window : x_.ViewableWindowsOf(ProgramId())) {
               if (window != main) menu = window;
             }
             return menu != 0;
           }),
           "a right click on the display opened no menu");
  QVERIFY(ClickAt(x_.ClientRect(menu).center()));
  QVERIFY2(clipboard_holds("15"), qPrintable("after Copy the clipboard holds " + pasted));
  QVERIFY(ProgramRunning());
}

// The box over the main window that a division by zero opens: a dialog of the main window, modal,
// with no taskbar entry of its own wherever the window manager lets a program ask for that; it
// keeps the keyboard, and Enter closes it. Each division opens it afresh, and each time it is the
// same.
void X11SessionTest::divideByZeroBoxStandsModalOverTheMainWindowOffTheTaskbar() {
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  for (int round = 1; round <= 2; ++round) {
    for (const QString key : {"Five", "Divide", "Zero", "Equals"}) {
      const auto button = Button(*frame, key);
      QVERIFY2(button, qPrintable("no key named " + key));
      QVERIFY(Click(*button));
    }
    const WindowId box = WaitForWindow(kBoxTitle);
    QVERIFY2(box != 0, qPrintable(QString("round %1: 5 / 0 = opened no box").arg(round)));
    QStringList state;
    const bool off_taskbar = WaitUntil([&] {
      state = x_.WindowState(box);
      return state.contains(kSkipTaskbar) && state.contains("_NET_WM_STATE_MODAL");
    });
    QVERIFY2(off_taskbar,
             qPrintable(QString("round %1: the box's state: %2").arg(round).arg(state.join(' '))));
    QCOMPARE(TransientFor(box), main);
    QVERIFY(!x_.WindowState(main).contains(kSkipTaskbar));
    QVERIFY2(WaitUntil([&] { return x_.HasInputFocus(box) || !ProgramRunning(); }),
             qPrintable(QString("round %1: the box did not take the keyboard").arg(round)));
    QVERIFY(Xdotool({"key", "--clearmodifiers", "Return"}));
    QVERIFY2(WaitUntil([&] { return !x_.Viewable(box) || !ProgramRunning(); }),
             qPrintable(QString("round %1: Enter left the box open").arg(round)));
    QVERIFY(ProgramRunning());
    QVERIFY(x_.Viewable(main));
  }
}

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::X11SessionTest)
#include "x11_session_test.moc"
