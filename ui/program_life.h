// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's start.
//
// The splash window opens, and nothing else. From its first activation or first exposure,
// whichever comes first (a window manager may never activate a splash window), it stays up for
// two seconds on a monotonic clock; then it closes and the main window opens, once. The pause is
// a precise timer, so window events go on being dispatched without the program spinning. Should
// the splash be neither activated nor exposed within a second of being shown (a window fully
// covered from the start, or one never mapped), the pause starts then, so the program can never
// hang on the splash.
//
// The program's end is Qt's own rule: the event loop ends when the last window with
// WA_QuitOnClose closes and nothing holds the loop open. The main window counts; the About window
// holds the loop open from the moment it is asked for until it is gone, since Qt does not count a
// window that stands over another as its transient (as About does over the main window on X11).
// The splash (Qt::SplashScreen) does not count, so its closing in the hand-over ends nothing, and
// neither does the divide-by-zero box, which stands over the main window as its child. Exit with
// the About window open therefore leaves the program running until that window closes.

#ifndef QUIVOLEX_UI_PROGRAM_LIFE_H_
#define QUIVOLEX_UI_PROGRAM_LIFE_H_

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace quivolex {

class MainWindow;
class SplashWindow;

class ProgramLife : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kSplashPause{2000};
  static constexpr std::chrono::milliseconds kSplashBackstop{1000};

  // `pause` is how long the splash stands once presented.
  explicit ProgramLife(std::chrono::milliseconds pause = kSplashPause);
  ~ProgramLife() override;

  // Opens the splash window. Call once, with the event loop about to run.
  void Start();

  // The splash window until the pause is over, and the main window once it has opened (each
  // null when not open).
  SplashWindow* Splash() const;
  MainWindow* Main() const;

 signals:
  // The splash was presented and its pause has begun; emitted once.
  void PauseBegan();

 private:
  void WireEvents();
  void OnSplashPresented();
  void OnBackstop();
  void OnPauseTimer();
  void HandOver();

  const std::chrono::milliseconds pause_;
  QPointer<SplashWindow> splash_;
  QPointer<MainWindow> main_window_;
  QTimer pause_timer_;
  QTimer backstop_timer_;
  QElapsedTimer pause_clock_;
  bool pause_begun_ = false;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PROGRAM_LIFE_H_
