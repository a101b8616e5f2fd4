// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What every real-display suite shares: the program started afresh for each test, read through
// the X server (when the session has one) and the accessibility bus, and closed after each test as
// its user closes it, after which it must end by itself, well. Every wait is a generous time-out
// on a condition; nothing here measures speed.
#pragma once

#include <QImage>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include "atspi_probe.h"
#include "x11_probe.h"

namespace quivolex {

inline constexpr int kTimeoutMs = 20000;
inline constexpr char kProgramName[] = "quivolex-calculator";
inline constexpr char kMainTitle[] = "QUIVOLEX Calculator";
inline constexpr char kAboutTitle[] = "QUIVOLEX Calculator v1.3";
inline constexpr char kBoxTitle[] = "Calculator";
inline constexpr char kSkipTaskbar[] = "_NET_WM_STATE_SKIP_TASKBAR";

// Places in pixels, at 15 twips a pixel: the splash window (its client area of 280 x 144 at
// (259, 230) inside the two-pixel frame it draws itself), and the main window's client area,
// which the menu bar stands above.
inline const QRect kSplashWindow(257, 228, 284, 148);
inline const QRect kMainClient(204, 210, 430, 210);
inline const QSize kAboutClient(420, 285);
// The display's background.
inline const QColor kReadoutColour(192, 255, 255);

// Polls `condition` until it holds; false when it did not within the time-out.
bool WaitUntil(const std::function<bool()>& condition, int timeout_ms = kTimeoutMs);
QString Describe(const QRect& rect);
// The smallest rectangle holding every pixel of this colour on the screen; empty when none is.
QRect ColourBox(const QImage& screen, const QColor& colour);
// The colour's box on the screens `look` takes, once two looks in a row show it the same; empty on
// a time-out.
QRect SettledColourBox(const std::function<QImage()>& look, const QColor& colour);
// Where `picture` appears in `screen`, pixel for pixel: its top-left corner; nothing when it does
// not.
std::optional<QPoint> FindPicture(const QImage& screen, const QImage& picture,
                                  const QRect& unlooked = {});
// The processor time the process `id` has used, in clock ticks; nothing when it cannot be read.
std::optional<qint64> ProcessorTicks(qint64 id);
// The rows of key clicks and what the display shows after each, for every session.
void AddKeyRows();

class ProgramFixture : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

 protected:
  bool ProgramRunning() const { return program_.state() != QProcess::NotRunning; }
  qint64 ProgramId() const { return program_.processId(); }
  // Starts the program afresh; false when it could not be started.
  bool StartProgram();
  // Closes the program's windows as its user would until it ends; false on a time-out.
  bool CloseProgram();
  // Whether the program ends within the time-out, and then well.
  bool ProgramEnds();
  bool EndedWell() const {
    return program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0;
  }
  // Everything the program has written so far (messages are built eagerly, so nothing is lost to
  // a message that was not shown), less what Qt 6.8's accessibility bridge writes when a test
  // asks the bus about a window the program has just closed: the request is the test's, not the
  // program's.
  QString ProgramOutput();
  QString StartError() const { return program_.errorString(); }

  // The X server's windows.
  // The program's viewable window with this title, once it is there; 0 on a time-out or when the
  // program has ended.
  WindowId WaitForWindow(const QString& title);
  // The program's first viewable window; 0 on a time-out or when the program has ended.
  WindowId WaitForFirstWindow();
  QRect OuterRect(WindowId window);
  // The client area, or the outer rectangle (frame included), once it has stayed the same over
  // two looks a moment apart.
  QRect SettledClientRect(WindowId window);
  QRect SettledOuterRect(WindowId window);
  // The centring check: whether `outer` stands in the middle of the screen (the X server's, or
  // one of this size), to a pixel each way; `where` describes its margins.
  bool Centred(const QRect& outer, QString* where, QSize screen = {});
  // The placement check of the main window: waits until its client area stands at `client` (in
  // device pixels), with the menu bar above it, so that only its top is higher; `where` describes
  // where it stands.
  bool MainWindowStandsAt(WindowId main, const QRect& client, QString* where);
  // The About window opened by Ctrl+A on the main window, once it shows, or once its frame and
  // place have settled too; 0 when none opened.
  WindowId OpenAbout(WindowId main);
  WindowId OpenSettledAbout(WindowId main);

  // Input through the X server: the session's own, or under a compositor that runs as a window on
  // a private X server (tools/with-compositor.sh), that server, where input reaches the compositor
  // as a user's does.
  bool Xdotool(const QStringList& arguments);
  bool Activate(WindowId window);
  bool PressKeys(WindowId window, const QString& keys);
  // Clicking: a real click of this mouse button at a point of the screen, or in the middle of an
  // accessible control, as a hand makes it: the pointer comes to the point and rests, moves on by
  // a pixel, and the button is held down a moment.
  bool ClickAt(const QPoint& point, const QString& button = "1");
  bool Click(const AccessibleNode& control, const QString& button = "1");
  // Clicks the keys with these spoken names, one after the other, each once it is on the bus;
  // then waits for the display to show `display`.
  bool ClickKeys(const AccessibleNode& frame, const QStringList& names, const QString& display);

  // The accessibility bus.
  // The program's window with this title once it shows it; nothing on a time-out or when the
  // program has ended.
  std::optional<AccessibleNode> WaitForShowingWindow(const QString& title);
  // The control below the window that describes itself as the display, once it is there.
  std::optional<AccessibleNode> DisplayOnBus(const AccessibleNode& frame);
  // The display's whole text, which it speaks as its name.
  std::optional<QString> DisplayText(const AccessibleNode& frame);
  // Waits for the display to show `text`; `shown` is what it last showed.
  bool DisplayShows(const AccessibleNode& frame, const QString& text, QString* shown = nullptr);
  // The push button with this name below `below`, once it is there.
  std::optional<AccessibleNode> Button(const AccessibleNode& below, const QString& name);
  // The program's own process on the accessibility bus (its application node), if it is there.
  std::optional<AccessibleNode> ProgramOnBus();
  // The program's windows on the accessibility bus that it shows, by title.
  QStringList ShowingWindowTitles();
  // Presses the control with this role and name below the window through its accessible action.
  bool Press(const AccessibleNode& window, const QString& role, const QString& name);

  X11Probe x_;
  AtspiProbe atspi_;

 private:
  QRect Settled(const std::function<QRect()>& rect);

  QString program_path_;
  QTemporaryDir runtime_dir_;
  QProcess program_;
  QString output_;
};

}  // namespace quivolex
