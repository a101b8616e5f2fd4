// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// A guard against a local X server that leaves the connection setup unread: a stopped server, or
// a wedged XWayland. Connecting to X blocks until the server answers the setup, and libxcb has no
// time limit, so the program would wait there for good although Wayland is offered after X11.
//
// While it lives, the watch looks every few milliseconds at this process's first connection to a
// local X server (a socket under /tmp/.X11-unix, named or abstract) opened after it started;
// descriptors open before, such as one inherited from the parent, are never touched. It opens no
// connection of its own. It stops for good as soon as the setup is under way: the server has
// sent something; or the backlog, once seen nonzero, changed (the server read from it, or libxcb
// sent requests, which it does only once the setup is answered); or the server holds nothing
// unread while a thread of the program is blocked waiting for its answer on that connection
// (X11 has the client speak first, so such a thread has sent the setup). None of these rests on
// when the watch happens to look, or on what else the program's threads wait for. When the
// server leaves the setup unread, unchanged, for `patience`, the watch says so in one line and
// shuts that connection down: the blocked connect then fails as a refused one does, and Qt goes
// on to its next platform. It is started only where a platform follows X11 in Qt's list.
//
// What it cannot tell apart: a server that reads and answers the setup between two looks and at
// once stops reading, before any thread is seen waiting on the connection, looks like one that
// never read it.

#ifndef QUIVOLEX_UI_PLATFORM_X_SERVER_WATCH_H_
#define QUIVOLEX_UI_PLATFORM_X_SERVER_WATCH_H_

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace quivolex {

class XServerWatch {
 public:
  explicit XServerWatch(std::chrono::milliseconds patience);
  ~XServerWatch();
  XServerWatch(const XServerWatch&) = delete;
  XServerWatch& operator=(const XServerWatch&) = delete;

 private:
  // An open file by its device and inode, which stay its own while a descriptor number may be
  // closed and given to another file.
  using FileId = std::pair<dev_t, ino_t>;

  void Run(std::stop_token stop);

  const std::chrono::milliseconds patience_;
  const std::set<FileId> open_before_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::jthread thread_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_X_SERVER_WATCH_H_
