// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Which platforms Qt tries in each kind of session, and the order the program asks for instead.
// The "tries" column is Qt's own behaviour, as its plugin loader reports each attempt; it holds
// for Qt 6.4 and the rule is unchanged in later Qt 6 releases.

#include <QTest>

#include "ui/platform/platform_start.h"

namespace quivolex {
namespace {

class PlatformOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void followsQtsRulesAndPutsXWaylandFirst_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("tries");
    QTest::addColumn<QString>("chosen");

    const QStringList none;
    const QStringList both = {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"};
    QTest::newRow("no display at all: X11, left to Qt") << none << none << "xcb" << "";
    QTest::newRow("X11 session: left to Qt") << QStringList{"DISPLAY=:0"} << none << "xcb" << "";
    QTest::newRow("Wayland session without XWayland: left to Qt")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << none << "wayland;xcb" << "";
    QTest::newRow("Wayland session with XWayland: XWayland first")
        << both << none << "wayland;xcb" << "xcb;wayland";
    QTest::newRow("empty WAYLAND_DISPLAY is set, as Qt reads it")
        << QStringList{"WAYLAND_DISPLAY=", "DISPLAY=:0"} << none << "wayland;xcb"
        << "xcb;wayland";
    QTest::newRow("XDG_SESSION_TYPE=wayland alone makes a Wayland session")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << none << "wayland;xcb"
        << "xcb;wayland";
    QTest::newRow("another session type is not Wayland")
        << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << none << "xcb" << "";
    QTest::newRow("empty DISPLAY offers no XWayland")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << none << "wayland;xcb" << "";
    QTest::newRow("user's QT_QPA_PLATFORM wins, options dropped from the names")
        << (both + QStringList{"QT_QPA_PLATFORM=offscreen:configfile=a.json"}) << none
        << "offscreen" << "";
    QTest::newRow("user's own wayland;xcb is kept")
        << (both + QStringList{"QT_QPA_PLATFORM=wayland;xcb"}) << none << "wayland;xcb" << "";
    QTest::newRow("empty QT_QPA_PLATFORM is unset, as Qt reads it")
        << (both + QStringList{"QT_QPA_PLATFORM="}) << none << "wayland;xcb" << "xcb;wayland";
    QTest::newRow("empty entries are skipped, blanks and case kept")
        << QStringList{"QT_QPA_PLATFORM=;wayland; XCB;"} << none << "wayland; XCB" << "";
    QTest::newRow("a list of empty entries names nothing")
        << QStringList{"QT_QPA_PLATFORM=;"} << none << "" << "";
    QTest::newRow("-platform wins over QT_QPA_PLATFORM and the session")
        << (both + QStringList{"QT_QPA_PLATFORM=offscreen"}) << QStringList{"-platform", "xcb"}
        << "xcb" << "";
    QTest::newRow("the last -platform wins, --platform too")
        << none << QStringList{"-platform", "xcb", "--platform", "offscreen"} << "offscreen" << "";
    QTest::newRow("a -platform word that is another option's value is no option")
        << none << QStringList{"-qwindowtitle", "-platform", "minimal"} << "xcb" << "";
    QTest::newRow("-platform without a value is ignored")
        << both << QStringList{"-platform"} << "wayland;xcb" << "xcb;wayland";
  }

  void followsQtsRulesAndPutsXWaylandFirst() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QString, tries);
    QFETCH(QString, chosen);
    QProcessEnvironment environment;
    for (const QString& variable : variables) {
      const qsizetype equals = variable.indexOf('=');
      environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(PlatformsQtTries(arguments, environment).platforms.join(';'), tries);
    QCOMPARE(ChoosePlatform(arguments, environment), chosen);
  }
};

}  // namespace
}  // namespace quivolex

QTEST_GUILESS_MAIN(quivolex::PlatformOrderTest)
#include "platform_order_test.moc"
