// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The splash window, Form1: the splash bitmap in a fixed frame without a title bar, shown at
// start for two seconds. It reports the moment it is first on screen; the program's start-up
// (ProgramLife) times the pause from there and closes it.

#ifndef QUIVOLEX_UI_SPLASH_WINDOW_H_
#define QUIVOLEX_UI_SPLASH_WINDOW_H_

#include <QWidget>

namespace quivolex {

class PictureBox;

class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  SplashWindow();

  // Shows the window at its place without waiting, and asks for its activation, which a window
  // manager may never give a splash window by itself.
  void ShowSplash();

 signals:
  // The window was activated or exposed on screen, whichever came first. Emitted once.
  void Presented();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnPresented();

  PictureBox* picture1_ = nullptr;
  bool presented_ = false;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_SPLASH_WINDOW_H_
