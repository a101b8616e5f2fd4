// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Opens and closes the About window many times from the running calculator, as a user does with
// File > About and Esc, and prints the resident size before the first opening, after the first
// closing and after the last one:
//
//   about_cycles [CYCLES]        (1000 unless given)
//
// It runs on whatever platform Qt is given (QT_QPA_PLATFORM): on X11 each opening waits for the
// window manager's frame, as in the program.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ui/main_window.h"
#include "ui/program_settings.h"

namespace {

// VmRSS of /proc/self/status, in KiB.
long ResidentKib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  QTextStream lines(&status);
  for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
    if (line.startsWith(QLatin1String("VmRSS:")))
      return line.split(' ', Qt::SkipEmptyParts)[1].toLong();
  }
  return -1;
}

QWidget* OpenAboutWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("frmAbout") && window->isVisible()) return window;
  }
  return nullptr;
}

// Works the calculator from inside the program's own event loop: File > About, and once the
// window is open, Esc on its focused control; once it is gone, the next opening.
class Driver : public QObject {
 public:
  Driver(QAction* about, int cycles) : about_(about), cycles_(cycles) {
    connect(&poll_, &QTimer::timeout, this, &Driver::Step);
    poll_.start(1);
    clock_.start();
  }

  int status() const { return status_; }

 private:
  void Step() {
    if (clock_.elapsed() > 10000) return Finish(1, "an opening or closing took over 10 s");
    if (settling_) {
      if (clock_.elapsed() < 500) return;
      settling_ = false;
      before_ = ResidentKib();
      return Open();
    }
    if (window_.isNull() && !opened_) {
      window_ = OpenAboutWindow();
      if (window_.isNull()) return;
      opened_ = true;
      QWidget* focus = window_->focusWidget() ? window_->focusWidget() : window_.data();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(focus, &press);
      QApplication::sendEvent(focus, &release);
      return;
    }
    if (!window_.isNull()) return;
    // Closed and destroyed.
    if (++done_ == 1) after_first_ = ResidentKib();
    if (done_ == cycles_) return Finish(0, nullptr);
    Open();
  }

  void Open() {
    opened_ = false;
    clock_.restart();
    about_->trigger();
  }

  void Finish(int status, const char* failure) {
    poll_.stop();
    status_ = status;
    if (failure != nullptr) {
      std::fprintf(stderr, "about_cycles: opening %d: %s\n", done_ + 1, failure);
    } else {
      const long after_last = ResidentKib();
      std::printf("platform %s, %d openings and closings of the About window\n",
                  qPrintable(QGuiApplication::platformName()), cycles_);
      std::printf("resident before the first: %ld KiB\n", before_);
      std::printf("resident after the first:  %ld KiB\n", after_first_);
      std::printf(
          "resident after the last:   %ld KiB (%+ld from before the first, %+ld from after it)\n",
          after_last, after_last - before_, after_last - after_first_);
    }
    QApplication::quit();
  }

  QAction* about_;
  const int cycles_;
  QTimer poll_;
  QElapsedTimer clock_;
  QPointer<QWidget> window_;
  bool settling_ = true;
  bool opened_ = false;
  int done_ = 0;
  long before_ = 0;
  long after_first_ = 0;
  int status_ = 1;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  quivolex::InstallProgramSettings();
  const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;

  // Closed and destroyed when the program quits, like every window.
  QPointer<quivolex::MainWindow> calculator = new quivolex::MainWindow();
  calculator->ShowCalculator();
  QAction* about = calculator->findChild<QAction*>(QStringLiteral("about1"));
  if (about == nullptr) return 1;
  Driver driver(about, cycles);
  QApplication::exec();
  return driver.status();
}
