// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The message box the engine's refusals open over the main window: a text, a title, the
// exclamation icon and one OK button, modal for the whole program while it is open. It keeps its
// fixed size, leaves its title the room a title bar needs to show it whole, and draws its button
// in a right-to-left language as in a left-to-right one, mirrored. It has no taskbar entry of its
// own wherever the window manager lets a program ask for that, and while it is open it takes the
// keyboard back from any window of the program that it blocks.

#ifndef QUIVOLEX_UI_MESSAGE_BOX_H_
#define QUIVOLEX_UI_MESSAGE_BOX_H_

#include <QMessageBox>
#include <QString>

class QShowEvent;
class QWidget;
class QWindow;

namespace quivolex {

class NativeWindow;

class MessageBox : public QMessageBox {
  Q_OBJECT

 public:
  // The box, not shown yet, over `owner`; exec() shows it and returns once it is closed.
  MessageBox(const QString& title, const QString& text, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void KeepTitleWhole();
  void CentreButtonLabels();
  void KeepKeyboard();
  void OnFocusWindowChanged(QWindow* focus);

  NativeWindow* native_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_MESSAGE_BOX_H_
