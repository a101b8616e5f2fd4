// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Reads the real X server: a program's top-level windows, their places, their window-manager
// state and the server's idea of the active window. Xlib stays inside the .cpp, so that its macros
// never meet Qt's headers.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace quivolex {

using WindowId = unsigned long;

class X11Probe {
 public:
  X11Probe();
  ~X11Probe();
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  bool IsConnected() const { return display_ != nullptr; }

  // The viewable windows (mapped, and every ancestor mapped) whose _NET_WM_PID is pid.
  QList<WindowId> ViewableWindowsOf(qint64 pid);
  bool Viewable(WindowId window);

  // _NET_WM_NAME, or WM_NAME when the former is missing.
  QString Title(WindowId window);
  // The client area in root coordinates.
  QRect ClientRect(WindowId window);
  // The text of a UTF8_STRING or STRING property such as _NET_WM_NAME or WM_NAME; nothing when the
  // window does not have it.
  std::optional<QString> TextProperty(WindowId window, const char* name);
  // The sizes of the images in _NET_WM_ICON; none when it is not set.
  QList<QSize> IconSizes(WindowId window);
  // _NET_FRAME_EXTENTS as the window manager set it; nothing while it has not been set.
  std::optional<QMargins> FrameExtents(WindowId window);
  // The atom names in _NET_WM_STATE, e.g. "_NET_WM_STATE_SKIP_TASKBAR".
  QStringList WindowState(WindowId window);
  // The atom names in _NET_WM_ALLOWED_ACTIONS, what the window manager offers the user on the
  // window, e.g. "_NET_WM_ACTION_MINIMIZE".
  QStringList AllowedActions(WindowId window);
  // Whether a compositor draws the window opaque: _NET_WM_WINDOW_OPACITY full, or not set.
  bool Opaque(WindowId window);
  // The 32-bit items of _MOTIF_WM_HINTS (flags, functions, decorations, input mode, status); none
  // when the window does not have it.
  QList<unsigned long> MotifHints(WindowId window);
  // The minimum and maximum sizes of WM_NORMAL_HINTS; empty sizes where a hint is not set.
  QSize MinimumSize(WindowId window);
  QSize MaximumSize(WindowId window);
  // Asks the window's client to close it, as a window manager's close button does: a
  // WM_DELETE_WINDOW client message. False when the window does not take that message (its
  // WM_PROTOCOLS does not name it) or is gone.
  bool RequestClose(WindowId window);
  // Asks the window manager to add states to the window's _NET_WM_STATE, or to remove them, as a
  // pager or a user's command does: a client message to the root window, with one state or two
  // (e.g. "_NET_WM_STATE_MAXIMIZED_VERT" and "_NET_WM_STATE_MAXIMIZED_HORZ").
  void RequestState(WindowId window, bool add, const char* first, const char* second = nullptr);
  // Sends the window's client a _NET_WM_PING and waits up to `within_ms` for its answer, which a
  // client gives from its event loop; false when none came in time.
  bool Pinged(WindowId window, int within_ms);
  // _NET_ACTIVE_WINDOW of the root window.
  WindowId ActiveWindow();
  // Whether the X server's keyboard focus is on the window or on a window inside it.
  bool HasInputFocus(WindowId window);
  // From now on, notes each time the window is unmapped, as a window manager does to minimise it.
  void WatchUnmapping(WindowId window);
  // Whether the window was unmapped since WatchUnmapping or since this last said so.
  bool Unmapped(WindowId window);
  QSize ScreenSize();

 private:
  void* display_ = nullptr;
  unsigned long pings_ = 0;
};

}  // namespace quivolex
