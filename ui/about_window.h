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

class QPushButton;

namespace quivolex {

class PictureBox;

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow();

  // Loads the window (centring its outer rectangle on the screen) and shows it without waiting.
  void ShowAbout();
  // Brings the open window to the front where it stands, restoring it if it was minimised.
  void BringToFront();

 private:
  void BuildControls();
  void WireEvents();
  void CentreOnScreen();
  void OnOkClick();

  PictureBox* me_ = nullptr;
  QPushButton* cmd_ok_ = nullptr;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_ABOUT_WINDOW_H_
