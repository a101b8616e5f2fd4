// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The main window as assistive technologies meet it: the keys' press action (on any platform), the
// announcement a screen reader hears when the display changes (where accessibility is active: on a
// display with a D-Bus session and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), and the screen reader
// bridge kept on for a screen reader that starts later. What Orca really speaks is tested in
// tests/orca.

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

using test::ClickKeys;
using test::FindControl;
using test::KeyCaptioned;

// The texts announced to screen readers, and the interfaces they came from.
struct Announcements {
  QStringList texts;
  QList<QAccessibleInterface*> sources;
};
Announcements* recorded = nullptr;

constexpr char kAccessibilityOff[] =
    "accessibility is off: run on a display, with the accessibility bus running and "
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1";

// The user's switch that keeps Qt's screen reader bridge on.
constexpr char kAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt's own announcement, sent as the display's.
QString AnnouncedText(QAccessibleEvent* event) {
  return event->type() == QAccessible::Announcement
             ? static_cast<QAccessibleAnnouncementEvent*>(event)->message()
             : QString();
}
QAccessibleInterface* Announcer(QAccessibleInterface* display) { return display; }
#else
// A notification shown, named with the announced text: the display's one child.
QString AnnouncedText(QAccessibleEvent* event) {
  QAccessibleInterface* source = event->accessibleInterface();
  return event->type() == QAccessible::ObjectShow && source != nullptr &&
                 source->role() == QAccessible::Notification
             ? source->text(QAccessible::Name)
             : QString();
}
QAccessibleInterface* Announcer(QAccessibleInterface* display) {
  return display->childCount() == 1 && display->indexOfChild(display->child(0)) == 0 &&
                 display->child(0)->parent() == display
             ? display->child(0)
             : nullptr;
}
#endif

// Sets the environment variable, or unsets it for a null value.
void SetOrUnset(const char* name, const QByteArray& value) {
  if (value.isNull()) {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

void RecordAnnouncement(QAccessibleEvent* event) {
  const QString text = AnnouncedText(event);
  if (recorded == nullptr || text.isNull()) return;
  recorded->texts << text;
  recorded->sources << event->accessibleInterface();
}

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  QPointer<MainWindow> window_;
  Announcements announcements_;

  DisplayLabel* Readout() const { return FindControl<DisplayLabel>(window_.data(), "Readout"); }

  // The platform's screen reader bridge turns accessibility on once it has reached the
  // accessibility bus.
  static bool AccessibilityTurnsOn() {
    return QTest::qWaitFor([] { return QAccessible::isActive(); });
  }

  // Presses the key with this caption through its press action, as a screen reader does; false
  // when there is no such key or it offers no press.
  bool Press(const QString& caption) const {
    QAccessibleInterface* key =
        QAccessible::queryAccessibleInterface(KeyCaptioned(window_, caption));
    if (key == nullptr || key->actionInterface() == nullptr ||
        !key->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction())) {
      return false;
    }
    key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
  }

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    // Events go to the handler, and no longer to the platform's screen reader bridge.
    QAccessible::installUpdateHandler(&RecordAnnouncement);
  }

  void init() {
    announcements_ = {};
    recorded = &announcements_;
    window_ = test::OpenCalculator();
    QVERIFY(window_);
  }

  void cleanup() {
    recorded = nullptr;
    test::CloseAllWindows();
  }

  // A screen reader's or a switch device's press is a click, however soon the next one comes.
  void pressActionCountsEveryPress_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");
    QTest::newRow("the same digit twice") << QStringList{"1", "1"} << "11.";
    QTest::newRow("a sum") << QStringList{"7", "+", "5", "="} << "12";
    QTest::newRow("the decimal separator") << QStringList{"2", ".", "5"} << "2.5";
  }
  void pressActionCountsEveryPress() {
    QFETCH(QStringList, keys);
    QFETCH(QString, display);
    for (const QString& caption : keys) QVERIFY2(Press(caption), qPrintable(caption));
    QTRY_COMPARE(Readout()->DisplayText(), display);
  }

  // The press answers the screen reader at once, before the key has done its work, so that the
  // screen reader can read the divide-by-zero warning that "=" then opens.
  void pressActionReturnsBeforeTheWarning() {
    for (const char* caption : {"5", "/", "0"}) QVERIFY2(Press(caption), caption);
    QTRY_COMPARE(Readout()->DisplayText(), QStringLiteral("0."));

    bool answered = false;
    QString warning;
    test::AnswerNextModal([&](QWidget* modal) {
      answered = true;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) warning = box->text();
    });
    QVERIFY(Press("="));
    QVERIFY2(!answered, "the press waited for the warning to be answered");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QTRY_VERIFY(answered);
    QCOMPARE(warning, QStringLiteral("Can't divide by zero"));
    QTRY_COMPARE(Readout()->DisplayText(), QStringLiteral("5."));
  }

  // Presented as before: a push button named as a screen reader speaks it, which can take the
  // focus through its own action too.
  void keysStayPushButtons() {
    QPushButton* zero = KeyCaptioned(window_, "0");
    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(zero);
    QCOMPARE(key->role(), QAccessible::Button);
    QCOMPARE(key->text(QAccessible::Name), QStringLiteral("Zero"));
    QVERIFY(key->state().focusable);
    QVERIFY(!key->state().pressed);
    zero->setDown(true);
    QVERIFY(key->state().pressed);
    zero->setDown(false);

    QPushButton* one = KeyCaptioned(window_, "1");
    QAccessible::queryAccessibleInterface(one)->actionInterface()->doAction(
        QAccessibleActionInterface::setFocusAction());
    QVERIFY(one->hasFocus());
    QCOMPARE(Readout()->DisplayText(), QStringLiteral("0."));
  }

  // Every key announces the display's text once, changed or not, the whole number even where the
  // display shows it cut; the display never announces while it is not on screen.
  void displayAnnouncesEveryKeyOnce_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<bool>("cut");
    QTest::newRow("digits") << QStringList{"1", "2"} << QStringList{"1.", "12."} << false;
    QTest::newRow("an operator that leaves the display as it is")
        << QStringList{"1", "2", "+"} << QStringList{"1.", "12.", "12."} << false;
    QTest::newRow("a result") << QStringList{"4", "X", "3", "="}
                              << QStringList{"4.", "4.", "3.", "12"} << false;
    QStringList ones;
    for (int count = 1; count <= 40; ++count) ones << QString(count, QLatin1Char('1')) + ".";
    QTest::newRow("a number longer than the display") << QStringList(40, "1") << ones << true;
  }
  void displayAnnouncesEveryKeyOnce() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, spoken);
    QFETCH(bool, cut);
    QVERIFY2(AccessibilityTurnsOn(), kAccessibilityOff);
    QVERIFY(announcements_.texts.isEmpty());
    ClickKeys(window_, keys);
    QCOMPARE(Readout()->text() != Readout()->DisplayText(), cut);
    QCOMPARE(announcements_.texts, spoken);

    // Every announcement comes from the display, whose own name is the whole text too.
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Readout());
    QCOMPARE(readout->role(), QAccessible::StatusBar);
    QVERIFY(Announcer(readout) != nullptr);
    for (QAccessibleInterface* source : announcements_.sources)
      QCOMPARE(source, Announcer(readout));
    QCOMPARE(readout->text(QAccessible::Name), spoken.last());
  }

  void hiddenDisplayAnnouncesNothing() {
    QVERIFY2(AccessibilityTurnsOn(), kAccessibilityOff);
    AnnounceDisplayText(Readout());
    QCOMPARE(announcements_.texts, QStringList{"0."});
    window_->hide();
    Readout()->SetDisplayText(QStringLiteral("5."));
    AnnounceDisplayText(Readout());
    QCOMPARE(announcements_.texts, QStringList{"0."});
  }

  // Where the bridge would not notice a screen reader that starts later, it is kept on, unless
  // the user chose otherwise.
  void bridgeKeptOnUnlessTheUserChose_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray kept_on = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QByteArray() : "1";
    QTest::newRow("unset") << QByteArray() << kept_on;
    QTest::newRow("the user's 0") << QByteArray("0") << QByteArray("0");
    QTest::newRow("the user's empty value") << QByteArray("") << QByteArray("");
  }
  void bridgeKeptOnUnlessTheUserChose() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const auto restore =
        qScopeGuard([was_set = qEnvironmentVariableIsSet(kAlwaysOn), was = qgetenv(kAlwaysOn)] {
          SetOrUnset(kAlwaysOn, was_set ? was : QByteArray());
        });
    SetOrUnset(kAlwaysOn, before);
    KeepScreenReaderBridgeOn();
    QCOMPARE(qEnvironmentVariableIsSet(kAlwaysOn), !after.isNull());
    QCOMPARE(qgetenv(kAlwaysOn), after);
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::AccessibilityTest)
#include "accessibility_test.moc"
