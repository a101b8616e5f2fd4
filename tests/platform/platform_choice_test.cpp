// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// The one platform decision the program makes: XWayland first where the user chose no platform
// and a Wayland session also offers X11; Qt's own choice everywhere else.

#include <QTest>

#include "ui/platform/platform_start.h"

namespace quivolex {
namespace {

class PlatformChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void putsXWaylandFirstOnlyWhereNothingWasChosen_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("chosen");

    const QStringList none;
    const QStringList both = {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    const QString xwayland_first = "xcb;wayland";
    QTest::newRow("Wayland session with XWayland") << both << none << xwayland_first;
    QTest::newRow("no display at all") << none << none << "";
    QTest::newRow("X11 session") << QStringList{"DISPLAY=:0"} << none << "";
    QTest::newRow("Wayland session without XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << none << "";
    QTest::newRow("empty DISPLAY offers no XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << none << "";
    QTest::newRow("WAYLAND_DISPLAY set but empty is a Wayland session")
        << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << none << xwayland_first;
    QTest::newRow("XDG_SESSION_TYPE=wayland is a Wayland session")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << none << xwayland_first;
    QTest::newRow("another session type is not")
        << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << none << "";
    QTest::newRow("QT_QPA_PLATFORM is the user's choice")
        << (both + QStringList{"QT_QPA_PLATFORM=wayland"}) << none << "";
    QTest::newRow("empty QT_QPA_PLATFORM chooses nothing")
        << (both + QStringList{"QT_QPA_PLATFORM="}) << none << xwayland_first;
    QTest::newRow("-platform is the user's choice")
        << both << QStringList{"-platform", "wayland"} << "";
    QTest::newRow("--platform is the user's choice")
        << both << QStringList{"--platform", "wayland"} << "";
    QTest::newRow("a -platform word without a value still counts")
        << both << QStringList{"-platform"} << "";
    QTest::newRow("other words choose nothing")
        << both << QStringList{"-platformtheme", "gtk3", "platform"} << xwayland_first;
  }

  void putsXWaylandFirstOnlyWhereNothingWasChosen() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QString, chosen);
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
      const qsizetype equals = variable.indexOf('=');
      environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(ChoosePlatform(arguments, environment), chosen);
  }
};

}  // namespace
}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::PlatformChoiceTest)
#include "platform_choice_test.moc"
