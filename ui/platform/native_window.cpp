// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/native_window.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

#if defined(QUIVOLEX_HAVE_XCB)

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#endif

namespace quivolex {

namespace {

// The frame as Qt knows it, in logical pixels. On X11 Qt reads the frame extents the window
// manager has set, again after each change of them; before the window manager has told any, the
// frame is none.
QMargins QtFrameMargins(QWidget* window) {
  return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

}  // namespace

#if defined(QUIVOLEX_HAVE_XCB)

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

constexpr char kMotifHints[] = "_MOTIF_WM_HINTS";
// What Mutter's frames client sets on each frame it draws.
constexpr char kFramesClientExtents[] = "_MUTTER_FRAME_EXTENTS";

xcb_intern_atom_cookie_t InternAtom(xcb_connection_t* connection, const char* name) {
  return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

}  // namespace

// The window's side of the conversation with the window manager, over Qt's connection. The atoms
// of the Extended Window Manager Hints and of the Motif hints are fetched in one batch when it is
// made; every request then goes out without a round trip of its own, and only the questions that
// need an answer wait for one. Those questions are checked requests, whose errors (a window that
// no longer exists) their replies drop, outside Qt's event handling.
class NativeWindow::X11 {
 public:
  // How the window manager tells the frame it puts around a window.
  enum class FrameTelling { kNoWindowManager, kOnlyOnceFramed, kOnRequest };

  // Null when the atoms cannot be had. `window` tells the screen the window manager serves.
  static std::unique_ptr<X11> Open(xcb_connection_t* connection, xcb_window_t window) {
    xcb_ewmh_connection_t ewmh{};
    xcb_intern_atom_cookie_t* ewmh_cookies = xcb_ewmh_init_atoms(connection, &ewmh);
    const xcb_intern_atom_cookie_t motif_cookie = InternAtom(connection, kMotifHints);
    const xcb_intern_atom_cookie_t frames_cookie = InternAtom(connection, kFramesClientExtents);
    const xcb_query_tree_cookie_t tree_cookie = xcb_query_tree(connection, window);
    const bool have_ewmh = xcb_ewmh_init_atoms_replies(&ewmh, ewmh_cookies, nullptr) != 0;
    const ReplyPointer<xcb_intern_atom_reply_t> motif(
        xcb_intern_atom_reply(connection, motif_cookie, nullptr));
    const ReplyPointer<xcb_intern_atom_reply_t> frames(
        xcb_intern_atom_reply(connection, frames_cookie, nullptr));
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, tree_cookie, nullptr));
    if (!have_ewmh) return nullptr;
    std::unique_ptr<X11> x11(new X11(ewmh));
    if (!motif || !frames || !tree) return nullptr;
    x11->motif_hints_ = motif->atom;
    x11->frames_client_extents_ = frames->atom;
    for (int screen = 0; screen < ewmh.nb_screens; ++screen) {
      if (ewmh.screens[screen]->root == tree->root) x11->screen_ = screen;
    }
    return x11;
  }

  ~X11() { xcb_ewmh_connection_wipe(&ewmh_); }
  X11(const X11&) = delete;
  X11& operator=(const X11&) = delete;

  // Qt has no window flag for the taskbar states: it sets only the states its flags and window
  // states name, and merges them into whatever the property holds when it maps the window.
  void KeepOffTaskbar(xcb_window_t window) {
    std::vector<xcb_atom_t> states;
    xcb_ewmh_get_atoms_reply_t told{};
    const xcb_get_property_cookie_t cookie = xcb_ewmh_get_wm_state(&ewmh_, window);
    if (xcb_ewmh_get_wm_state_reply(&ewmh_, cookie, &told, nullptr) != 0) {
      states.assign(told.atoms, told.atoms + told.atoms_len);
      xcb_ewmh_get_atoms_reply_wipe(&told);
    }
    for (const xcb_atom_t wanted :
         {ewmh_._NET_WM_STATE_SKIP_TASKBAR, ewmh_._NET_WM_STATE_SKIP_PAGER}) {
      if (std::find(states.begin(), states.end(), wanted) == states.end()) states.push_back(wanted);
    }
    xcb_ewmh_set_wm_state(&ewmh_, window, static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(ewmh_.connection);
  }

  // Qt titles a window with an empty title after the program, and QWindow::icon() falls back on
  // the program's icon, so neither can be emptied through Qt.
  void ClearCaptionAndIcon(xcb_window_t window) {
    xcb_ewmh_set_wm_name(&ewmh_, window, 0, "");
    xcb_change_property(ewmh_.connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                        ewmh_.UTF8_STRING, 8, 0, nullptr);
    xcb_delete_property(ewmh_.connection, window, ewmh_._NET_WM_ICON);
    xcb_flush(ewmh_.connection);
  }

  // Qt writes no Motif decorations for a splash window, frameless or not: it leaves them to the
  // window type, which not every window manager knows.
  void AskForNoDecorations(xcb_window_t window) {
    // flags, functions, decorations, input mode, status: only the decorations are given, as none.
    constexpr std::uint32_t kDecorationsGiven = 1u << 1;
    const std::uint32_t hints[5] = {kDecorationsGiven, 0, 0, 0, 0};
    xcb_change_property(ewmh_.connection, XCB_PROP_MODE_REPLACE, window, motif_hints_, motif_hints_,
                        32, 5, hints);
    xcb_flush(ewmh_.connection);
  }

  // Whether the frame around `window` is one Mutter's frames client drew: a GTK header bar that
  // shows a minimise button on every window (the decoration layout permitting), whatever its
  // hints say.
  bool FramedByFramesClient(xcb_window_t window) {
    xcb_connection_t* connection = ewmh_.connection;
    const ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return false;
    const ReplyPointer<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, tree->parent, frames_client_extents_, XCB_ATOM_ANY, 0, 4),
        nullptr));
    return extents && extents->type != XCB_ATOM_NONE;
  }

  // Qt writes the Motif hints from the window flags, which, without a minimise button, leave
  // minimising out; the rest of what Qt wrote stays.
  void AllowMinimising(xcb_window_t window) {
    constexpr std::uint32_t kFunctionsGiven = 1u << 0;
    constexpr std::uint32_t kAllFunctionsBut = 1u << 0;
    constexpr std::uint32_t kMinimise = 1u << 3;
    xcb_connection_t* connection = ewmh_.connection;
    const ReplyPointer<xcb_get_property_reply_t> told(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, motif_hints_, motif_hints_, 0, 5),
        nullptr));
    if (!told || told->format != 32 || xcb_get_property_value_length(told.get()) != 5 * 4) return;
    std::uint32_t hints[5];
    std::memcpy(hints, xcb_get_property_value(told.get()), sizeof hints);
    if ((hints[0] & kFunctionsGiven) == 0) return;
    // With "all functions" set, the functions named are the ones left out.
    if ((hints[1] & kAllFunctionsBut) != 0) {
      hints[1] &= ~kMinimise;
    } else {
      hints[1] |= kMinimise;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, motif_hints_, motif_hints_, 32,
                        5, hints);
    xcb_flush(connection);
  }

  // Qt tells neither whether a window manager runs nor what it supports.
  // A window manager runs when the root window names a check window that names itself too (a
  // check window left behind by a window manager that has ended is gone, or names nothing); it
  // tells frames on request when it lists _NET_REQUEST_FRAME_EXTENTS among what it supports.
  FrameTelling WindowManagerFrameTelling() {
    const xcb_window_t root = ewmh_.screens[screen_]->root;
    const xcb_get_property_cookie_t root_check = xcb_ewmh_get_supporting_wm_check(&ewmh_, root);
    const xcb_get_property_cookie_t supported_cookie = xcb_ewmh_get_supported(&ewmh_, screen_);
    xcb_window_t check_window = XCB_WINDOW_NONE;
    const bool named =
        xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, root_check, &check_window, nullptr) != 0;
    xcb_ewmh_get_atoms_reply_t supported{};
    const bool listed =
        xcb_ewmh_get_supported_reply(&ewmh_, supported_cookie, &supported, nullptr) != 0;
    bool on_request = false;
    if (listed) {
      on_request =
          std::find(supported.atoms, supported.atoms + supported.atoms_len,
                    ewmh_._NET_REQUEST_FRAME_EXTENTS) != supported.atoms + supported.atoms_len;
      xcb_ewmh_get_atoms_reply_wipe(&supported);
    }
    if (!named) return FrameTelling::kNoWindowManager;
    const xcb_get_property_cookie_t own_check =
        xcb_ewmh_get_supporting_wm_check(&ewmh_, check_window);
    xcb_window_t named_by_itself = XCB_WINDOW_NONE;
    const bool confirmed =
        xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, own_check, &named_by_itself, nullptr) != 0;
    if (!confirmed || named_by_itself != check_window) return FrameTelling::kNoWindowManager;
    return on_request ? FrameTelling::kOnRequest : FrameTelling::kOnlyOnceFramed;
  }

  // Qt never asks for the frame extents: it only reads them once a window manager has set them.
  void RequestFrameExtents(xcb_window_t window) {
    xcb_ewmh_request_frame_extents(&ewmh_, screen_, window);
    xcb_flush(ewmh_.connection);
  }

  void Flush() { xcb_flush(ewmh_.connection); }

  // Whether the X event `event` says the window manager has set the frame extents of `window`:
  // Qt then reads them anew, but tells no one that they changed.
  bool TellsFrameExtents(const void* event, xcb_window_t window) const {
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if ((generic->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
    return change->window == window && change->atom == ewmh_._NET_FRAME_EXTENTS &&
           change->state == XCB_PROPERTY_NEW_VALUE;
  }

  // Whether the X event `event` is an application's request to activate `window`, the one Qt
  // sends the root window and receives back itself.
  bool AsksToActivate(const void* event, xcb_window_t window) const {
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* message = static_cast<const xcb_client_message_event_t*>(event);
    constexpr std::uint32_t kFromApplication = 1;
    return message->window == window && message->type == ewmh_._NET_ACTIVE_WINDOW &&
           message->format == 32 && message->data.data32[0] == kFromApplication;
  }

 private:
  explicit X11(const xcb_ewmh_connection_t& ewmh) : ewmh_(ewmh) {}

  xcb_ewmh_connection_t ewmh_;
  xcb_atom_t motif_hints_ = XCB_ATOM_NONE;
  xcb_atom_t frames_client_extents_ = XCB_ATOM_NONE;
  int screen_ = 0;
};

namespace {

xcb_window_t X11Window(const QWidget* window) {
  return static_cast<xcb_window_t>(window->internalWinId());
}

}  // namespace

NativeWindow::NativeWindow(QWidget* window) : QObject(window), window_(window) {
  frame_timeout_.setSingleShot(true);
  // Not told in time: what is known by then, which the window manager may still change.
  connect(&frame_timeout_, &QTimer::timeout, this, [this] {
    frame_may_change_ = true;
    Answer(QtFrameMargins(window_));
  });
  settle_timer_.setSingleShot(true);
  connect(&settle_timer_, &QTimer::timeout, this, &NativeWindow::EndFollowing);
}

NativeWindow::~NativeWindow() = default;

NativeWindow::X11* NativeWindow::X11Session() {
  if (!x11_looked_up_) {
    x11_looked_up_ = true;
    if (xcb_connection_t* connection = X11Connection()) {
      x11_ = X11::Open(connection, X11Window(window_));
    }
  }
  return x11_.get();
}

void NativeWindow::KeepOffTaskbar(QWidget* owner) {
  window_->winId();
  X11* x11 = X11Session();
  if (x11 == nullptr) return;
  x11->KeepOffTaskbar(X11Window(window_));
  // Qt writes the transient parent (WM_TRANSIENT_FOR) itself when it maps the window; without
  // one it names the program's client leader.
  QWindow* parent = owner != nullptr && owner->isVisible() ? owner->windowHandle() : nullptr;
  window_->windowHandle()->setTransientParent(parent);
}

void NativeWindow::ClearCaptionAndIcon() {
  if (!window_->testAttribute(Qt::WA_WState_Created)) return;
  if (X11* x11 = X11Session()) x11->ClearCaptionAndIcon(X11Window(window_));
}

void NativeWindow::AskForNoDecorations() {
  window_->winId();
  if (X11* x11 = X11Session()) x11->AskForNoDecorations(X11Window(window_));
}

void NativeWindow::WhenFrameKnown(std::chrono::milliseconds timeout,
                                  std::function<void(QMargins)> known) {
  window_->winId();
  X11* x11 = X11Session();
  const X11::FrameTelling telling =
      x11 != nullptr ? x11->WindowManagerFrameTelling() : X11::FrameTelling::kOnlyOnceFramed;
  frame_may_change_ = false;
  if (telling == X11::FrameTelling::kNoWindowManager) {
    frame_ = QMargins();
    known(frame_);
    return;
  }
  if (telling == X11::FrameTelling::kOnlyOnceFramed) {
    // On X11 the window manager frames the window once it is mapped.
    frame_may_change_ = x11 != nullptr;
    frame_ = QtFrameMargins(window_);
    known(frame_);
    return;
  }
  known_ = std::move(known);
  UpdateEventFilter();
  frame_timeout_.start(timeout);
  x11->RequestFrameExtents(X11Window(window_));
}

void NativeWindow::FollowFrame(std::chrono::milliseconds settle,
                               std::function<void(QMargins)> changed) {
  if (!frame_may_change_) return;
  changed_ = std::move(changed);
  settle_timer_.setInterval(settle);
  window_->setWindowOpacity(0.0);
  window_->windowHandle()->installEventFilter(this);
  UpdateEventFilter();
  if (window_->windowHandle()->isExposed()) settle_timer_.start();
}

void NativeWindow::LetTheFramesMinimiseButtonWork() {
  window_->winId();
  if (X11Session() == nullptr) return;
  minimise_button_to_check_ = true;
  window_->windowHandle()->installEventFilter(this);
}

bool NativeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_->windowHandle() || event->type() != QEvent::Expose ||
      !window_->windowHandle()->isExposed()) {
    return QObject::eventFilter(watched, event);
  }
  if (changed_ && !settle_timer_.isActive()) settle_timer_.start();
  // Exposed, the window stands in the frame the window manager put around it.
  if (minimise_button_to_check_ && x11_) {
    minimise_button_to_check_ = false;
    if (x11_->FramedByFramesClient(X11Window(window_))) x11_->AllowMinimising(X11Window(window_));
    if (!changed_) window_->windowHandle()->removeEventFilter(this);
  }
  return QObject::eventFilter(watched, event);
}

void NativeWindow::Activate() {
  window_->winId();
  // Where Qt sends no request (no window manager that takes one), it sets the input focus itself.
  activation_on_its_way_ = X11Session() != nullptr;
  UpdateEventFilter();
  window_->activateWindow();
}

bool NativeWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (activation_on_its_way_ && x11_ && type == "xcb_generic_event_t" &&
      x11_->AsksToActivate(message, X11Window(window_))) {
    // Left to the window manager, which answers with the input focus, or not at all.
    activation_on_its_way_ = false;
    UpdateEventFilter();
    return true;
  }
  if ((known_ || changed_) && x11_ && type == "xcb_generic_event_t" &&
      x11_->TellsFrameExtents(message, X11Window(window_))) {
    // Read once Qt has handled the event, outside its event processing.
    QMetaObject::invokeMethod(this, &NativeWindow::OnFrameExtentsChanged, Qt::QueuedConnection);
  }
  return false;
}

void NativeWindow::OnFrameExtentsChanged() {
  const QMargins frame = QtFrameMargins(window_);
  if (known_) {
    // An answer of no frame may come before the window manager has made the frame.
    frame_may_change_ = frame.isNull();
    Answer(frame);
  } else if (changed_ && frame != frame_) {
    frame_ = frame;
    if (settle_timer_.isActive()) settle_timer_.start();
    changed_(frame);
  }
}

void NativeWindow::Answer(QMargins frame) {
  frame_timeout_.stop();
  frame_ = frame;
  const std::function<void(QMargins)> known = std::exchange(known_, nullptr);
  UpdateEventFilter();
  if (known) known(frame);
}

void NativeWindow::EndFollowing() {
  settle_timer_.stop();
  if (window_->windowHandle() != nullptr && !minimise_button_to_check_) {
    window_->windowHandle()->removeEventFilter(this);
  }
  changed_ = nullptr;
  UpdateEventFilter();
  window_->setWindowOpacity(1.0);
  // Qt leaves the opacity in the connection's buffer until something else sends it.
  if (x11_) x11_->Flush();
}

// The X events are looked at only while an answer is awaited, a frame followed, or an activation
// request on its way.
void NativeWindow::UpdateEventFilter() {
  if (known_ || changed_ || activation_on_its_way_) {
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
  } else {
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
  }
}

#else  // no X11: the best the platform offers

class NativeWindow::X11 {};

NativeWindow::NativeWindow(QWidget* window) : QObject(window), window_(window) {}

NativeWindow::~NativeWindow() = default;

void NativeWindow::KeepOffTaskbar(QWidget*) {}

void NativeWindow::ClearCaptionAndIcon() {}

void NativeWindow::AskForNoDecorations() {}

void NativeWindow::WhenFrameKnown(std::chrono::milliseconds, std::function<void(QMargins)> known) {
  window_->winId();
  known(QtFrameMargins(window_));
}

void NativeWindow::FollowFrame(std::chrono::milliseconds, std::function<void(QMargins)>) {}

void NativeWindow::LetTheFramesMinimiseButtonWork() {}

void NativeWindow::Activate() { window_->activateWindow(); }

bool NativeWindow::eventFilter(QObject* watched, QEvent* event) {
  return QObject::eventFilter(watched, event);
}

bool NativeWindow::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }

#endif

}  // namespace quivolex
