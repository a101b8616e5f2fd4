// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Helpers shared by the window tests: opening the calculator, finding windows and controls by name
// and array index, the room a label's text needs, pressing keys the way a user does, a window
// system that changes a window's state, the steps a user takes as the tests' tables name them,
// answering a modal box from inside its event loop, and closing every window between test
// functions.

#ifndef QUIVOLEX_TESTS_UI_WINDOW_TEST_SUPPORT_H_
#define QUIVOLEX_TESTS_UI_WINDOW_TEST_SUPPORT_H_

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "ui/controls.h"
#include "ui/main_window.h"

namespace quivolex::test {

// The object names of the program's three windows.
inline constexpr char kCalculator[] = "Calculator";
inline constexpr char kAbout[] = "frmAbout";
inline constexpr char kSplash[] = "Form1";

// Opens the main window as the program does and waits until it is the active window, as a user
// finds it; null, with the window gone, when it did not become active within `timeout_ms`.
[[nodiscard]] inline MainWindow* OpenCalculator(int timeout_ms = 5000) {
  auto* window = new MainWindow();
  window->ShowCalculator();
  if (QTest::qWaitForWindowActive(window, timeout_ms)) return window;
  delete window;
  return nullptr;
}

// The shown top-level windows called `name`.
inline QList<QWidget*> OpenWindows(const QString& name) {
  QList<QWidget*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) found << window;
  }
  return found;
}

inline QWidget* OpenWindow(const QString& name) {
  const QList<QWidget*> open = OpenWindows(name);
  return open.isEmpty() ? nullptr : open.first();
}

// Counts the times a window is raised (each raise tells the window its stacking changed), which
// no window system shows to an offscreen test.
class RaiseCounter : public QObject {
 public:
  explicit RaiseCounter(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  int Raises() const { return raises_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::ZOrderChange) ++raises_;
    return false;
  }

 private:
  int raises_ = 0;
};

// The control called `name` (with array index `index`, or outside any array for -1) among the
// descendants of `window`.
template <typename Control = QWidget>
Control* FindControl(const QObject* window, const QString& name, int index = -1) {
  for (Control* control : window->findChildren<Control*>(name)) {
    if (ArrayIndex(control) == index) return control;
  }
  return nullptr;
}

// The room a label's text needs at the label's width: wrapped at words where the label wraps,
// else on one line.
inline QRect TextNeeds(const QLabel* label) {
  const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
  return label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1000), flags,
                                           label->text());
}

// The keypad key with this caption.
inline QPushButton* KeyCaptioned(const QWidget* window, const QString& caption) {
  for (QPushButton* key : window->findChildren<QPushButton*>()) {
    if (key->text() == caption) return key;
  }
  return nullptr;
}

// Clicks the keys with these captions, one after the other.
inline void ClickKeys(const QWidget* window, const QStringList& captions) {
  for (const QString& caption : captions) {
    QPushButton* key = KeyCaptioned(window, caption);
    QVERIFY2(key != nullptr, qPrintable(caption));
    QTest::mouseClick(key, Qt::LeftButton);
  }
}

// A click that goes through the window system, as a user's does, so that a modal window can
// block it (a click sent to the widget itself bypasses modality).
inline void ClickThroughWindow(QWidget* control) {
  QWidget* window = control->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    control->mapTo(window, control->rect().center()));
}

// Waits, from inside whatever event loop runs, for a modal widget to become active; hands it to
// `inspect` and then closes it. Gives up after a few seconds, so that a missing box fails the
// test instead of hanging it.
inline void AnswerNextModal(std::function<void(QWidget*)> inspect) {
  auto* timer = new QTimer(qApp);
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(timer, &QTimer::timeout, qApp, [timer, clock, inspect] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && clock->elapsed() < 5000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (modal == nullptr) return;
    inspect(modal);
    if (modal->isVisible()) modal->close();
  });
  timer->start(10);
}

// Runs what a window's state change has set going, round after round: in each, the keeper's undo
// and the platform's report of the state it sets, which may set going the next.
inline void SettleState() {
  for (int round = 0; round < 20; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Plays the window system on the offscreen platform, whose native windows report each state they
// are given as a window manager's change. With `insisted` it puts that state straight back each
// time the window leaves it, as a kiosk compositor does with full screen: the report of the state
// without it never reaches the program. It gives up after `most_put_backs` times, so a keeper that
// fights it ends the test instead of hanging it.
class WindowSystem : public QObject {
 public:
  WindowSystem(QWidget* window, Qt::WindowStates insisted, int most_put_backs = 4)
      : window_(window), insisted_(insisted), most_put_backs_(most_put_backs) {
    qApp->installEventFilter(this);
  }
  ~WindowSystem() override { qApp->removeEventFilter(this); }

  void Ask(Qt::WindowStates state) { window_->windowHandle()->setWindowStates(state); }
  int PutBacks() const { return put_backs_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* native = window_ ? window_->windowHandle() : nullptr;
    if (native == nullptr || watched != native || event->type() != QEvent::WindowStateChange ||
        !event->spontaneous() || !insisted_ || (native->windowStates() & insisted_) ||
        put_backs_ == most_put_backs_) {
      return false;
    }
    ++put_backs_;
    native->setWindowStates(native->windowStates() | insisted_);
    return true;
  }

 private:
  QPointer<QWidget> window_;
  Qt::WindowStates insisted_;
  int most_put_backs_;
  int put_backs_ = 0;
};

// One thing a user does to the program's windows, as the tests' tables name it (made by the
// functions below, done by Take), or a state to wait for before the next step.
struct Step {
  enum class Kind { kPress, kChoose, kClick, kCloseButton, kDivideByZero, kAwaitActive };
  Kind kind = Kind::kPress;
  QString window;     // the object name of the window it is done in
  QString control;    // the control clicked or given the focus first, or the command chosen
  QKeySequence keys;  // pressed one combination after the other, the later ones on the open menu
};
using Steps = QList<Step>;

// `keys` pressed on the window's focused control, or on `control` once it has the focus.
inline Step Press(const QString& window, const QKeySequence& keys, const QString& control = {}) {
  return {Step::Kind::kPress, window, control, keys};
}
// A command of the main window chosen (a QAction's name: "about1", "about", "exit").
inline Step Choose(const QString& command) {
  return {Step::Kind::kChoose, kCalculator, command, {}};
}
inline Step Click(const QString& window, const QString& control) {
  return {Step::Kind::kClick, window, control, {}};
}
// The window system's close request, as the title bar's close button makes it.
inline Step CloseButton(const QString& window) {
  return {Step::Kind::kCloseButton, window, {}, {}};
}
// 5 / 0 = keyed on the main window, and the box that says so answered with OK.
inline Step DivideByZero() { return {Step::Kind::kDivideByZero, kCalculator, {}, {}}; }
// Not a user's step: the window is open and active.
inline Step AwaitActive(const QString& window) {
  return {Step::Kind::kAwaitActive, window, {}, {}};
}

// Whether the state an awaiting step waits for has come; any other step is never waited for.
inline bool Reached(const Step& step) {
  if (step.kind != Step::Kind::kAwaitActive) return true;
  QWidget* window = OpenWindow(step.window);
  return window != nullptr && QApplication::activeWindow() == window;
}

// Does the user's step on the open window it names, or waits for the state an awaiting step names.
inline void Take(const Step& step) {
  if (step.kind == Step::Kind::kAwaitActive) {
    QTRY_VERIFY(Reached(step));
    return;
  }
  QWidget* window = OpenWindow(step.window);
  QVERIFY2(window != nullptr, qPrintable(step.window + " is not open"));
  switch (step.kind) {
    case Step::Kind::kPress:
      if (!step.control.isEmpty()) {
        QWidget* control = FindControl(window, step.control);
        QVERIFY2(control != nullptr, qPrintable(step.control));
        control->setFocus();
        QCOMPARE(window->focusWidget(), control);
      }
      for (int i = 0; i < step.keys.count(); ++i) {
        if (i > 0) QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, step.keys[i].key(), step.keys[i].keyboardModifiers());
      }
      break;
    case Step::Kind::kChoose: {
      auto* command = window->findChild<QAction*>(step.control);
      QVERIFY2(command != nullptr, qPrintable(step.control));
      command->trigger();
      break;
    }
    case Step::Kind::kClick: {
      QWidget* control = FindControl(window, step.control);
      QVERIFY2(control != nullptr, qPrintable(step.control));
      QTest::mouseClick(control, Qt::LeftButton);
      break;
    }
    case Step::Kind::kCloseButton:
      window->windowHandle()->close();
      break;
    case Step::Kind::kDivideByZero:
      AnswerNextModal([](QWidget* box) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
      });
      ClickKeys(window, {"5", "/", "0", "="});
      break;
    case Step::Kind::kAwaitActive:
      break;
  }
}

// Closes and destroys every top-level window, so each test function starts with none.
inline void CloseAllWindows() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->close();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  // Deleting a window deletes its menus, which are top-level widgets of their own: take the
  // program's windows first, and delete each only if it is still there.
  QList<QPointer<QWidget>> program_windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String(kCalculator) ||
        window->objectName() == QLatin1String(kAbout) ||
        window->objectName() == QLatin1String(kSplash)) {
      program_windows.append(window);
    }
  }
  for (const QPointer<QWidget>& window : program_windows) delete window.data();
}

}  // namespace quivolex::test

Q_DECLARE_METATYPE(quivolex::test::Step)

#endif  // QUIVOLEX_TESTS_UI_WINDOW_TEST_SUPPORT_H_
