// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include "ui/controls.h"

namespace quivolex {
namespace {

// The display as a status region: its name and value are the whole text, even when the label
// shows it cut.
class DisplayAccessible : public QAccessibleWidget {
 public:
  explicit DisplayAccessible(DisplayLabel* display)
      : QAccessibleWidget(display, QAccessible::StatusBar) {}

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
      case QAccessible::Value:
        return Display()->DisplayText();
      case QAccessible::Description:
        //: The calculator's display line, a noun: what a screen reader says the number is shown in.
        return DisplayLabel::tr("Display");
      default:
        return QAccessibleWidget::text(kind);
    }
  }

 protected:
  const DisplayLabel* Display() const { return static_cast<const DisplayLabel*>(widget()); }
};

// How the display's new text reaches a screen reader, and whether the bridge needs keeping on:
// what Qt 6.8 does itself, and what older releases need done here.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Qt's bridge follows the desktop's accessibility status (org.a11y.Status) while it runs.
constexpr bool kBridgeFollowsAccessibilityStatus = true;

QAccessibleInterface* NewDisplayAccessible(DisplayLabel* display) {
  return new DisplayAccessible(display);
}

// An announcement of the display's text, which the bridge sends as the display's own.
void SendDisplayAnnouncement(DisplayLabel* display) {
  QAccessibleAnnouncementEvent announcement(display, display->DisplayText());
  QAccessible::updateAccessibility(&announcement);
}

#else

// Qt's bridge reads the desktop's accessibility status once, when the application is made.
constexpr bool kBridgeFollowsAccessibilityStatus = false;

// What a screen reader speaks when the display changes: a notification inside the display, named
// with the display's whole text. It stands for no widget of its own, and goes with the display's
// interface (which Qt deletes with the display).
class DisplayNotification : public QAccessibleInterface {
 public:
  explicit DisplayNotification(DisplayLabel* display) : display_(display) {}

  bool isValid() const override { return !display_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return isValid() ? display_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(display_.data());
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return isValid() && kind == QAccessible::Name ? display_->DisplayText() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return isValid() ? parent()->rect() : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !isValid() || !display_->isVisible();
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<DisplayLabel> display_;
};

// The status region with its one child, the notification that announces each new text.
class NotifyingDisplayAccessible : public DisplayAccessible {
 public:
  explicit NotifyingDisplayAccessible(DisplayLabel* display)
      : DisplayAccessible(display),
        notification_(QAccessible::registerAccessibleInterface(new DisplayNotification(display))) {}
  ~NotifyingDisplayAccessible() override { QAccessible::deleteAccessibleInterface(notification_); }

  QAccessibleInterface* Notification() const {
    return QAccessible::accessibleInterface(notification_);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? Notification() : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child == Notification() ? 0 : -1;
  }

 private:
  const QAccessible::Id notification_;
};

QAccessibleInterface* NewDisplayAccessible(DisplayLabel* display) {
  return new NotifyingDisplayAccessible(display);
}

// The notification shown, which a screen reader speaks by its name.
void SendDisplayAnnouncement(DisplayLabel* display) {
  auto* accessible =
      dynamic_cast<NotifyingDisplayAccessible*>(QAccessible::queryAccessibleInterface(display));
  if (accessible == nullptr) return;
  QAccessibleEvent shown(accessible->Notification(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

#endif

// A key as Qt presents a push button, except for the press action. Qt's own press action animates
// the click for 100 ms and drops a second press that comes within them; this one counts every
// press.
class KeyAccessible : public QAccessibleWidget {
 public:
  explicit KeyAccessible(QAbstractButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = Key()->text().remove(QLatin1Char('&'));
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Key()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (Key()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
    } else if (Key()->isEnabled()) {
      // The click is queued, not made here: the screen reader gets its answer only once this
      // returns, and a key can keep the program busy for as long as it likes (the divide-by-zero
      // warning waits for its OK), so a click made here would leave the screen reader unable to
      // read that warning. Queued clicks come in the order of the presses, and one for a key
      // that is destroyed meanwhile is dropped with it.
      QMetaObject::invokeMethod(Key(), &QAbstractButton::click, Qt::QueuedConnection);
    }
  }

 private:
  QAbstractButton* Key() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* ControlAccessibleFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(DisplayLabel::staticMetaObject.className())) {
    if (auto* display = qobject_cast<DisplayLabel*>(object)) return NewDisplayAccessible(display);
  } else if (class_name == QLatin1String(KeyButton::staticMetaObject.className())) {
    if (auto* key = qobject_cast<KeyButton*>(object)) return new KeyAccessible(key);
  }
  return nullptr;
}

}  // namespace

void KeepScreenReaderBridgeOn() {
  constexpr char kAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
  if (kBridgeFollowsAccessibilityStatus || qEnvironmentVariableIsSet(kAlwaysOn)) return;
  qputenv(kAlwaysOn, "1");
}

void InstallControlAccessibility() { QAccessible::installFactory(&ControlAccessibleFactory); }

void AnnounceDisplayText(DisplayLabel* display) {
  if (!QAccessible::isActive() || !display->isVisible()) return;
  SendDisplayAnnouncement(display);
}

}  // namespace quivolex
