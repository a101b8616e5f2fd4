// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/program_life.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

#include "ui/main_window.h"
#include "ui/splash_window.h"

namespace quivolex {
namespace {

// Windows the user sees as the program's: not menus, tool tips and the like.
bool IsOpenProgramWindow(const QWidget* widget) {
  if (!widget->isWindow() || !widget->isVisible()) return false;
  switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

}  // namespace

ProgramLife::ProgramLife(std::function<void()> end_program) : end_program_(std::move(end_program)) {
  // The rule below replaces Qt's, which would not count the About window and would end the
  // program in the moment between the splash closing and the main window opening.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  pause_timer_.setSingleShot(true);
  pause_timer_.setTimerType(Qt::PreciseTimer);
  backstop_timer_.setSingleShot(true);
  backstop_timer_.setInterval(kSplashBackstop);
  qApp->installEventFilter(this);
  WireEvents();
}

ProgramLife::~ProgramLife() {
  qApp->removeEventFilter(this);
  delete splash_;
}

SplashWindow* ProgramLife::Splash() const { return splash_; }

MainWindow* ProgramLife::Main() const { return main_window_; }

void ProgramLife::DefaultEndProgram() { QCoreApplication::exit(0); }

void ProgramLife::WireEvents() {
  connect(&pause_timer_, &QTimer::timeout, this, &ProgramLife::OnPauseTimer);
  connect(&backstop_timer_, &QTimer::timeout, this, &ProgramLife::OnBackstop);
}

void ProgramLife::Start() {
  starting_ = true;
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
  pause_timer_.start(kSplashPause);
  emit PauseBegan();
}

void ProgramLife::OnBackstop() { OnSplashPresented(); }

void ProgramLife::OnPauseTimer() {
  // Even a precise timer may fire a little early: go by the clock.
  const auto elapsed = std::chrono::nanoseconds(pause_clock_.nsecsElapsed());
  if (elapsed < kSplashPause) {
    pause_timer_.start(std::chrono::ceil<std::chrono::milliseconds>(kSplashPause - elapsed));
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
  starting_ = false;
  PostEndCheck();
}

bool ProgramLife::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    PostEndCheck();
  }
  return QObject::eventFilter(watched, event);
}

void ProgramLife::PostEndCheck() {
  if (end_check_posted_) return;
  end_check_posted_ = true;
  QMetaObject::invokeMethod(this, &ProgramLife::OnEndCheck, Qt::QueuedConnection);
}

void ProgramLife::OnEndCheck() {
  end_check_posted_ = false;
  if (starting_ || ended_) return;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (IsOpenProgramWindow(window)) return;
  }
  ended_ = true;
  end_program_();
}

}  // namespace quivolex
