// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The display as drawn: whether its text fits or is cut with an ellipsis, the ink stays at least
// half an "x" inside the border on the side the text is aligned to, and on the cut side too.

#include <QImage>
#include <QTest>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

// The first and last columns inside the border that hold dark ink.
std::pair<int, int> InkColumns(const QImage& image, const QRect& inside) {
  int first = inside.right() + 1;
  int last = inside.left() - 1;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

}  // namespace

class DisplayLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallProgramSettings(); }

  void textKeepsClearOfTheBorder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a short number") << QStringLiteral("0.") << false;
    QTest::newRow("fifty ones") << QString(50, QLatin1Char('1')) + "." << true;
    QTest::newRow("a wide negative number") << "-" + QString(40, QLatin1Char('8')) + ".25" << true;
  }

  void textKeepsClearOfTheBorder() {
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QWidget parent;
    DisplayLabel label(&parent);
    label.setFont(ArialFont(15.75));
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    label.setAutoFillBackground(true);
    label.SetDisplayText(text);
    // A shown label takes each new width at once, as the display in its window does.
    parent.show();
    const int room = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    QVERIFY(room > 0);
    // Widths around the display's own, so that the cut falls at every place within a digit.
    for (int width = 393; width <= 433; ++width) {
      label.setGeometry(8, 10, width, 33);
      QCOMPARE(label.text().startsWith(QChar(0x2026)), cut);
      const QRect inside = label.contentsRect();
      const auto [first, last] = InkColumns(label.grab().toImage(), inside);
      QVERIFY2(
          inside.right() - last >= room,
          qPrintable(
              QString("width %1: ink %2 px from the right").arg(width).arg(inside.right() - last)));
      if (cut) {
        // Cut no sooner than it must: as much of the number as Qt fits between the two half-x
        // margins.
        QCOMPARE(label.text(),
                 label.fontMetrics().elidedText(text, Qt::ElideLeft, inside.width() - 2 * room));
        QVERIFY2(first - inside.left() >= room,
                 qPrintable(QString("width %1: ink %2 px from the left")
                                .arg(width)
                                .arg(first - inside.left())));
      }
    }
  }
};

}  // namespace quivolex

QTEST_MAIN(quivolex::DisplayLabelTest)
#include "display_label_test.moc"
