// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What the windows need from the window system that Qt does not do by itself on X11: keeping a
// window off the taskbar, and learning the size of the frame a window manager will put around a
// window before that window is first shown. Elsewhere both do the best the platform offers.

#ifndef QUIVOLEX_UI_NATIVE_WINDOW_H_
#define QUIVOLEX_UI_NATIVE_WINDOW_H_

#include <QMargins>
#include <QWidget>
#include <chrono>

namespace quivolex {

// Asks the window manager to give `window` no taskbar (and no pager) entry. Qt never sets these
// states on X11 and a window manager drops them when a window is hidden, so call this before
// every show. Does nothing off X11.
void KeepOffTaskbar(QWidget* window);

// The frame a window manager puts around the top-level `window` (title bar included), in logical
// pixels; the window may not have been shown yet. Creates the native window if needed. On X11 this
// asks the window manager for the frame extents and waits for the answer up to `timeout`; with no
// window manager running there is no frame. Elsewhere it is what Qt knows of the window's frame.
QMargins OuterFrameMargins(QWidget* window,
                           std::chrono::milliseconds timeout = std::chrono::milliseconds(200));

}  // namespace quivolex

#endif  // QUIVOLEX_UI_NATIVE_WINDOW_H_
