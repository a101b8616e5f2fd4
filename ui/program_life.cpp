// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/program_life.h"

#include "ui/main_window.h"
#include "ui/splash_window.h"

namespace quivolex {

ProgramLife::ProgramLife(std::chrono::milliseconds pause) : pause_(pause) {
  pause_timer_.setSingleShot(true);
  pause_timer_.setTimerType(Qt::PreciseTimer);
  backstop_timer_.setSingleShot(true);
  backstop_timer_.setInterval(kSplashBackstop);
  WireEvents();
}

ProgramLife::~ProgramLife() { delete splash_; }

SplashWindow* ProgramLife::Splash() const { return splash_; }

MainWindow* ProgramLife::Main() const { return main_window_; }

void ProgramLife::WireEvents() {
  connect(&pause_timer_, &QTimer::timeout, this, &ProgramLife::OnPauseTimer);
  connect(&backstop_timer_, &QTimer::timeout, this, &ProgramLife::OnBackstop);
}

void ProgramLife::Start() {
  splash_ = new SplashWindow();
  connect(splash_, &SplashWindow::Presented, this, &ProgramLife::OnSplashPresented);
  backstop_timer_.start();
  splash_->ShowSplash();
}

void ProgramLife::OnSplashPresented() {
  if (pause_begun_) return;
  pause_begun_ = true;
  backstop_timer_.stop();
  pause_clock_.start();
  pause_timer_.start(pause_);
  emit PauseBegan();
}

void ProgramLife::OnBackstop() { OnSplashPresented(); }

void ProgramLife::OnPauseTimer() {
  // Even a precise timer may fire a little early: go by the clock.
  const auto elapsed = std::chrono::nanoseconds(pause_clock_.nsecsElapsed());
  if (elapsed < pause_) {
    pause_timer_.start(std::chrono::ceil<std::chrono::milliseconds>(pause_ - elapsed));
    return;
  }
  HandOver();
}

void ProgramLife::HandOver() {
  if (splash_) {
    splash_->close();
    splash_->deleteLater();
  }
  if (!main_window_) main_window_ = new MainWindow();
  main_window_->ShowCalculator();
}

}  // namespace quivolex
