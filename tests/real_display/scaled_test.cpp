// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The real program on a scaled X screen (QT_SCALE_FACTOR, tools/with-xvfb.sh with a screen of
// the same logical size): every place and size grows by the factor, and at a fractional factor
// rounding cuts nothing off.
#include <QPointF>
#include <QTest>
#include <QtMath>

#include <functional>

#include "program_fixture.h"

namespace quivolex {
namespace {

// The device pixels a place in logical pixels covers at this scale factor.
QRect Scaled(const QRect& rect, double factor) {
  return QRect(qRound(rect.x() * factor), qRound(rect.y() * factor), qRound(rect.width() * factor),
               qRound(rect.height() * factor));
}

double ScaleFactor() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

}  // namespace

class ScaledTest : public ProgramFixture {
  Q_OBJECT

 private slots:
  void scaledWindowsKeepTheirPlaces();
  void scaledControlsStayInsideTheirWindows();

 private:
  // Each push button and label below the window that is not wholly inside its client area (in
  // device pixels, as the X server has it), described; `checked` counts the controls looked at.
  QStringList ControlsOutside(const AccessibleNode& window, const QRect& client, int& checked);
};

QStringList ScaledTest::ControlsOutside(const AccessibleNode& window, const QRect& client,
                                        int& checked) {
  // Qt 6.4 gives the bus logical pixels, the X server has device pixels: the window's own extents
  // are its client area, which tells the one from the other. A control covers every device pixel
  // its logical rectangle touches.
  const QRect window_extents = atspi_.Extents(window);
  const double unit = static_cast<double>(client.width()) / window_extents.width();
  const auto device = [&](const QRect& extents) {
    const QPointF from = QPointF(extents.topLeft() - window_extents.topLeft()) * unit;
    const QPointF to = QPointF(extents.topLeft() + QPoint(extents.width(), extents.height()) -
                               window_extents.topLeft()) *
                       unit;
    return QRect(client.topLeft() + QPoint(qFloor(from.x()), qFloor(from.y())),
                 client.topLeft() + QPoint(qCeil(to.x()) - 1, qCeil(to.y()) - 1));
  };
  QStringList outside;
  checked = 0;
  std::function<void(const AccessibleNode&)> visit = [&](const AccessibleNode& node) {
    for (const AccessibleNode& child : atspi_.Children(node)) {
      const QString role = atspi_.RoleName(child);
      if (role == "push button" || role == "label" || role == "status bar") {
        ++checked;
        const QRect covered = device(atspi_.Extents(child));
        if (!client.contains(covered)) {
          outside.append(QString("%1 '%2' at %3").arg(role, atspi_.Name(child), Describe(covered)));
        }
      }
      visit(child);
    }
  };
  visit(window);
  return outside;
}

void ScaledTest::scaledWindowsKeepTheirPlaces() {
  const double factor = ScaleFactor();
  QVERIFY2(factor > 1, "QT_SCALE_FACTOR must give the scale");
  const WindowId splash = WaitForFirstWindow();
  QVERIFY2(splash != 0, qPrintable("no window of the program appeared: " + ProgramOutput()));
  const QRect splash_window = Scaled(kSplashWindow, factor);
  QVERIFY2(WaitUntil([&] { return x_.ClientRect(splash) == splash_window; }),
           qPrintable("splash window " + Describe(x_.ClientRect(splash)) + ", not " +
                      Describe(splash_window)));

  // The main window's client area under the menu bar, whose height is the font's.
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  QString where;
  QVERIFY2(MainWindowStandsAt(main, Scaled(kMainClient, factor), &where), qPrintable(where));

  // The About window, its frame included, in the middle of the screen.
  const WindowId about = OpenSettledAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window with a frame");
  QCOMPARE(x_.ClientRect(about).size(), Scaled(QRect(QPoint(), kAboutClient), factor).size());
  QVERIFY2(Centred(OuterRect(about), &where), qPrintable("About " + where));
}

void ScaledTest::scaledControlsStayInsideTheirWindows() {
  QVERIFY2(ScaleFactor() > 1, "QT_SCALE_FACTOR must give the scale");
  const WindowId main = WaitForWindow(kMainTitle);
  QVERIFY2(main != 0, qPrintable("no main window: " + ProgramOutput()));
  const QRect main_client = SettledClientRect(main);
  const auto frame = WaitForShowingWindow(kMainTitle);
  QVERIFY2(frame, "the main window is not on the accessibility bus");
  QVERIFY2(Button(*frame, "Zero"), "the keys are not on the accessibility bus");
  const auto readout = DisplayOnBus(*frame);
  QVERIFY2(readout && atspi_.RoleName(*readout) == "status bar", "no display on the bus");
  int checked = 0;
  const QStringList main_outside = ControlsOutside(*frame, main_client, checked);
  // Nineteen keys and the display.
  QCOMPARE(checked, 20);
  QVERIFY2(main_outside.isEmpty(), qPrintable("outside the main window " + Describe(main_client) +
                                              ": " + main_outside.join("; ")));

  const WindowId about = OpenSettledAbout(main);
  QVERIFY2(about != 0, "Ctrl+A opened no About window with a frame");
  const QRect about_client = x_.ClientRect(about);
  const auto about_frame = WaitForShowingWindow(kAboutTitle);
  QVERIFY(about_frame && Button(*about_frame, "Ok"));
  const QStringList about_outside = ControlsOutside(*about_frame, about_client, checked);
  // Nine labels and the OK button.
  QCOMPARE(checked, 10);
  QVERIFY2(about_outside.isEmpty(),
           qPrintable("outside the About window " + Describe(about_client) + ": " +
                      about_outside.join("; ")));
}

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::ScaledTest)
#include "scaled_test.moc"
