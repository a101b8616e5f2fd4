// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The About window, frmAbout: the program's title and version beside a picture, two contact
// lines, a framed box with two lines of text and a legal warning, with an OK button. It is a
// top-level window of its own, not modal and without a taskbar entry, so it stays open when the
// main window closes; it is destroyed when it closes.

#ifndef QUIVOLEX_UI_ABOUT_WINDOW_H_
#define QUIVOLEX_UI_ABOUT_WINDOW_H_

#include <QDialog>
#include <QEventLoopLocker>
#include <QMargins>
#include <memory>

class QLabel;
class QPushButton;

namespace quivolex {

class NativeWindow;

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow();

  // Loads the window and shows it without waiting for it to close. The window appears once the
  // window manager has told the frame it puts around it, already centred on the screen with that
  // frame; meanwhile the event loop runs on.
  void ShowAbout();
  // Brings the open window to the front where it stands, restoring it if it was minimised.
  void BringToFront();

 private:
  void BuildControls();
  void WireEvents();
  void OnFrameKnown(QMargins frame);
  void CentreOnScreen(QMargins frame);
  void OnOkClick();

  NativeWindow* native_;
  QLabel* me_ = nullptr;
  QPushButton* cmd_ok_ = nullptr;
  bool awaiting_frame_ = false;
  // Held from the moment About is asked for until the window is gone: the program does not end
  // while it waits to show, though no other window of it may be open any more (Exit chosen right
  // after About), nor while it is open. Qt would not count it among the program's own windows
  // once it stands over the main window as its transient (on X11), so its life is held here.
  std::unique_ptr<QEventLoopLocker> keeps_program_running_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_ABOUT_WINDOW_H_
