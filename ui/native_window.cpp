// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/native_window.h"

#include <QWindow>

#if defined(QUIVOLEX_HAVE_XCB)

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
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

QMargins OuterFrameMargins(QWidget* window, std::chrono::milliseconds timeout) {
  const auto native = static_cast<xcb_window_t>(window->winId());
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) {
    return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  }
  if (!WindowManagerRunning(connection)) return QMargins();

  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  xcb_client_message_event_t request;
  std::memset(&request, 0, sizeof request);
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = native;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(connection, 0, RootWindow(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);

  // The answer is a property on the window, usually there within a few milliseconds.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const std::vector<std::uint32_t> frame =
        CardinalsOrAtoms(connection, native, extents, XCB_ATOM_CARDINAL);
    if (frame.size() == 4) {
      // Left, right, top, bottom, in device pixels; the windows work in logical ones.
      const qreal ratio = window->devicePixelRatioF();
      const auto logical = [ratio](std::uint32_t extent) { return qRound(extent / ratio); };
      return QMargins(logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3]));
    }
    if (std::chrono::steady_clock::now() >= deadline) return QMargins();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace quivolex

#else  // no X11: the best the platform offers

namespace quivolex {

void KeepOffTaskbar(QWidget*) {}

QMargins OuterFrameMargins(QWidget* window, std::chrono::milliseconds) {
  window->winId();
  return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

}  // namespace quivolex

#endif
