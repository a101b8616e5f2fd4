// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The main window, Calculator: a display line above a keypad of nineteen keys, and a menu bar
// with About and Exit.
//
// Who owns what: the window owns its controls (through Qt's parent chain) and one
// CalculatorEngine, made with the window (loading resets it) and destroyed with it; the window is
// destroyed when it closes. The About window is not owned: it is a top-level window of its own,
// which the window only remembers while it is open, so it outlives an Exit.
//
// How one click reaches the display: the click on, say, the "+" key (member 1 of the Operator
// array, a button group whose ids are the members' indexes) reaches OnOperatorClick(1), which
// reads that key's caption and calls PressOperator("+"). When the engine returns, ShowDisplay()
// copies its DisplayText into Readout and announces it to screen readers. If the engine refuses a
// division by zero it calls ShowMessage in the middle of the operation; the modal box then stands
// over the unchanged display until it is closed.
// The window holds no arithmetic of its own.
//
// Copy (Ctrl+C, or the one item of the display's context menu) puts the number the display shows
// on the clipboard as text, as CopiedText writes it.

#ifndef QUIVOLEX_UI_MAIN_WINDOW_H_
#define QUIVOLEX_UI_MAIN_WINDOW_H_

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QFrame;
class QWindow;

namespace quivolex {

class AboutWindow;
class CalculatorEngine;
class DisplayLabel;
class KeyButton;
class NativeWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  // Loads the window (resets the engine, shows the display and the decimal key) and shows it
  // without waiting. The window appears once the window manager has told the frame it puts
  // around it, with its client area at its laid-out place, or, on a screen too small for that,
  // moved just enough for the window and its frame to fit; meanwhile the event loop runs on.
  // Opening it again only brings it forward.
  void ShowCalculator();

  // The engine's message service: a warning box with one OK button, modal to the whole program.
  void ShowMessage(const std::string& text, const std::string& title);

 private:
  void BuildClientArea();
  void BuildMenus();
  void WireEvents();
  void Load();
  void FixSize();
  void OnFrameKnown(QMargins frame);
  void PlaceOnScreen(QMargins frame);
  int MenuBarHeight() const;

  void OnNumberClick(int index);
  void OnOperatorClick(int index);
  void OnDecimalClick();
  void OnPercentClick();
  void OnCancelEntryClick();
  void OnCancelClick();
  void OnAboutChosen();
  void OnExitChosen();
  void OnCopyChosen();
  void OnFocusWindowChanged(QWindow* focus);

  void ShowDisplay();
  void ShowDecimalSeparator();

  std::unique_ptr<CalculatorEngine> engine_;

  QFrame* frame1_ = nullptr;
  DisplayLabel* readout_ = nullptr;
  NativeWindow* native_;
  QButtonGroup* number_ = nullptr;
  QButtonGroup* operator_ = nullptr;
  KeyButton* decimal_ = nullptr;
  KeyButton* percent_ = nullptr;
  KeyButton* cancel_ = nullptr;
  KeyButton* cancel_entry_ = nullptr;

  QAction* about1_ = nullptr;
  QAction* exit_ = nullptr;
  QAction* about_ = nullptr;
  QAction* copy_ = nullptr;

  QPointer<AboutWindow> about_window_;
  bool loaded_ = false;
  bool awaiting_frame_ = false;
  // The text the last copy put on the clipboard, and until when it may be put there again.
  QString copied_;
  QDeadlineTimer copy_again_until_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_MAIN_WINDOW_H_
