// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The program's pictures: the two bitmaps and the icon's two images as compiled in, the .ico that
// holds those same images, and the larger images drawn to match for the desktop's icon theme.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace quivolex {
namespace {

QImage Argb(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

QString CompiledIcon(int size) { return QStringLiteral(":/quivolex/icon-%1.png").arg(size); }

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  // The splash in 256 colours, the About picture in true colour without transparency.
  void bitmaps_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("splash") << ":/quivolex/splash.bmp" << QSize(265, 129) << true;
    QTest::newRow("About picture") << ":/quivolex/about.bmp" << QSize(85, 120) << false;
  }

  void bitmaps() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, indexed);
    const QImage bitmap(path);
    QCOMPARE(bitmap.size(), size);
    QVERIFY(!bitmap.hasAlphaChannel());
    if (indexed) {
      QCOMPARE(bitmap.format(), QImage::Format_Indexed8);
      QVERIFY(bitmap.colorCount() <= 256);
    } else {
      QVERIFY(bitmap.depth() >= 24);
    }
  }

  // Each size of the icon theme, of which the two smallest are also compiled in.
  void iconImages_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) QTest::addRow("%d pixels", size) << size;
  }

  void iconImages() {
    QFETCH(int, size);
    const QImage drawn(QStringLiteral(QUIVOLEX_RESOURCES_DIR "/icon-%1.png").arg(size));
    QCOMPARE(drawn.size(), QSize(size, size));
    QVERIFY(drawn.hasAlphaChannel());
    if (size <= 32) QCOMPARE(QImage(CompiledIcon(size)).size(), QSize(size, size));
  }

  // The .ico holds the 32 and the 16 pixel images in that order, each in 16 colours at 4 bits a
  // pixel, and they are the compiled-in PNGs (transparent pixels aside, whose colour is not
  // drawn).
  void icoEntries_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    QTest::newRow("first, 32 pixels") << 0 << 32;
    QTest::newRow("second, 16 pixels") << 1 << 16;
  }

  void icoEntries() {
    QFETCH(int, entry);
    QFETCH(int, size);
    QFile ico(QStringLiteral(":/quivolex/icon.ico"));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray header = ico.read(6 + 2 * 16);
    QCOMPARE(header.left(6), QByteArray::fromHex("000001000200"));
    const QByteArray fields = header.mid(6 + 16 * entry, 8);
    QCOMPARE(int(quint8(fields[0])), size);
    QCOMPARE(int(quint8(fields[1])), size);
    QCOMPARE(int(quint8(fields[2])), 16);
    QCOMPARE(int(quint8(fields[6])), 4);

    QImageReader reader(QStringLiteral(":/quivolex/icon.ico"));
    QCOMPARE(reader.imageCount(), 2);
    QVERIFY(reader.jumpToImage(entry));
    const QImage from_ico = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage from_png = Argb(CompiledIcon(size));
    QCOMPARE(from_ico.size(), QSize(size, size));
    QCOMPARE(from_png.size(), QSize(size, size));
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb a = from_ico.pixel(x, y);
        const QRgb b = from_png.pixel(x, y);
        QCOMPARE(qAlpha(a), qAlpha(b));
        if (qAlpha(a) == 0) continue;
        QCOMPARE(a, b);
        colours.insert(b);
      }
    }
    QVERIFY(colours.size() <= 16);
  }
};

}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::PicturesTest)
#include "pictures_test.moc"
