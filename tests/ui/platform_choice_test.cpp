// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The window-system platform the program asks for in each kind of session.

#include <QTest>

#include "ui/platform/platform_choice.h"

namespace quivolex {
namespace {

class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void choosesXWaylandOnlyWhenOfferedAndUnchosen_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("platform");
    QTest::newRow("Wayland session with XWayland runs through XWayland, else natively")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << "xcb;wayland";
    QTest::newRow("Wayland session without XWayland is left to Qt")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "";
    QTest::newRow("X11 session is left to Qt") << QStringList{"DISPLAY=:0"} << "";
    QTest::newRow("no display at all is left to Qt") << QStringList{} << "";
    QTest::newRow("user's wayland wins over XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << "";
    QTest::newRow("user's offscreen wins over XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"}
        << "";
    QTest::newRow("empty QT_QPA_PLATFORM counts as unchosen, as Qt reads it")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM="}
        << "xcb;wayland";
    QTest::newRow("empty WAYLAND_DISPLAY offers no Wayland")
        << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << "";
    QTest::newRow("empty DISPLAY offers no XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << "";
  }

  void choosesXWaylandOnlyWhenOfferedAndUnchosen() {
    QFETCH(QStringList, variables);
    QFETCH(QString, platform);
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
      const qsizetype equals = variable.indexOf('=');
      environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(ChoosePlatform(environment), platform);
  }

  void applyingSetsThePlatformAndKeepsTheUsers() {
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("DISPLAY", ":0");
    qunsetenv("QT_QPA_PLATFORM");
    ApplyPlatformChoice();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));

    qputenv("QT_QPA_PLATFORM", "wayland");
    ApplyPlatformChoice();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
  }
};

}  // namespace
}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::PlatformChoiceTest)
#include "platform_choice_test.moc"
