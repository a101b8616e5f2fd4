// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Learning a window's frame on a real X server with no window manager of its own: the test plays
// the window manager's part by setting the root window's properties itself, so each case shows
// whom the window asks, and when it does not wait at all.

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/platform/native_window.h"
#include "ui/program_settings.h"

namespace quivolex {
namespace {

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      Connection(),
      xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

void SetProperty(xcb_window_t window, const char* name, xcb_atom_t type,
                 const std::vector<std::uint32_t>& values) {
  xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, Atom(name), type, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
  xcb_flush(Connection());
}

xcb_window_t NewCheckWindow() {
  const xcb_window_t window = xcb_generate_id(Connection());
  xcb_create_window(Connection(), XCB_COPY_FROM_PARENT, window, Root(), 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  return window;
}

// What the root window says of the window manager.
enum class Check { kNone, kNamesItself, kNamesNothing, kGone };

void PretendWindowManager(Check check, bool tells_on_request) {
  xcb_delete_property(Connection(), Root(), Atom("_NET_SUPPORTING_WM_CHECK"));
  std::vector<std::uint32_t> supported = {Atom("_NET_FRAME_EXTENTS")};
  if (tells_on_request) supported.push_back(Atom("_NET_REQUEST_FRAME_EXTENTS"));
  SetProperty(Root(), "_NET_SUPPORTED", XCB_ATOM_ATOM, supported);
  if (check == Check::kNone) return;
  const xcb_window_t check_window = NewCheckWindow();
  SetProperty(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check_window});
  if (check == Check::kNamesItself) {
    SetProperty(check_window, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check_window});
  }
  if (check == Check::kGone) xcb_destroy_window(Connection(), check_window);
  xcb_flush(Connection());
}

// A window with its NativeWindow, and the frame it was told, if any.
struct Framed {
  QWidget window;
  NativeWindow* native = new NativeWindow(&window);
  std::optional<QMargins> told;

  void Ask(std::chrono::milliseconds timeout) {
    native->WhenFrameKnown(timeout, [this](QMargins frame) { told = frame; });
  }
};

}  // namespace
}  // namespace quivolex

Q_DECLARE_METATYPE(quivolex::Check)
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)

namespace quivolex {

class NativeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallProgramSettings();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
  }

  void answersAtOnceWhenNoAnswerWillCome_data() {
    QTest::addColumn<Check>("check");
    QTest::addColumn<bool>("tells_on_request");
    QTest::newRow("no window manager") << Check::kNone << true;
    QTest::newRow("a check window that does not name itself") << Check::kNamesNothing << true;
    QTest::newRow("a check window that is gone") << Check::kGone << true;
    QTest::newRow("a window manager that does not tell frames on request")
        << Check::kNamesItself << false;
  }

  // The window has not been framed, so there is no frame to tell but none. Only a window
  // manager that runs can still frame it otherwise once it shows.
  void answersAtOnceWhenNoAnswerWillCome() {
    QFETCH(Check, check);
    QFETCH(bool, tells_on_request);
    PretendWindowManager(check, tells_on_request);
    Framed framed;
    framed.Ask(std::chrono::minutes(1));
    QCOMPARE(framed.told, std::optional<QMargins>(QMargins()));
    QCOMPARE(framed.native->FrameMayChange(), check == Check::kNamesItself);
  }

  // The window manager's answer, and whether the window may still be framed otherwise once it
  // shows: an answer of no frame can come before the window manager has made the frame.
  void answerTellsWhetherTheFrameMayChange_data() {
    QTest::addColumn<std::vector<std::uint32_t>>("answer");
    QTest::addColumn<QMargins>("told");
    QTest::addColumn<bool>("may_change");
    QTest::newRow("a frame") << std::vector<std::uint32_t>{2, 3, 21, 4} << QMargins(2, 21, 3, 4)
                             << false;
    QTest::newRow("no frame") << std::vector<std::uint32_t>{0, 0, 0, 0} << QMargins() << true;
  }

  void answerTellsWhetherTheFrameMayChange() {
    QFETCH(std::vector<std::uint32_t>, answer);
    QFETCH(QMargins, told);
    QFETCH(bool, may_change);
    PretendWindowManager(Check::kNamesItself, true);
    Framed framed;
    framed.Ask(std::chrono::minutes(1));
    SetProperty(static_cast<xcb_window_t>(framed.window.winId()), "_NET_FRAME_EXTENTS",
                XCB_ATOM_CARDINAL, answer);
    QTRY_VERIFY_WITH_TIMEOUT(framed.told.has_value(), 30000);
    QCOMPARE(*framed.told, told);
    QCOMPARE(framed.native->FrameMayChange(), may_change);
  }

  // Where the frame may change, the shown window follows each frame told, transparent, until the
  // frames settle; where it may not, nothing is followed and the window is drawn as ever.
  void followsTheFrameUntilItSettles_data() {
    QTest::addColumn<std::vector<std::uint32_t>>("answer");
    QTest::addColumn<QList<QMargins>>("followed");
    QTest::newRow("answered with no frame, framed once shown")
        << std::vector<std::uint32_t>{0, 0, 0, 0} << QList<QMargins>{QMargins(1, 39, 1, 1)};
    QTest::newRow("answered with the frame")
        << std::vector<std::uint32_t>{1, 1, 39, 1} << QList<QMargins>{};
  }

  void followsTheFrameUntilItSettles() {
    QFETCH(std::vector<std::uint32_t>, answer);
    QFETCH(QList<QMargins>, followed);
    PretendWindowManager(Check::kNamesItself, true);
    Framed framed;
    framed.window.resize(100, 50);
    const auto window = static_cast<xcb_window_t>(framed.window.winId());
    framed.Ask(std::chrono::minutes(1));
    SetProperty(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, answer);
    QTRY_VERIFY_WITH_TIMEOUT(framed.told.has_value(), 30000);
    QList<QMargins> changes;
    framed.native->FollowFrame(std::chrono::seconds(1),
                               [&](QMargins frame) { changes.append(frame); });
    framed.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&framed.window));
    // Opacities exactly: fully opaque or fully transparent.
    QVERIFY(framed.window.windowOpacity() == (followed.isEmpty() ? 1.0 : 0.0));
    // The window manager frames the shown window: left, right, top, bottom.
    SetProperty(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, {1, 1, 39, 1});
    QTRY_VERIFY_WITH_TIMEOUT(framed.window.windowOpacity() == 1.0, 30000);
    QCOMPARE(changes, followed);
  }

  void asksAWindowManagerThatTellsOnRequest() {
    PretendWindowManager(Check::kNamesItself, true);
    Framed framed;
    framed.Ask(std::chrono::minutes(1));
    QVERIFY(!framed.told);
    // The window manager's answer: left, right, top, bottom.
    SetProperty(static_cast<xcb_window_t>(framed.window.winId()), "_NET_FRAME_EXTENTS",
                XCB_ATOM_CARDINAL, {2, 3, 21, 4});
    QTRY_VERIFY_WITH_TIMEOUT(framed.told.has_value(), 30000);
    QCOMPARE(*framed.told, QMargins(2, 21, 3, 4));
  }

  void goesOnWithoutTheFrameWhenTheAnswerIsLate() {
    PretendWindowManager(Check::kNamesItself, true);
    Framed framed;
    framed.Ask(std::chrono::milliseconds(50));
    QVERIFY(!framed.told);
    QTRY_VERIFY_WITH_TIMEOUT(framed.told.has_value(), 30000);
    QCOMPARE(*framed.told, QMargins());
  }
};

}  // namespace quivolex

QTEST_MAIN(quivolex::NativeWindowTest)
#include "native_window_test.moc"
