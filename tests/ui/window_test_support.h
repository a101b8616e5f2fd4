// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Helpers shared by the window tests: finding controls by name and array index, the room a
// label's text needs, pressing keys the way a user does, answering a modal box from inside its
// event loop, and closing every window between test functions.

#ifndef QUIVOLEX_TESTS_UI_WINDOW_TEST_SUPPORT_H_
#define QUIVOLEX_TESTS_UI_WINDOW_TEST_SUPPORT_H_

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#include "ui/controls.h"

namespace quivolex::test {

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
    if (window->objectName() == QLatin1String("Calculator") ||
        window->objectName() == QLatin1String("frmAbout") ||
        window->objectName() == QLatin1String("Form1")) {
      program_windows.append(window);
    }
  }
  for (const QPointer<QWidget>& window : program_windows) delete window.data();
}

}  // namespace quivolex::test

#endif  // QUIVOLEX_TESTS_UI_WINDOW_TEST_SUPPORT_H_
