// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's start and end.
//
// Start: the splash window opens, and nothing else. From its first activation or first
// exposure, whichever comes first (a window manager may never activate a splash window), it
// stays up for two seconds on a monotonic clock; then it closes and the main window opens, once.
// The pause is a precise timer, so window events go on being dispatched without the program
// spinning. Should the splash be neither activated nor exposed within a second of being shown
// (a window fully covered from the start, or one never mapped), the pause starts then, so the
// program can never hang on the splash.
//
// End: the program ends when, outside any event handling, none of its windows is open. Whenever
// a window hides, a check is posted to the event loop, so it runs after the current handler has
// finished: it finds the main window open when the splash has just handed over, and the About
// window open when Exit closed only the main window.

#ifndef QUIVOLEX_UI_PROGRAM_LIFE_H_
#define QUIVOLEX_UI_PROGRAM_LIFE_H_

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace quivolex {

class MainWindow;
class SplashWindow;

class ProgramLife : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kSplashPause{2000};
  static constexpr std::chrono::milliseconds kSplashBackstop{1000};

  // `end_program` is called once the program is to end; by default it leaves the event loop.
  explicit ProgramLife(std::function<void()> end_program = DefaultEndProgram);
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void DefaultEndProgram();

  void WireEvents();
  void OnSplashPresented();
  void OnBackstop();
  void OnPauseTimer();
  void HandOver();
  void PostEndCheck();
  void OnEndCheck();

  std::function<void()> end_program_;
  QPointer<SplashWindow> splash_;
  QPointer<MainWindow> main_window_;
  QTimer pause_timer_;
  QTimer backstop_timer_;
  QElapsedTimer pause_clock_;
  bool starting_ = false;
  bool pause_begun_ = false;
  bool end_check_posted_ = false;
  bool ended_ = false;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PROGRAM_LIFE_H_
