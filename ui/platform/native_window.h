// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What the windows need from the window system that Qt does not do by itself on X11: keeping a
// window off the taskbar, showing neither caption nor icon for a window without a title bar, and
// learning the size of the frame a window manager will put around a window before that window is
// first shown. Elsewhere each does the best the platform offers.

#ifndef QUIVOLEX_UI_PLATFORM_NATIVE_WINDOW_H_
#define QUIVOLEX_UI_PLATFORM_NATIVE_WINDOW_H_

#include <QMargins>
#include <QWidget>
#include <chrono>
#include <functional>

namespace quivolex {

// Asks the window manager to give `window` no taskbar (and no pager) entry. Qt never sets these
// states on X11 and a window manager drops them when a window is hidden, so call this before
// every show. Does nothing off X11.
void KeepOffTaskbar(QWidget* window);

// Leaves `window` without caption and icon on X11: Qt names a window with an empty title after
// the program and gives every window the program's icon when it has one, so this empties
// _NET_WM_NAME and WM_NAME and removes _NET_WM_ICON. Call it once the native window exists and
// again whenever Qt may have set them anew (a title or icon change). Does nothing off X11.
void ClearCaptionAndIcon(QWidget* window);

// Asks the window manager to draw no title bar and no border around `window`. A window manager
// that does not know the splash window type would otherwise frame the splash like any other
// window; the Motif hints are the request every X11 window manager reads. Call it before the
// first show. Does nothing off X11.
void AskForNoDecorations(QWidget* window);

// The frame around the top-level `window` (title bar included), in logical pixels, as far as it
// is known without waiting: the window manager's figure for this window once it has told it, else
// the figure it last told for another window of the program, else what Qt knows of the frame
// (nothing, on X11, before the window is first framed). With no window manager there is no frame.
QMargins KnownFrameMargins(QWidget* window);

// Calls `known` with the frame the window manager will put around the top-level `window`, which
// may not have been shown yet. On X11 it asks the window manager and calls `known` when the answer
// arrives, or with KnownFrameMargins after `timeout`; while it waits the event loop runs on. Where
// there is nothing to wait for (no window manager, or another platform) it calls `known` at once.
// Nothing is called once `window` has been destroyed.
void WhenFrameKnown(QWidget* window, std::chrono::milliseconds timeout,
                    std::function<void(QMargins)> known);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_NATIVE_WINDOW_H_
