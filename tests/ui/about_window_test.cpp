// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The About window on the offscreen platform (an 800 x 600 screen that draws window frames): its
// layout and style control by control, its centring, bringing it forward, and every way to close
// it.

#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/exact_double.h"
#include "tests/ui/window_test_support.h"
#include "ui/about_window.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

using test::FindControl;

QList<QWidget*> OpenAboutWindows() { return test::OpenWindows(test::kAbout); }

// How far the outer rectangle is from the middle of the screen, across and down.
QPoint OffCentre(const QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect screen = window->screen()->geometry();
  const int left = outer.left() - screen.left();
  const int right = screen.right() - outer.right();
  const int top = outer.top() - screen.top();
  const int bottom = screen.bottom() - outer.bottom();
  return QPoint(left - right, top - bottom);
}

class AboutWindowTest : public QObject {
  Q_OBJECT

 private:
  QPointer<AboutWindow> about_;

  QWidget* Control(const QString& name, int index = -1) const {
    return FindControl(about_.data(), name, index);
  }

  void OpenAbout() {
    about_ = new AboutWindow();
    about_->ShowAbout();
    QVERIFY(QTest::qWaitForWindowActive(about_));
  }

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
  }

  void cleanup() { test::CloseAllWindows(); }

  void window() {
    OpenAbout();
    QCOMPARE(about_->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about_->windowTitle(), QStringLiteral("QUIVOLEX Calculator v1.3"));
    QCOMPARE(about_->size(), QSize(420, 285));
    QCOMPARE(about_->minimumSize(), about_->maximumSize());
    QVERIFY(about_->parentWidget() == nullptr);
    QVERIFY(!about_->isModal());
    QCOMPARE(about_->windowModality(), Qt::NonModal);
    QCOMPARE(about_->windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    const Qt::WindowFlags flags = about_->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(about_->testAttribute(Qt::WA_DeleteOnClose));
  }

  void controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Me") << "Me" << -1 << QRect(8, 16, 98, 201);
    QTest::newRow("Label1") << "Label1" << -1 << QRect(120, 16, 175, 33);
    QTest::newRow("Label3") << "Label3" << -1 << QRect(120, 57, 193, 17);
    QTest::newRow("Label5") << "Label5" << -1 << QRect(120, 88, 169, 17);
    QTest::newRow("Label6") << "Label6" << -1 << QRect(120, 104, 295, 25);
    QTest::newRow("Label2") << "Label2" << -1 << QRect(120, 136, 129, 17);
    QTest::newRow("Label9") << "Label9" << -1 << QRect(153, 160, 140, 18);
    QTest::newRow("Label4") << "Label4" << -1 << QRect(171, 176, 122, 21);
    QTest::newRow("Label8") << "Label8" << -1 << QRect(120, 232, 65, 17);
    QTest::newRow("Label7") << "Label7" << -1 << QRect(120, 248, 185, 33);
    QTest::newRow("cmdOk") << "cmdOk" << -1 << QRect(328, 248, 81, 25);
    // Lines: both end points drawn; Line1 is two pixels thick.
    QTest::newRow("Line2") << "Line2" << -1 << QRect(120, 152, 193, 1);
    QTest::newRow("Line3") << "Line3" << -1 << QRect(120, 200, 193, 1);
    QTest::newRow("Line4 0") << "Line4" << 0 << QRect(120, 152, 1, 49);
    QTest::newRow("Line4 1") << "Line4" << 1 << QRect(312, 152, 1, 49);
    QTest::newRow("Line1") << "Line1" << -1 << QRect(120, 216, 289, 2);
  }

  void controlGeometry() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, place);
    OpenAbout();
    QWidget* control = Control(name, index);
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), about_.data());
    // Right to left (the run with -reverse, or a right-to-left language) the window mirrors as a
    // whole: each place is the table's, reflected within the client width.
    const QRect expected = about_->isRightToLeft()
                               ? QRect(about_->width() - place.left() - place.width(), place.top(),
                                       place.width(), place.height())
                               : place;
    QCOMPARE(control->geometry(), expected);
  }

  void labelStyle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");  // the whole text, or its fixed beginning ending in "..."
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("blue");
    const QString sans = "MS Sans Serif";
    QTest::newRow("Label1") << "Label1"
                            << "QUIVOLEX Calculator   Version 1.3 For Windows 95"
                            << "Arial" << 9.0 << false << false;
    QTest::newRow("Label3") << "Label3"
                            << "..." << sans << 8.25 << false << false;
    QTest::newRow("Label5") << "Label5"
                            << "E-mail  : ..." << sans << 8.25 << false << false;
    QTest::newRow("Label6") << "Label6"
                            << "URL    : ..." << sans << 8.25 << false << false;
    QTest::newRow("Label2") << "Label2"
                            << "..." << sans << 8.25 << false << false;
    QTest::newRow("Label9") << "Label9"
                            << "..." << sans << 9.75 << false << true;
    QTest::newRow("Label4") << "Label4"
                            << "Calculator v1.3" << sans << 9.75 << false << true;
    QTest::newRow("Label8") << "Label8"
                            << "WARNING:" << sans << 8.25 << true << false;
    QTest::newRow("Label7") << "Label7"
                            << "..." << sans << 8.25 << false << false;
  }

  void labelStyle() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, blue);
    OpenAbout();
    auto* label = qobject_cast<QLabel*>(Control(name));
    QVERIFY(label != nullptr);
    if (text.endsWith(QLatin1String("..."))) {
      text.chop(3);
      QVERIFY(label->text().startsWith(text));
      QVERIFY(label->text().size() > text.size());
    } else {
      QCOMPARE(label->text(), text);
    }
    QCOMPARE(label->font().family(), family);
    QCOMPARE(test::Exact(label->font().pointSizeF()), test::Exact(points));
    QCOMPARE(label->font().bold(), bold);
    // Arial and MS Sans Serif, or Liberation Sans in their place: never the wider DejaVu Sans.
    const QString face = QFontInfo(label->font()).family();
    QVERIFY2(face == family || face == QLatin1String(kStandInFamily), qPrintable(face));
    QCOMPARE(label->palette().color(QPalette::WindowText),
             blue ? QColor(0, 0, 255) : about_->palette().color(QPalette::WindowText));
    QVERIFY(label->wordWrap());
    // Aligned where reading starts in the window, whatever the text's own script: left, or right
    // in the run with -reverse.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
             (about_->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // Each text fits its label: it needs no more lines than the label's height holds.
    QVERIFY2(test::TextNeeds(label).height() <= label->height(), qPrintable(label->text()));
  }

  void contactsUseAnExampleDomain() {
    OpenAbout();
    const QString email = qobject_cast<QLabel*>(Control("Label5"))->text();
    const QString web = qobject_cast<QLabel*>(Control("Label6"))->text();
    QVERIFY2(email.endsWith(QLatin1String("@example.com")), qPrintable(email));
    QVERIFY2(web.contains(QLatin1String("example.com")), qPrintable(web));
  }

  // The lines as drawn: each covers its place, in its colour, and no pixel beside it.
  void linesAsDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("black");  // otherwise the window-text colour
    QTest::newRow("Line2, top of the box") << "Line2" << -1 << false;
    QTest::newRow("Line3, bottom of the box") << "Line3" << -1 << false;
    QTest::newRow("Line4 0, left of the box") << "Line4" << 0 << false;
    QTest::newRow("Line4 1, right of the box") << "Line4" << 1 << false;
    QTest::newRow("Line1, the rule") << "Line1" << -1 << true;
  }

  void linesAsDrawn() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, black);
    OpenAbout();
    // Black is also the window-text colour; tell them apart by another one.
    QPalette colours = about_->palette();
    colours.setColor(QPalette::WindowText, QColor(200, 0, 0));
    about_->setPalette(colours);
    const QColor expected = black ? QColor(Qt::black) : QColor(200, 0, 0);
    const QRect place = Control(name, index)->geometry();
    const QImage drawn = about_->grab().toImage();
    for (int y = place.top(); y <= place.bottom(); ++y) {
      for (int x = place.left(); x <= place.right(); ++x) {
        QVERIFY2(drawn.pixelColor(x, y) == expected, qPrintable(QString("at %1,%2").arg(x).arg(y)));
      }
    }
    const bool horizontal = place.height() < place.width();
    const QPoint beside = horizontal ? QPoint(place.center().x(), place.bottom() + 1)
                                     : QPoint(place.right() + 1, place.center().y());
    QCOMPARE(drawn.pixelColor(beside), about_->palette().color(QPalette::Window));
  }

  void picture() {
    OpenAbout();
    auto* me = qobject_cast<QLabel*>(Control("Me"));
    QVERIFY(me != nullptr);
    QCOMPARE(me->pixmap().size(), QSize(85, 120));
    QCOMPARE(me->frameShape(), QFrame::Box);
    QCOMPARE(me->frameWidth(), 1);
    // The picture is drawn, never mirrored, from the top corner inside the border where reading
    // starts: the left one, or the right one right to left (the run with -reverse). Black shows
    // below it and on its other side.
    const QImage drawn = me->grab().toImage();
    const QImage picture = me->pixmap().toImage();
    const bool right_to_left = me->isRightToLeft();
    const int first_column = right_to_left ? me->width() - 1 - picture.width() : 1;
    QCOMPARE(drawn.pixelColor(first_column, 1), picture.pixelColor(0, 0));
    QCOMPARE(drawn.pixelColor(first_column + 84, 120), picture.pixelColor(84, 119));
    QCOMPARE(drawn.pixelColor(right_to_left ? first_column - 1 : first_column + 85, 60),
             QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(first_column + 39, 121), QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(right_to_left ? 1 : me->width() - 2, me->height() - 2),
             QColor(Qt::black));
    QCOMPARE(drawn.pixelColor(0, 0), me->palette().color(QPalette::WindowText));
  }

  void okIsDefaultAndTakesTheFocusFirst() {
    OpenAbout();
    auto* ok = qobject_cast<QPushButton*>(Control("cmdOk"));
    QCOMPARE(ok->text(), QStringLiteral("O&k"));
    QVERIFY(ok->isDefault());
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control("Me"));
    QTest::keyClick(Control("Me"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
  }

  void opensCentredOnTheScreen() {
    OpenAbout();
    // The outer rectangle is centred. The offscreen frame is 2 pixels on every side, so this
    // cannot tell an outer rectangle from a client area centred alone; the real display's title
    // bar does (tests/real_display).
    QVERIFY(about_->frameGeometry() != about_->geometry());
    const QPoint off = OffCentre(about_);
    QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
             qPrintable(QStringLiteral("off by %1, %2").arg(off.x()).arg(off.y())));
  }

  void closeAndReopenCentresAgain() {
    OpenAbout();
    about_->move(10, 20);
    QTRY_COMPARE(about_->frameGeometry().topLeft(), QPoint(10, 20));
    about_->close();
    QTRY_VERIFY(about_.isNull());
    OpenAbout();
    const QPoint off = OffCentre(about_);
    QVERIFY(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1);
  }

  void aboutAgainBringsItForwardWhereItStands_data() {
    QTest::addColumn<test::Step>("again");
    QTest::newRow("File > About") << test::Choose("about1");
    QTest::newRow("About on the menu bar") << test::Choose("about");
  }

  void aboutAgainBringsItForwardWhereItStands() {
    QFETCH(test::Step, again);
    QPointer<MainWindow> main_window = test::OpenCalculator();
    QVERIFY(main_window);
    test::Take(test::Choose("about1"));
    QCOMPARE(OpenAboutWindows().size(), 1);
    QWidget* about = OpenAboutWindows().first();
    QVERIFY(QTest::qWaitForWindowActive(about));
    about->move(30, 40);
    QTRY_COMPARE(about->frameGeometry().topLeft(), QPoint(30, 40));

    // The calculator stays usable while it is open.
    main_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_window));
    test::ClickKeys(main_window, {"7"});
    QCOMPARE(FindControl<DisplayLabel>(main_window.data(), "Readout")->DisplayText(),
             QStringLiteral("7."));

    // Raised as well as activated: a window manager may activate a window without raising it.
    const test::RaiseCounter raised(about);
    test::Take(again);
    QCOMPARE(OpenAboutWindows(), QList<QWidget*>{about});
    QVERIFY(QTest::qWaitForWindowActive(about));
    QVERIFY(raised.Raises() > 0);
    QCOMPARE(about->frameGeometry().topLeft(), QPoint(30, 40));
  }

  // It has no minimise button, and minimised it would have no way back but About: a minimise
  // request is undone, and the window comes back in front, raised and active, where it stood.
  void minimiseIsUndoneWhereItStands() {
    OpenAbout();
    about_->move(30, 40);
    QTRY_COMPARE(about_->frameGeometry().topLeft(), QPoint(30, 40));
    const QRect stood = about_->geometry();
    // The user works in another window, and the window manager minimises About.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    const test::RaiseCounter raised(about_);
    about_->windowHandle()->setWindowStates(Qt::WindowMinimized);
    QVERIFY(QTest::qWaitForWindowActive(about_));
    QVERIFY(!about_->isMinimized());
    QVERIFY(about_->isVisible());
    QCOMPARE(about_->geometry(), stood);
    QVERIFY(raised.Raises() > 0);
  }

  // A window manager that minimises About again at once has its way; choosing About then brings
  // it back, in front and active.
  void aboutAgainBringsBackAMinimisedAbout() {
    QPointer<MainWindow> main_window = test::OpenCalculator();
    QVERIFY(main_window);
    test::Take(test::Choose("about1"));
    QWidget* about = test::OpenWindow(test::kAbout);
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(about));
    test::WindowSystem window_manager(about, Qt::WindowMinimized, 1);
    window_manager.Ask(Qt::WindowMinimized);
    test::SettleState();
    QCOMPARE(window_manager.PutBacks(), 1);
    QVERIFY(about->isMinimized());
    main_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_window));

    const test::RaiseCounter raised(about);
    test::Take(test::Choose("about"));
    QCOMPARE(test::OpenWindows(test::kAbout), QList<QWidget*>{about});
    QVERIFY(QTest::qWaitForWindowActive(about));
    QVERIFY(!about->isMinimized());
    QVERIFY(raised.Raises() > 0);
  }

  void closes_data() {
    QTest::addColumn<test::Step>("step");
    using test::kAbout;
    QTest::newRow("OK clicked") << test::Click(kAbout, "cmdOk");
    QTest::newRow("Enter on OK") << test::Press(kAbout, Qt::Key_Return);
    QTest::newRow("Enter on the picture") << test::Press(kAbout, Qt::Key_Return, "Me");
    QTest::newRow("Esc on OK") << test::Press(kAbout, Qt::Key_Escape);
    QTest::newRow("Esc on the picture") << test::Press(kAbout, Qt::Key_Escape, "Me");
    QTest::newRow("Alt+K") << test::Press(kAbout, Qt::ALT | Qt::Key_K);
    QTest::newRow("close button") << test::CloseButton(kAbout);
  }

  void closes() {
    QFETCH(test::Step, step);
    OpenAbout();
    QCOMPARE(about_->focusWidget(), Control("cmdOk"));
    test::Take(step);
    // Closed and destroyed.
    QTRY_VERIFY(about_.isNull());
    QVERIFY(OpenAboutWindows().isEmpty());
  }
};
}  // namespace
}  // namespace quivolex

QTEST_MAIN(quivolex::AboutWindowTest)
#include "about_window_test.moc"
