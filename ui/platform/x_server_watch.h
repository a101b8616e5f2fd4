// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// A guard against an X server that never answers. Connecting to X blocks until the server answers
// the connection setup, and libxcb has no time limit: a stopped server, a wedged XWayland or a
// stale forwarded display would hold the program there for good. While it lives, the watch looks
// at this process's own connections to local X servers (it opens none of its own) and shuts down
// one whose server has left what was sent to it unread, unchanged, for `patience`. The blocked
// connect then fails as any refused one does, and Qt goes on to its next platform.

#ifndef QUIVOLEX_UI_PLATFORM_X_SERVER_WATCH_H_
#define QUIVOLEX_UI_PLATFORM_X_SERVER_WATCH_H_

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quivolex {

class XServerWatch {
 public:
  explicit XServerWatch(std::chrono::milliseconds patience);
  ~XServerWatch();
  XServerWatch(const XServerWatch&) = delete;
  XServerWatch& operator=(const XServerWatch&) = delete;

  // Whether a connection was broken off because its server did not read from it.
  bool BrokeOff() const { return broke_off_; }

 private:
  void Run(std::stop_token stop);

  const std::chrono::milliseconds patience_;
  std::atomic<bool> broke_off_ = false;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::jthread thread_;
};

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_X_SERVER_WATCH_H_
