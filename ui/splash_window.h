// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The splash window, Form1: the splash bitmap in a fixed frame without a title bar, shown at
// start for two seconds. It reports the moment it is first on screen; the program's start-up
// (ProgramLife) times the pause from there and closes it.
//
// The fixed dialog frame is the window's own (a raised QFrame panel), since the window manager is
// asked to frame the splash with nothing: the window is the client area grown by the frame, and
// the client area (the frame's inside) holds the controls at their laid-out places.

#ifndef QUIVOLEX_UI_SPLASH_WINDOW_H_
#define QUIVOLEX_UI_SPLASH_WINDOW_H_

#include <QFrame>

class QLabel;

namespace quivolex {

class NativeWindow;

class SplashWindow : public QFrame {
  Q_OBJECT

 public:
  SplashWindow();

  // Shows the window at its place without waiting, and asks for its activation, which a window
  // manager may never give a splash window by itself.
  void ShowSplash();

  // The client area inside the frame, the parent of the window's controls.
  QWidget* ClientArea() const { return client_area_; }

 signals:
  // The window was activated or exposed on screen, whichever came first. Emitted once.
  void Presented();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnPresented();

  NativeWindow* native_;
  QWidget* client_area_ = nullptr;
  QLabel* picture1_ = nullptr;
  bool presented_ = false;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_SPLASH_WINDOW_H_
