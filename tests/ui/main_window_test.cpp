// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The main window on the offscreen platform: its layout and style control by control, the wiring
// of each key to the engine, the keyboard, the menus, copying the display and the divide-by-zero
// box.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/exact_double.h"
#include "tests/ui/window_test_support.h"
#include "ui/about_window.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

using test::ClickKeys;
using test::FindControl;

constexpr char kSentinel[] = "on the clipboard before";

// Waits, from inside the event loop of a popup menu that is about to open, for the menu, until the
// platform has made its window the active one, as it does for every window it shows; hands it to
// `inspect`, which chooses an item or closes it. (An activation still under way when the menu
// closes would arrive after it, for a window no longer shown, and take the focus from the main
// window.) Gives up after a few seconds, or when `owner` is destroyed.
void AnswerNextPopup(QObject* owner, std::function<void(QMenu*)> inspect) {
  auto* timer = new QTimer(owner);
  const QDeadlineTimer deadline(10000);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect, deadline] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const bool shown = menu != nullptr && menu->windowHandle() != nullptr &&
                       QGuiApplication::focusWindow() == menu->windowHandle();
    if (!shown && !deadline.hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    if (menu != nullptr) inspect(menu);
  });
  timer->start(10);
}

// A right click through the window system, which is what makes Qt send the context menu event.
// The pointer comes onto the control before it is pressed, as a user's does: Qt 6.11 opens no
// menu for a right press at the very spot of the press that opened the last one with no motion
// between them, which only synthesized events can give (the release of a real click that opens a
// menu goes to the menu, and the pointer moves before the next click).
void RightClick(QWidget* control) {
  QWidget* window = control->window();
  QTest::mouseMove(window->windowHandle(), control->mapTo(window, QPoint(0, 0)));
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    control->mapTo(window, control->rect().center()));
}

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QPointer<MainWindow> window_;

  QWidget* Control(const QString& name, int index = -1) const {
    return FindControl(window_.data(), name, index);
  }
  QPushButton* Key(const QString& name, int index = -1) const {
    return FindControl<QPushButton>(window_.data(), name, index);
  }
  DisplayLabel* Readout() const { return FindControl<DisplayLabel>(window_.data(), "Readout"); }
  QString Display() const { return Readout()->DisplayText(); }
  static QWidget* OpenAbout() { return test::OpenWindow(test::kAbout); }
  // About open beside the calculator, which has the keyboard and shows 5 / 0: "=" opens the box.
  void OpenAboutAndKeyFiveOverZero() {
    window_->findChild<QAction*>("about")->trigger();
    QTRY_VERIFY(OpenAbout() != nullptr);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    ClickKeys(window_, {"5", "/", "0"});
  }

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral("."));
  }

  void init() {
    window_ = test::OpenCalculator();
    QVERIFY(window_);
  }

  void cleanup() { test::CloseAllWindows(); }

  void window() {
    QCOMPARE(window_->objectName(), QStringLiteral("Calculator"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("QUIVOLEX Calculator"));
    QCOMPARE(window_->windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    // The client area is 430 x 210 at (204, 210) on the screen, with the menu bar above it.
    QWidget* client = window_->centralWidget();
    QCOMPARE(client->size(), QSize(430, 210));
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(204, 210));
    QCOMPARE(window_->menuBar()->geometry().bottom() + 1, client->y());
    QVERIFY(window_->menuBar()->height() > 0);
    // It cannot be resized or maximised; it has a title bar with a close button.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::FramelessWindowHint));
  }

  // The menu bar reads in the window's direction, File first at the leading edge; the run with
  // -reverse has it from right to left.
  void menuBarFollowsTheLayoutDirection() {
    QMenuBar* bar = window_->menuBar();
    QCOMPARE(bar->layoutDirection(), QGuiApplication::layoutDirection());
    const QRect file = bar->actionGeometry(window_->findChild<QMenu*>("file")->menuAction());
    const QRect about = bar->actionGeometry(window_->findChild<QAction*>("about"));
    QCOMPARE(file.center().x() > about.center().x(), bar->isRightToLeft());
  }

  // The display keeps its digits' order and its right alignment in either direction (the keypad
  // keeps its places: controls in the run with -reverse): a negative number shows exactly
  // as a display left to right shows it, its sign first.
  void displayReadsAsKeyed() {
    ClickKeys(window_, {"-", "1", "2", ".", "5"});
    QCOMPARE(Display(), QStringLiteral("-12.5"));
    DisplayLabel left_to_right(nullptr);
    left_to_right.setLayoutDirection(Qt::LeftToRight);
    left_to_right.setFont(Readout()->font());
    left_to_right.setPalette(Readout()->palette());
    left_to_right.setAutoFillBackground(true);
    left_to_right.resize(Readout()->size());
    left_to_right.SetDisplayText(Display());
    QCOMPARE(Readout()->text(), left_to_right.text());
    QVERIFY(Readout()->grab().toImage() == left_to_right.grab().toImage());
  }

  // Each control at its place with its caption; each key also in its font, with the name a
  // screen reader speaks for it (empty for the controls that are not keys).
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("spoken");
    // Twips / 15, rounded: 5260 twips is 350.67 pixels, so 351.
    QTest::newRow("Frame1") << "Frame1" << -1 << "" << QRect(0, 0, 430, 4) << "";
    QTest::newRow("Readout") << "Readout" << -1 << "0." << QRect(8, 10, 413, 33) << "";
    QTest::newRow("Number 7") << "Number" << 7 << "7" << QRect(9, 54, 70, 32) << "Seven";
    QTest::newRow("Number 8") << "Number" << 8 << "8" << QRect(85, 54, 70, 32) << "Eight";
    QTest::newRow("Number 9") << "Number" << 9 << "9" << QRect(164, 54, 70, 32) << "Nine";
    QTest::newRow("Cancel") << "Cancel" << -1 << "C" << QRect(273, 54, 70, 32) << "Clear";
    QTest::newRow("CancelEntry") << "CancelEntry" << -1 << "CE" << QRect(351, 54, 70, 32)
                                 << "Clear entry";
    QTest::newRow("Number 4") << "Number" << 4 << "4" << QRect(8, 91, 70, 32) << "Four";
    QTest::newRow("Number 5") << "Number" << 5 << "5" << QRect(86, 91, 70, 32) << "Five";
    QTest::newRow("Number 6") << "Number" << 6 << "6" << QRect(164, 91, 70, 32) << "Six";
    QTest::newRow("Operator 1") << "Operator" << 1 << "+" << QRect(273, 91, 70, 32) << "Plus";
    QTest::newRow("Operator 3") << "Operator" << 3 << "-" << QRect(351, 91, 70, 32) << "Minus";
    QTest::newRow("Number 1") << "Number" << 1 << "1" << QRect(7, 130, 70, 32) << "One";
    QTest::newRow("Number 2") << "Number" << 2 << "2" << QRect(86, 130, 70, 32) << "Two";
    QTest::newRow("Number 3") << "Number" << 3 << "3" << QRect(164, 130, 70, 32) << "Three";
    QTest::newRow("Operator 2") << "Operator" << 2 << "X" << QRect(272, 130, 70, 32) << "Multiply";
    QTest::newRow("Operator 0") << "Operator" << 0 << "/" << QRect(351, 130, 70, 32) << "Divide";
    QTest::newRow("Number 0") << "Number" << 0 << "0" << QRect(7, 170, 150, 32) << "Zero";
    QTest::newRow("Decimal") << "Decimal" << -1 << "." << QRect(164, 170, 70, 32)
                             << "Decimal separator";
    QTest::newRow("Operator 4") << "Operator" << 4 << "=" << QRect(272, 170, 70, 32) << "Equals";
    QTest::newRow("Percent") << "Percent" << -1 << "%" << QRect(351, 170, 70, 32) << "Percent";
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(QString, spoken);
    QWidget* control = Control(name, index);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), window_->centralWidget());
    QCOMPARE(control->geometry(), place);
    auto* key = qobject_cast<QPushButton*>(control);
    QCOMPARE(key != nullptr, !spoken.isEmpty());
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
    if (key == nullptr) return;
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->font().family(), QStringLiteral("Arial"));
    QCOMPARE(test::Exact(key->font().pointSizeF()), test::Exact(14.25));
    QVERIFY(key->font().bold());
    // Arial itself, or its metric-compatible stand-in; never a wider fallback.
    const QString face = QFontInfo(key->font()).family();
    QVERIFY2(face == QLatin1String("Arial") || face == QLatin1String(kStandInFamily),
             qPrintable(face));
    QVERIFY(!key->isDefault());
    QVERIFY(key->focusPolicy() & Qt::TabFocus);
    QCOMPARE(key->accessibleName(), spoken);
  }

  // The engine is made with the window: a click before the window has opened reaches it, and
  // opening the window then starts afresh.
  void keyClickBeforeTheWindowOpens() {
    auto* unopened = new MainWindow();
    FindControl<QPushButton>(unopened, "Number", 7)->click();
    auto* readout = FindControl<DisplayLabel>(unopened, "Readout");
    QCOMPARE(readout->DisplayText(), QStringLiteral("7."));
    unopened->ShowCalculator();
    QCOMPARE(readout->DisplayText(), QStringLiteral("0."));
    delete unopened;
  }

  void readoutStyle() {
    DisplayLabel* readout = Readout();
    QCOMPARE(readout->font().family(), QStringLiteral("Arial"));
    QCOMPARE(test::Exact(readout->font().pointSizeF()), test::Exact(15.75));
    QVERIFY(!readout->font().bold());
    QCOMPARE(readout->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(!readout->wordWrap());
    QVERIFY(readout->autoFillBackground());
    QCOMPARE(readout->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(readout->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(readout->frameShape(), QFrame::Box);
    QCOMPARE(readout->frameWidth(), 1);
    QCOMPARE(readout->focusPolicy(), Qt::NoFocus);

    QWidget* frame = Control("Frame1");
    QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
    QVERIFY(qobject_cast<QFrame*>(frame)->frameWidth() > 0);
  }

  void readoutSpeaksTheDisplay() {
    ClickKeys(window_, {"1", "2"});
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Readout());
    QVERIFY(readout != nullptr);
    QCOMPARE(readout->text(QAccessible::Value), QStringLiteral("12."));
    QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("12."));
  }

  void controlArrays() {
    QCOMPARE(window_->findChildren<QPushButton*>("Number").size(), 10);
    QCOMPARE(window_->findChildren<QPushButton*>("Operator").size(), 5);
    QCOMPARE(Key("Operator", 3)->text(), QStringLiteral("-"));
    for (int digit = 0; digit <= 9; ++digit) {
      QCOMPARE(Key("Number", digit)->text(), QString::number(digit));
    }
  }

  // Each key hands its own caption to the engine: the keys before and after it (found by their
  // captions) make a sum whose result shows which key was pressed.
  void keyWiring_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("display");
    for (int digit = 0; digit <= 9; ++digit) {
      QTest::addRow("Number %d", digit) << QStringList{"1"} << "Number" << digit << QStringList{}
                                        << QStringLiteral("1%1.").arg(digit);
    }
    const QStringList two_equals{"2", "="};
    QTest::newRow("Operator 0 divides") << QStringList{"8"} << "Operator" << 0 << two_equals << "4";
    QTest::newRow("Operator 1 adds") << QStringList{"8"} << "Operator" << 1 << two_equals << "10";
    QTest::newRow("Operator 2 multiplies")
        << QStringList{"8"} << "Operator" << 2 << two_equals << "16";
    QTest::newRow("Operator 3 subtracts")
        << QStringList{"8"} << "Operator" << 3 << two_equals << "6";
    QTest::newRow("Operator 4 evaluates")
        << QStringList{"8", "X", "2"} << "Operator" << 4 << QStringList{} << "16";
    QTest::newRow("Decimal") << QStringList{"1"} << "Decimal" << -1 << QStringList{"5"} << "1.5";
    QTest::newRow("Percent") << QStringList{"5", "0"} << "Percent" << -1 << QStringList{} << "0.5";
    QTest::newRow("CancelEntry keeps the sum")
        << QStringList{"8", "+", "5"} << "CancelEntry" << -1 << two_equals << "10";
    QTest::newRow("Cancel clears the sum")
        << QStringList{"8", "+", "5"} << "Cancel" << -1 << two_equals << "2.";
  }

  void keyWiring() {
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QStringList, after);
    QFETCH(QString, display);
    ClickKeys(window_, before);
    QTest::mouseClick(Key(name, index), Qt::LeftButton);
    ClickKeys(window_, after);
    QCOMPARE(Display(), display);
    QCOMPARE(Readout()->text(), display);
  }

  void cancelSetsTheDecimalCaptionAgain() {
    QPushButton* decimal = Key("Decimal");
    QCOMPARE(decimal->text(), QStringLiteral("."));
    decimal->setText(QStringLiteral("?"));
    QTest::mouseClick(Key("Cancel"), Qt::LeftButton);
    QCOMPARE(decimal->text(), QStringLiteral("."));
  }

  void longDisplayShowsNewestDigits() {
    const QSize window_size = window_->size();
    const QRect readout_place = Readout()->geometry();
    ClickKeys(window_, {"1"});
    for (int i = 0; i < 60; ++i) ClickKeys(window_, {"5"});
    ClickKeys(window_, {"."});
    ClickKeys(window_, {"7"});
    const QString whole = "1" + QString(60, QLatin1Char('5')) + ".7";
    QCOMPARE(Display(), whole);
    const QString shown = Readout()->text();
    QVERIFY2(shown.startsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral("555.7")), qPrintable(shown));
    QVERIFY(whole.endsWith(shown.mid(1)));
    QVERIFY(Readout()->fontMetrics().horizontalAdvance(shown) <= Readout()->contentsRect().width());
    QCOMPARE(Readout()->geometry(), readout_place);
    QCOMPARE(window_->size(), window_size);
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(Readout());
    QCOMPARE(readout->text(QAccessible::Value), whole);
    QCOMPARE(readout->text(QAccessible::Name), whole);
  }

  void focusStartsOnZeroAndFollowsTheOrder_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }

  void focusStartsOnZeroAndFollowsTheOrder() {
    QFETCH(bool, backwards);
    QList<QWidget*> order;
    for (int digit = 0; digit <= 9; ++digit) order << Key("Number", digit);
    order << Key("Cancel") << Key("CancelEntry") << Key("Operator", 1) << Key("Operator", 3)
          << Key("Operator", 2) << Key("Operator", 0) << Key("Operator", 4) << Key("Percent")
          << Key("Decimal");
    QCOMPARE(QApplication::focusWidget(), order.first());
    // Around the whole order and once more onto the start: the focus wraps at both ends.
    for (int step = 1; step <= order.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      const int expected = backwards ? (order.size() - step) % order.size() : step % order.size();
      QCOMPARE(QApplication::focusWidget(), order[expected]);
    }
  }

  void spaceAndEnterPressTheFocusedKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
  }

  void spaceAndEnterPressTheFocusedKey() {
    QFETCH(int, key);
    // The "0" key has the focus, so this keys a zero before the 5 that follows it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    ClickKeys(window_, {"5"});
    QCOMPARE(Display(), QStringLiteral("05."));
    // The click gave the "5" the focus; Tab moves it on to the "6".
    QCOMPARE(QApplication::focusWidget(), Key("Number", 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(Display(), QStringLiteral("056."));
  }

  // A held key presses the focused key once, as a click does, however long the keyboard repeats
  // it: the repeats come as further presses, each after a release, all marked as repeats.
  void heldKeyPressesTheFocusedKeyOnce_data() { spaceAndEnterPressTheFocusedKey_data(); }

  void heldKeyPressesTheFocusedKeyOnce() {
    QFETCH(int, key);
    QPushButton* seven = Key("Number", 7);
    seven->setFocus();
    QCOMPARE(QApplication::focusWidget(), seven);
    const auto send = [seven, key](QEvent::Type type, bool repeat) {
      QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
      QApplication::sendEvent(seven, &event);
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 30; ++repeat) {
      send(QEvent::KeyRelease, true);
      send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(Display(), QStringLiteral("7."));
  }

  void typedCharactersDoNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << "0123456789";
    QTest::newRow("operator signs") << "+-*/X=%";
    QTest::newRow("separators") << ".,";
    QTest::newRow("letters of C and CE") << "cCeE";
  }

  void typedCharactersDoNothing() {
    QFETCH(QString, typed);
    QGuiApplication::clipboard()->setText(kSentinel);
    ClickKeys(window_, {"4"});
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClicks(window_, typed);
    QCOMPARE(Display(), QStringLiteral("4."));
    QVERIFY(OpenAbout() == nullptr);
    QVERIFY(window_->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(kSentinel));
  }

  // Ctrl+C, and Copy on the display's context menu, copy the number shown, the whole of it even
  // where the display is too narrow to show it all; the menu leaves the focus on the key that had
  // it, and the display never takes it.
  void copyTheDisplay_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("elided");
    QTest::newRow("at start") << QStringList{} << "0."
                              << "0" << false;
    QTest::newRow("whole number being keyed") << QStringList{"1", "2"} << "12."
                                              << "12" << false;
    QTest::newRow("negative whole number") << QStringList{"-", "1", "2"} << "-12."
                                           << "-12" << false;
    QTest::newRow("sign at start") << QStringList{"-"} << "-0."
                                   << "-0" << false;
    QTest::newRow("the lone sign after an operator") << QStringList{"5", "X", "-"} << "-"
                                                     << "0" << false;
    QTest::newRow("fraction") << QStringList{"1", ".", "5"} << "1.5"
                              << "1.5" << false;
    QTest::newRow("result") << QStringList{"1", "2", "+", "3", "="} << "15"
                            << "15" << false;
    const QString forty_ones(40, QLatin1Char('1'));
    QTest::newRow("forty ones, wider than the display")
        << QStringList(40, "1") << forty_ones + "." << forty_ones << true;
  }

  void copyTheDisplay() {
    QFETCH(QStringList, keys);
    QFETCH(QString, display);
    QFETCH(QString, copied);
    QFETCH(bool, elided);
    ClickKeys(window_, keys);
    QCOMPARE(Display(), display);
    QCOMPARE(Readout()->text() != display, elided);
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(kSentinel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), copied);

    clipboard->setText(kSentinel);
    QWidget* focused = QApplication::focusWidget();
    QStringList items;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    AnswerNextPopup(window_, [&](QMenu* menu) {
      for (QAction* action : menu->actions()) items << action->text();
      direction = menu->layoutDirection();
      QVERIFY(!Readout()->hasFocus());
      QTest::keyClick(menu, Qt::Key_C);
    });
    RightClick(Readout());
    QCOMPARE(items, QStringList{"&Copy"});
    // The menu reads in the application's direction (right to left with -reverse), though the
    // display it belongs to stays left to right.
    QCOMPARE(direction, QGuiApplication::layoutDirection());
    QCOMPARE(clipboard->text(), copied);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(Display(), display);
  }

  // A compositor drops a copy made while the program has no keyboard (KWin, once the menu that its
  // access key closed had taken it): the window makes the copy again when it takes the keyboard
  // back at once, and leaves the clipboard alone when it comes back later, when the user may have
  // copied elsewhere. The offscreen platform tells no clipboard's owner, as a compositor that
  // dropped the copy does not.
  void copyIsMadeAgainWhenTheKeyboardComesBackAtOnce_data() {
    QTest::addColumn<int>("awayMs");
    QTest::addColumn<QString>("clipboardThen");
    QTest::newRow("back at once") << 0 << "5";
    QTest::newRow("back after a second and a half") << 1500 << kSentinel;
  }

  void copyIsMadeAgainWhenTheKeyboardComesBackAtOnce() {
    QFETCH(int, awayMs);
    QFETCH(QString, clipboardThen);
    ClickKeys(window_, {"5"});
    QClipboard* clipboard = QGuiApplication::clipboard();
    window_->findChild<QAction*>("copy")->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("5"));
    clipboard->setText(kSentinel);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QTest::qWait(awayMs);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(clipboard->text(), clipboardThen);
  }

  // Ctrl+C, Ctrl+Insert and the Copy key copy the display wherever the focus is, and so does F16
  // where the platform copies with it (on X11: the run under X; offscreen has no F16 binding).
  void copyKeys_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+Insert") << QKeySequence(Qt::CTRL | Qt::Key_Insert);
    QTest::newRow("Copy") << QKeySequence(Qt::Key_Copy);
    QTest::newRow("F16") << QKeySequence(Qt::Key_F16);
  }

  void copyKeys() {
    QFETCH(QKeySequence, key);
    if (key == QKeySequence(Qt::Key_F16) &&
        !QKeySequence::keyBindings(QKeySequence::Copy).contains(key)) {
      QSKIP("the platform does not copy with F16");
    }
    ClickKeys(window_, {"4", "2"});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(kSentinel);
    // Sent without a text: QTest::keyClick has no character for the Copy key.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key[0].key(), QString(),
                        key[0].keyboardModifiers());
    QCOMPARE(clipboard->text(), QStringLiteral("42"));
    QCOMPARE(Display(), QStringLiteral("42."));
  }

  void menus() {
    const QList<QAction*> bar = window_->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    auto* file = window_->findChild<QMenu*>("file");
    QVERIFY(file != nullptr);
    QCOMPARE(bar[0], file->menuAction());
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QCOMPARE(bar[1]->objectName(), QStringLiteral("about"));
    QCOMPARE(bar[1]->text(), QStringLiteral("&About"));
    QVERIFY(bar[1]->shortcut().isEmpty());

    const QList<QAction*> items = file->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->objectName(), QStringLiteral("about1"));
    QCOMPARE(items[0]->text(), QStringLiteral("&About"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(items[1]->objectName(), QStringLiteral("sep"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->objectName(), QStringLiteral("exit"));
    QCOMPARE(items[2]->text(), QStringLiteral("E&xit"));
    QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  }

  void aboutCommands_data() {
    QTest::addColumn<test::Step>("step");
    using test::kCalculator;
    QTest::newRow("Ctrl+A") << test::Press(kCalculator, Qt::CTRL | Qt::Key_A);
    QTest::newRow("Alt+A on the menu bar") << test::Press(kCalculator, Qt::ALT | Qt::Key_A);
    QTest::newRow("Alt+F, then A")
        << test::Press(kCalculator, QKeySequence(Qt::ALT | Qt::Key_F, QKeyCombination(Qt::Key_A)));
    QTest::newRow("File > About chosen") << test::Choose("about1");
    QTest::newRow("About chosen on the menu bar") << test::Choose("about");
  }

  void aboutCommands() {
    QFETCH(test::Step, step);
    test::Take(step);
    QTRY_VERIFY(OpenAbout() != nullptr);
    QVERIFY(window_->isVisible());
    QCOMPARE(Display(), QStringLiteral("0."));
  }

  void exitCommands_data() {
    QTest::addColumn<test::Step>("step");
    using test::kCalculator;
    QTest::newRow("Ctrl+X") << test::Press(kCalculator, Qt::CTRL | Qt::Key_X);
    QTest::newRow("Alt+F, then X")
        << test::Press(kCalculator, QKeySequence(Qt::ALT | Qt::Key_F, QKeyCombination(Qt::Key_X)));
    QTest::newRow("Exit chosen") << test::Choose("exit");
    QTest::newRow("close request") << test::CloseButton(kCalculator);
  }

  void exitCommands() {
    QFETCH(test::Step, step);
    ClickKeys(window_, {"4"});
    test::Take(step);
    // Closed and destroyed, with its engine.
    QTRY_VERIFY(window_.isNull());
    QVERIFY(OpenAbout() == nullptr);
  }

  void divideByZeroBoxStandsOverTheUnchangedDisplay() {
    OpenAboutAndKeyFiveOverZero();
    QWidget* about = OpenAbout();
    QVERIFY(about != nullptr);

    bool answered = false;
    test::AnswerNextModal([&](QWidget* modal) {
      answered = true;
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      QCOMPARE(box->text(), QStringLiteral("Can't divide by zero"));
      QCOMPARE(box->windowTitle(), QStringLiteral("Calculator"));
      QCOMPARE(box->icon(), QMessageBox::Warning);
      QCOMPARE(box->buttons().size(), 1);
      QCOMPARE(box->standardButtons(), QMessageBox::Ok);
      QCOMPARE(box->windowModality(), Qt::ApplicationModal);
      // It stands over the calculator, whose window it names as its own to the window system.
      QCOMPARE(box->parentWidget(), window_.data());
      QCOMPARE(box->windowHandle()->transientParent(), window_->windowHandle());
      const QPoint off = box->frameGeometry().center() - window_->frameGeometry().center();
      QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
               qPrintable(QString("%1, %2 off the calculator's middle").arg(off.x()).arg(off.y())));
      QCOMPARE(Display(), QStringLiteral("0."));
      // Neither window takes input while it stands.
      test::ClickThroughWindow(Key("Number", 7));
      test::ClickThroughWindow(about->findChild<QPushButton*>("cmdOk"));
      QCOMPARE(Display(), QStringLiteral("0."));
      QVERIFY(about->isVisible());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(Key("Operator", 4), Qt::LeftButton);
    QVERIFY(answered);
    QCOMPARE(Display(), QStringLiteral("5."));
    // The calculation goes on: "=" became pending.
    ClickKeys(window_, {"2", "="});
    QCOMPARE(Display(), QStringLiteral("2"));
  }

  // A compositor that knows nothing of the box's modality gives the keyboard to the window the
  // user clicks, which the box blocks: the box takes it back, and Enter, typed into whichever
  // window then has the keyboard, closes it.
  void divideByZeroBoxTakesTheKeyboardBack_data() {
    QTest::addColumn<QString>("clicked");
    QTest::newRow("calculator") << QString::fromLatin1(test::kCalculator);
    QTest::newRow("About") << QString::fromLatin1(test::kAbout);
  }

  void divideByZeroBoxTakesTheKeyboardBack() {
    QFETCH(QString, clicked);
    OpenAboutAndKeyFiveOverZero();
    QVERIFY(OpenAbout() != nullptr);

    bool answered = false;
    test::AnswerNextModal([&](QWidget* modal) {
      answered = true;
      QTRY_COMPARE(QGuiApplication::focusWindow(), modal->windowHandle());
      QWidget* blocked = test::OpenWindow(clicked);
      QSignalSpy focus_changes(qGuiApp, &QGuiApplication::focusWindowChanged);
      blocked->activateWindow();
      QTRY_VERIFY(focus_changes.size() >= 2);
      QCOMPARE(focus_changes.at(0).at(0).value<QWindow*>(), blocked->windowHandle());
      QCOMPARE(QGuiApplication::focusWindow(), modal->windowHandle());
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
      QVERIFY(!modal->isVisible());
    });
    QTest::mouseClick(Key("Operator", 4), Qt::LeftButton);
    QVERIFY(answered);
    QCOMPARE(Display(), QStringLiteral("5."));
  }

  // The box's OK button with the icon that the platform themes of X desktops give dialog buttons
  // (the offscreen platform's gives none) draws its text beside the icon, the two together in the
  // middle: where the style draws them left to right, mirrored in the run with -reverse. The text
  // is the one dark ink of the button; the icon is a light one.
  void messageBoxButtonTextSitsBesideItsIcon() {
    const auto dark_ink = [](const QImage& picture) {
      QRect ink;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          if (qGray(picture.pixel(x, y)) < 80) ink |= QRect(x, y, 1, 1);
        }
      }
      return ink;
    };
    QPixmap light(16, 16);
    light.fill(QColor(255, 220, 0));
    QRect drawn;
    QRect left_to_right;
    test::AnswerNextModal([&](QWidget* modal) {
      QAbstractButton* button = qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok);
      button->setIcon(QIcon(light));
      button->setIconSize(light.size());
      const QImage picture = button->grab().toImage();
      drawn = dark_ink(picture);
      QStyleOptionButton option;
      option.initFrom(button);
      option.direction = Qt::LeftToRight;
      option.text = button->text();
      option.icon = button->icon();
      option.iconSize = button->iconSize();
      QImage reference(picture.size(), QImage::Format_RGB32);
      reference.fill(button->palette().color(QPalette::Button));
      QPainter painter(&reference);
      painter.setLayoutDirection(Qt::LeftToRight);
      painter.setFont(button->font());
      button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
      painter.end();
      left_to_right = dark_ink(reference);
      if (button->layoutDirection() == Qt::RightToLeft) {
        left_to_right.moveRight(reference.width() - 1 - left_to_right.left());
      }
    });
    ClickKeys(window_, {"5", "/", "0", "="});
    QVERIFY(!left_to_right.isEmpty());
    QCOMPARE(window_->layoutDirection(), QGuiApplication::layoutDirection());
    QVERIFY2(qAbs(drawn.left() - left_to_right.left()) <= 2 &&
                 qAbs(drawn.right() - left_to_right.right()) <= 2,
             qPrintable(QStringLiteral("the text is drawn from x %1 to %2, the style's left to "
                                       "right drawing%3 has it from %4 to %5")
                            .arg(drawn.left())
                            .arg(drawn.right())
                            .arg(QGuiApplication::isRightToLeft() ? " mirrored" : "")
                            .arg(left_to_right.left())
                            .arg(left_to_right.right())));
  }
};

}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::MainWindowTest)
#include "main_window_test.moc"
