// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/native_window.h"

#include <QWindow>

#if defined(QUIVOLEX_HAVE_XCB)

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quivolex {
namespace {

struct FreeDeleter {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeDeleter>;

// Qt's connection to the X server, or null when the program does not run on X11 (the offscreen
// platform hands out the interface too, but without a connection).
xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> CardinalsOrAtoms(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, xcb_atom_t type) {
  const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values,
                                    values + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool WindowManagerRunning(xcb_connection_t* connection) {
  return !CardinalsOrAtoms(connection, RootWindow(connection),
                           Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
              .empty();
}

// The frame extents as the window manager gives them: left, right, top, bottom, in device pixels.
using FrameExtents = std::vector<std::uint32_t>;

// The extents the window manager last told for a window of the program.
std::optional<FrameExtents> last_told_extents;

std::optional<FrameExtents> ToldExtents(xcb_connection_t* connection, xcb_window_t window) {
  FrameExtents extents = CardinalsOrAtoms(
      connection, window, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (extents.size() != 4) return std::nullopt;
  last_told_extents = extents;
  return extents;
}

// The windows work in logical pixels.
QMargins LogicalMargins(const FrameExtents& extents, const QWidget* window) {
  const qreal ratio = window->devicePixelRatioF();
  const auto logical = [ratio](std::uint32_t extent) { return qRound(extent / ratio); };
  return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                  logical(extents[3]));
}

QMargins QtFrameMargins(QWidget* window) {
  return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

void SendFrameExtentsRequest(xcb_connection_t* connection, xcb_window_t window) {
  xcb_client_message_event_t request;
  std::memset(&request, 0, sizeof request);
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, RootWindow(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
}

// Waits for the window manager's answer to a frame extents request: the property it sets on the
// window, seen as the X server's PropertyNotify passes through Qt's event dispatch. Lives as a
// child of the window, so it goes with it.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameExtentsWatch(QWidget* window, xcb_connection_t* connection,
                    std::chrono::milliseconds timeout, std::function<void(QMargins)> known)
      : QObject(window),
        window_(window),
        connection_(connection),
        native_(static_cast<xcb_window_t>(window->winId())),
        extents_atom_(Atom(connection, "_NET_FRAME_EXTENTS")),
        known_(std::move(known)) {
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Answer(KnownFrameMargins(window_)); });
    timer_.start(timeout);
    SendFrameExtentsRequest(connection_, native_);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != native_ || change->atom != extents_atom_ ||
        change->state != XCB_PROPERTY_NEW_VALUE) {
      return false;
    }
    // Answered after Qt has handled the event, outside its event processing.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (const auto extents = ToldExtents(connection_, native_)) {
            Answer(LogicalMargins(*extents, window_));
          }
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  void Answer(QMargins frame) {
    if (answered_) return;
    answered_ = true;
    timer_.stop();
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
    deleteLater();
    if (window_) known_(frame);
  }

  QPointer<QWidget> window_;
  xcb_connection_t* connection_;
  xcb_window_t native_;
  xcb_atom_t extents_atom_;
  std::function<void(QMargins)> known_;
  QTimer timer_;
  bool answered_ = false;
};

}  // namespace

void KeepOffTaskbar(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto native = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  // Qt merges its own states into whatever the property holds when it maps the window.
  std::vector<std::uint32_t> states = CardinalsOrAtoms(connection, native, state, XCB_ATOM_ATOM);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t wanted = Atom(connection, name);
    if (std::find(states.begin(), states.end(), wanted) == states.end()) states.push_back(wanted);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, state, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
  xcb_flush(connection);
}

void ClearCaptionAndIcon(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) return;
  const auto native = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, Atom(connection, "_NET_WM_NAME"),
                      utf8, 8, 0, nullptr);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_NAME, utf8, 8, 0,
                      nullptr);
  xcb_delete_property(connection, native, Atom(connection, "_NET_WM_ICON"));
  xcb_flush(connection);
}

void AskForNoDecorations(QWidget* window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto native = static_cast<xcb_window_t>(window->winId());
  // flags, functions, decorations, input mode, status: only the decorations are given, as none.
  constexpr std::uint32_t kDecorationsGiven = 1u << 1;
  const std::uint32_t hints[5] = {kDecorationsGiven, 0, 0, 0, 0};
  const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, motif, motif, 32, 5, hints);
  xcb_flush(connection);
}

QMargins KnownFrameMargins(QWidget* window) {
  window->winId();
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return QtFrameMargins(window);
  if (!WindowManagerRunning(connection)) return QMargins();
  if (const auto told = ToldExtents(connection, static_cast<xcb_window_t>(window->winId()))) {
    return LogicalMargins(*told, window);
  }
  if (last_told_extents) return LogicalMargins(*last_told_extents, window);
  return QtFrameMargins(window);
}

void WhenFrameKnown(QWidget* window, std::chrono::milliseconds timeout,
                    std::function<void(QMargins)> known) {
  window->winId();
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    known(QtFrameMargins(window));
    return;
  }
  if (!WindowManagerRunning(connection)) {
    known(QMargins());
    return;
  }
  new FrameExtentsWatch(window, connection, timeout, std::move(known));
}

}  // namespace quivolex

#else  // no X11: the best the platform offers

namespace quivolex {

void KeepOffTaskbar(QWidget*) {}

void ClearCaptionAndIcon(QWidget*) {}

void AskForNoDecorations(QWidget*) {}

QMargins KnownFrameMargins(QWidget* window) {
  window->winId();
  return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

void WhenFrameKnown(QWidget* window, std::chrono::milliseconds,
                    std::function<void(QMargins)> known) {
  known(KnownFrameMargins(window));
}

}  // namespace quivolex

#endif
