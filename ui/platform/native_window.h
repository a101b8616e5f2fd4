// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// What a window needs from the window system that Qt's public API does not do on X11: keeping the
// window off the taskbar, showing neither caption nor icon for a window without a title bar,
// asking for no decorations around a splash window, and asking the window manager for the frame
// it will put around a window before the window is first shown, letting a title bar's minimise
// button work that a window manager shows whatever the window asks, and leaving the keyboard where
// the window manager gives it. Elsewhere each does the best the platform offers. What Qt does
// itself is left to Qt: the frame, once told, is Qt's own QWindow::frameMargins().
//
// Each top-level window makes one NativeWindow, its child. On X11 it fetches the window-manager
// atoms it needs together, once, at its first use, and talks to the window manager as the
// Extended Window Manager Hints define it.

#ifndef QUIVOLEX_UI_PLATFORM_NATIVE_WINDOW_H_
#define QUIVOLEX_UI_PLATFORM_NATIVE_WINDOW_H_

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace quivolex {

class NativeWindow : public QObject, public QAbstractNativeEventFilter {
 public:
  // For the top-level `window`, whose child it becomes.
  explicit NativeWindow(QWidget* window);
  ~NativeWindow() override;

  // Asks the window manager to give the window no taskbar (and no pager) entry. Qt never sets
  // these states on X11 and a window manager drops them when a window is hidden, so call this
  // before every show. On X11 a shown `owner`, when given, becomes the window's transient parent:
  // a window manager may keep a dialog off the taskbar, and offer no minimise for it, only when
  // the dialog belongs to a window of the program rather than to the program as a whole (Mutter,
  // KWin). The window's life stays its own.
  void KeepOffTaskbar(QWidget* owner = nullptr);

  // Leaves the window without caption and icon: Qt names a window with an empty title after the
  // program and gives every window the program's icon when it has one, so this empties
  // _NET_WM_NAME and WM_NAME and removes _NET_WM_ICON. Call it once the native window exists and
  // again whenever Qt may have set them anew (a title or icon change).
  void ClearCaptionAndIcon();

  // Asks the window manager to draw no title bar and no border around the window. A window
  // manager that does not know the splash window type would otherwise frame the splash like any
  // other window; the Motif hints are the request every X11 window manager reads. Call it before
  // the first show.
  void AskForNoDecorations();

  // Calls `known` with the frame (title bar included, in logical pixels) the window manager will
  // put around the window, which may not have been shown yet. When the window manager can tell it
  // on request, it is asked, and `known` is called with Qt's frame margins once the answer has
  // reached Qt, or after `timeout` with what Qt knows by then; meanwhile the event loop runs on.
  // Otherwise `known` is called at once: with no frame when no window manager runs, else with the
  // frame as far as Qt knows it.
  // A later call replaces a wait still running; nothing is called once the window is destroyed.
  void WhenFrameKnown(std::chrono::milliseconds timeout, std::function<void(QMargins)> known);

  // Whether the frame the last WhenFrameKnown answered may not be the one the window manager puts
  // around the window once it shows: a window manager that tells frames only once it has framed
  // the window, one that answered the request with no frame (before it made the frame), or an
  // answer that did not come in time.
  bool FrameMayChange() const { return frame_may_change_; }

  // Before the window shows, after WhenFrameKnown: where the frame may change, the window shows
  // transparent (where a compositor draws its opacity), and `changed` is called with each other
  // frame the window manager tells, until `settle` has passed since the window was exposed and
  // since the last change; the window then becomes opaque. So no one sees the window move when
  // it places itself anew. A later call replaces one still following; nothing is called once the
  // window is destroyed.
  void FollowFrame(std::chrono::milliseconds settle, std::function<void(QMargins)> changed);

  // Lets the window manager minimise the window where its frame shows a minimise button whatever
  // the window asks for: Mutter 44 and later draw X11 frames in a client of their own, which reads
  // only the close button from the window's hints, while Mutter itself still refuses to minimise a
  // window whose hints leave minimising out, so the button would do nothing. Elsewhere the window
  // keeps the buttons it asks for. Call it before the window first shows; it looks at the frame
  // once the window is first exposed, inside it.
  void LetTheFramesMinimiseButtonWork();

  // Asks the window manager to bring the window to the front with the keyboard, as
  // QWidget::activateWindow() does. Qt's request goes to every client that watches the root window,
  // Qt itself among them, and Qt takes its own request for the window manager's answer: keys would
  // go to the window even where the window manager keeps it behind another window of the program
  // and leaves the keyboard there (Sway marks it urgent instead). On X11 the window takes the
  // keyboard here only once the window manager gives it the input focus.
  void Activate();

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class X11;

  X11* X11Session();
  void OnFrameExtentsChanged();
  void Answer(QMargins frame);
  void EndFollowing();
  void UpdateEventFilter();

  QWidget* window_;
  bool x11_looked_up_ = false;
  std::unique_ptr<X11> x11_;
  std::function<void(QMargins)> known_;
  QTimer frame_timeout_;
  bool frame_may_change_ = false;
  // The frame last answered or followed, and the following under way.
  QMargins frame_;
  std::function<void(QMargins)> changed_;
  QTimer settle_timer_;
  // An activation request of the window's own is on its way back to it.
  bool activation_on_its_way_ = false;
  // The frame's minimise button is to be looked at once the window is exposed.
  bool minimise_button_to_check_ = false;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_NATIVE_WINDOW_H_
