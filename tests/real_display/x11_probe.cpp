// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <QElapsedTimer>
#include <initializer_list>
#include <vector>

namespace quivolex {
namespace {

// Windows of the program come and go while they are read; a vanished window is no failure.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

Display* Dpy(void* display) { return static_cast<Display*>(display); }

// One property as a list of 32-bit items (Xlib hands them out as longs).
std::vector<unsigned long> CardinalProperty(Display* display, Window window, const char* name,
                                            Atom type) {
  // The read covers at most 1024 items and only a property of exactly the type asked for. A
  // missing property, another type, another format or a window already gone all give an empty
  // list, so callers test the list's size and need no separate error path.
  Atom actual_type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                         &actual_type, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    if (format == 32) {
      const auto* values = reinterpret_cast<unsigned long*>(data);
      items.assign(values, values + count);
    }
    // The items have been copied into the vector, so Xlib's buffer can go whatever its format was.
    XFree(data);
  }
  return items;
}

// A client message about `window` of this type, with up to five 32-bit items.
XEvent ClientMessageAbout(Window window, Atom type, std::initializer_list<long> items) {
  // The event's data holds five longs and the loop checks no bound: a sixth item would write past
  // them.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  int i = 0;
  for (const long item : items) event.xclient.data.l[i++] = item;
  return event;
}

// Nothing comes back when the window has no such hints or is gone. Hints that do come back may
// still lack a size, so callers look at the flags before they read a field.
std::optional<XSizeHints> NormalHints(Display* display, Window window) {
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(display, window, &hints, &supplied)) return std::nullopt;
  return hints;
}

// Walks the tree below `window` depth first. A window that carries the pid ends the descent,
// viewable or not, so the result holds only the outermost windows of the program and none of their
// children. A window manager's frame carries no such pid and is therefore searched through to the
// client window inside it.
void CollectWindows(Display* display, Window window, unsigned long pid, QList<WindowId>& found) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) {
    const auto owner = CardinalProperty(display, children[i], "_NET_WM_PID", XA_CARDINAL);
    if (owner.size() == 1 && owner[0] == pid) {
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable) {
        found.append(children[i]);
      }
    } else {
      CollectWindows(display, children[i], pid, found);
    }
  }
  // XQueryTree gives a null list for a window without children, which XFree must not be handed.
  if (children) XFree(children);
}

}  // namespace

// The handler is set for the whole process, before any request can fail. Xlib's own handler would
// end the test at the first window that vanished; with this one the failing call just returns zero
// or an error, which the methods below check.
X11Probe::X11Probe() {
  XSetErrorHandler(IgnoreXErrors);
  // A null name makes Xlib take the display from DISPLAY. The result is null when no server can be
  // reached, and the methods that ask for the root window or the screen read through that pointer,
  // so they need a connection first.
  display_ = XOpenDisplay(nullptr);
}

X11Probe::~X11Probe() {
  if (display_) XCloseDisplay(Dpy(display_));
}

QList<WindowId> X11Probe::ViewableWindowsOf(qint64 pid) {
  QList<WindowId> found;
  Display* display = Dpy(display_);
  CollectWindows(display, DefaultRootWindow(display), static_cast<unsigned long>(pid), found);
  return found;
}

// IsViewable asks that the window and all its ancestors be mapped: a window still mapped inside an
// unmapped frame does not count. A window that is gone gives false.
bool X11Probe::Viewable(WindowId window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(Dpy(display_), window, &attributes) &&
         attributes.map_state == IsViewable;
}

QString X11Probe::Title(WindowId window) {
  Display* display = Dpy(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024,
                         False, XInternAtom(display, "UTF8_STRING", False), &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    const QString title = QString::fromUtf8(reinterpret_cast<char*>(data), static_cast<int>(count));
    XFree(data);
    return title;
  }
  // Without a _NET_WM_NAME the older WM_NAME is read, in the locale's encoding. With neither, the
  // title is empty.
  char* name = nullptr;
  QString title;
  if (XFetchName(display, window, &name) && name != nullptr) {
    title = QString::fromLocal8Bit(name);
    XFree(name);
  }
  return title;
}

// Tells a missing property (nothing) from one that is there but empty or not made of 8-bit items
// (an empty string). Type None is how Xlib reports the missing one, since the call itself still
// succeeds.
std::optional<QString> X11Probe::TextProperty(WindowId window, const char* name) {
  Display* display = Dpy(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) != Success ||
      type == None) {
    if (data) XFree(data);
    return std::nullopt;
  }
  const QString text = format == 8 && data ? QString::fromUtf8(reinterpret_cast<char*>(data),
                                                               static_cast<int>(count))
                                           : QString();
  if (data) XFree(data);
  return text;
}

QList<QSize> X11Probe::IconSizes(WindowId window) {
  Display* display = Dpy(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  QList<QSize> sizes;
  // Each image is its width, its height and then its pixels, one 32-bit item (a long) each.
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20,
                         False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* items = reinterpret_cast<unsigned long*>(data);
    // Both the width and the height must lie within what was read. A 16 x 16 image at item 0 takes
    // 2 + 256 items, so the next one begins at item 258. Even an image of no size moves the index
    // on by two, so the loop ends.
    for (unsigned long i = 0; i + 1 < count;) {
      const QSize size(static_cast<int>(items[i]), static_cast<int>(items[i + 1]));
      sizes.append(size);
      i += 2 + static_cast<unsigned long>(size.width()) * static_cast<unsigned long>(size.height());
    }
  }
  if (data) XFree(data);
  return sizes;
}

// The attributes give a position relative to the parent, which may be a window manager's frame, so
// the window's own corner (0, 0) is translated to the root's coordinates instead. The size leaves
// out the frame. A vanished window gives a null rectangle.
QRect X11Probe::ClientRect(WindowId window) {
  Display* display = Dpy(display_);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return QRect(x, y, attributes.width, attributes.height);
}

// QMargins takes left, top, right, bottom, hence the items in the order 0, 2, 1, 3: a property of
// 4, 4, 24, 5 becomes left 4, top 24, right 4, bottom 5. Anything but four items counts as no
// extents.
std::optional<QMargins> X11Probe::FrameExtents(WindowId window) {
  const auto extents = CardinalProperty(Dpy(display_), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  if (extents.size() != 4) return std::nullopt;
  // The property's order is left, right, top, bottom.
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

namespace {

QStringList AtomNames(Display* display, WindowId window, const char* property) {
  QStringList names;
  for (const unsigned long atom : CardinalProperty(display, window, property, XA_ATOM)) {
    char* name = XGetAtomName(display, atom);
    if (name) {
      names.append(QString::fromLatin1(name));
      XFree(name);
    }
  }
  return names;
}

}  // namespace

QStringList X11Probe::WindowState(WindowId window) {
  return AtomNames(Dpy(display_), window, "_NET_WM_STATE");
}

QStringList X11Probe::AllowedActions(WindowId window) {
  return AtomNames(Dpy(display_), window, "_NET_WM_ALLOWED_ACTIONS");
}

// A window without the property is opaque. Half opacity, 0x80000000, may arrive as
// 0xffffffff80000000; the mask brings it back to 0x80000000, which is not full.
bool X11Probe::Opaque(WindowId window) {
  const auto opacity =
      CardinalProperty(Dpy(display_), window, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL);
  // Xlib hands 32-bit items out as longs, sign-extended: the low 32 bits are the value.
  return opacity.empty() || (opacity[0] & 0xffffffffUL) == 0xffffffffUL;
}

QList<unsigned long> X11Probe::MotifHints(WindowId window) {
  Display* display = Dpy(display_);
  // This property's type is an atom of the same name as the property itself.
  const auto hints = CardinalProperty(display, window, "_MOTIF_WM_HINTS",
                                      XInternAtom(display, "_MOTIF_WM_HINTS", False));
  return QList<unsigned long>(hints.begin(), hints.end());
}

// The fields mean something only when their flag is set. Without it, or without hints, the result
// is an invalid QSize, which equals no real size.
QSize X11Probe::MinimumSize(WindowId window) {
  const auto hints = NormalHints(Dpy(display_), window);
  return hints && (hints->flags & PMinSize) ? QSize(hints->min_width, hints->min_height) : QSize();
}

QSize X11Probe::MaximumSize(WindowId window) {
  const auto hints = NormalHints(Dpy(display_), window);
  return hints && (hints->flags & PMaxSize) ? QSize(hints->max_width, hints->max_height) : QSize();
}

// Asks the way a window manager does, and only a window that lists WM_DELETE_WINDOW among its
// protocols. True means the message was sent, not that the window has closed.
bool X11Probe::RequestClose(WindowId window) {
  Display* display = Dpy(display_);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Atom* taken = nullptr;
  int count = 0;
  bool takes_delete = false;
  if (XGetWMProtocols(display, window, &taken, &count) && taken != nullptr) {
    for (int i = 0; i < count; ++i) takes_delete = takes_delete || taken[i] == delete_window;
    XFree(taken);
  }
  if (!takes_delete) return false;
  XEvent event =
      ClientMessageAbout(window, protocols, {static_cast<long>(delete_window), CurrentTime});
  // With an empty event mask the server hands the message to the client that created the window.
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XFlush(display);
  return sent;
}

// The message is about `window` but goes to the root, where the window manager picks it up through
// the substructure masks; it may decline. Two states in one message change together, as the two
// directions of maximising need; a null `second` is sent as 0, meaning one state only.
void X11Probe::RequestState(WindowId window, bool add, const char* first, const char* second) {
  Display* display = Dpy(display_);
  constexpr long kRemove = 0, kAdd = 1;
  constexpr long kFromUser = 2;
  XEvent event = ClientMessageAbout(
      window, XInternAtom(display, "_NET_WM_STATE", False),
      {add ? kAdd : kRemove, static_cast<long>(XInternAtom(display, first, False)),
       second ? static_cast<long>(XInternAtom(display, second, False)) : 0, kFromUser});
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
}

bool X11Probe::Pinged(WindowId window, int within_ms) {
  Display* display = Dpy(display_);
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  // The client answers by sending the message back to the root window, to those who watch the
  // root's structure (Qt's choice) or redirect its children's (a window manager); only this
  // probe's own numbering tells its answers from those a window manager awaits.
  XSelectInput(display, root, StructureNotifyMask);
  // Each call has a number of its own, so a late answer to an earlier ping is not taken for this
  // one.
  const long number = static_cast<long>(0x51000000UL + ++pings_);
  XEvent event = ClientMessageAbout(window, protocols,
                                    {static_cast<long>(ping), number, static_cast<long>(window)});
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  QElapsedTimer waited;
  waited.start();
  bool answered = false;
  while (!answered && waited.elapsed() <= within_ms) {
    // Everything the root window reports goes, so that nothing piles up.
    while (XCheckWindowEvent(display, root, StructureNotifyMask, &event)) continue;
    // Client messages belong to no event mask, so the loop above leaves them in the queue for this
    // one.
    while (!answered && XCheckTypedWindowEvent(display, root, ClientMessage, &event)) {
      answered = event.xclient.message_type == protocols &&
                 static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                 event.xclient.data.l[1] == number;
    }
    if (answered) break;
    // Waits up to a millisecond for the connection to have something to read, so the loop neither
    // spins nor oversleeps its limit by much.
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 1);
  }
  XSelectInput(display, root, NoEventMask);
  XSync(display, False);
  return answered;
}

// Zero stands for no active window, or no window manager that names one.
WindowId X11Probe::ActiveWindow() {
  Display* display = Dpy(display_);
  const auto active =
      CardinalProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.empty() ? 0 : active[0];
}

// The focus may sit on a descendant of `window`, so the search climbs from the focused window
// through its parents. A window that vanishes on the way gives false.
bool X11Probe::HasInputFocus(WindowId window) {
  Display* display = Dpy(display_);
  Window focus = 0;
  int revert_to = 0;
  XGetInputFocus(display, &focus, &revert_to);
  // None and PointerRoot are no window; the walk up ends at the root.
  while (focus != None && focus != PointerRoot && focus != DefaultRootWindow(display)) {
    if (focus == window) return true;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, focus, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    focus = parent;
  }
  return false;
}

// Must come before the action whose unmapping Unmapped() is to report. The sync makes sure the
// server has taken the selection before this returns, so no later unmapping is missed.
void X11Probe::WatchUnmapping(WindowId window) {
  XSelectInput(Dpy(display_), window, StructureNotifyMask);
  XSync(Dpy(display_), False);
}

// Reading uses the notices up: a second call tells only of what has happened since the first.
bool X11Probe::Unmapped(WindowId window) {
  XEvent event{};
  bool unmapped = false;
  // The other notices about the window go too, so that none piles up.
  while (XCheckWindowEvent(Dpy(display_), window, StructureNotifyMask, &event)) {
    unmapped = unmapped || event.type == UnmapNotify;
  }
  return unmapped;
}

QSize X11Probe::ScreenSize() {
  Display* display = Dpy(display_);
  return QSize(DisplayWidth(display, DefaultScreen(display)),
               DisplayHeight(display, DefaultScreen(display)));
}

}  // namespace quivolex
