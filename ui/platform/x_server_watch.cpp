// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/x_server_watch.h"

#include <dirent.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace quivolex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLookEvery = std::chrono::milliseconds(100);

// Whether `fd` is a connection to a local X server: its peer is the server's socket, named
// (/tmp/.X11-unix/X0) or abstract (the same name after a NUL), as libxcb connects on Linux.
bool IsXConnection(int fd) {
  sockaddr_un peer{};
  socklen_t length = sizeof(peer);
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
  if (peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path)) return false;
  std::string_view path(peer.sun_path, length - offsetof(sockaddr_un, sun_path));
  if (!path.empty() && path.front() == '\0') path.remove_prefix(1);
  return path.starts_with("/tmp/.X11-unix/X");
}

std::vector<int> XConnections() {
  std::vector<int> connections;
  DIR* const directory = opendir("/proc/self/fd");
  if (directory == nullptr) return connections;
  while (const dirent* entry = readdir(directory)) {
    const int fd = std::atoi(entry->d_name);
    if (fd != dirfd(directory) && IsXConnection(fd)) connections.push_back(fd);
  }
  closedir(directory);
  return connections;
}

// The bytes sent on `fd` that its peer has not yet read.
int Unread(int fd) {
  int bytes = 0;
  return ioctl(fd, SIOCOUTQ, &bytes) == 0 ? bytes : 0;
}

}  // namespace

XServerWatch::XServerWatch(std::chrono::milliseconds patience)
    : patience_(patience), thread_([this](std::stop_token stop) { Run(stop); }) {}

XServerWatch::~XServerWatch() = default;

void XServerWatch::Run(std::stop_token stop) {
  struct Backlog {
    int bytes = 0;
    Clock::time_point since;
  };
  std::map<int, Backlog> backlogs;
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    const Clock::time_point now = Clock::now();
    std::map<int, Backlog> seen;
    for (const int fd : XConnections()) {
      const int bytes = Unread(fd);
      const auto earlier = backlogs.find(fd);
      // A server that reads, even slowly, changes the backlog; only an untouched one counts.
      if (bytes == 0 || earlier == backlogs.end() || earlier->second.bytes != bytes) {
        seen[fd] = {bytes, now};
      } else if (now - earlier->second.since >= patience_) {
        // Said before the shutdown wakes the connecting thread, which then asks.
        broke_off_ = true;
        shutdown(fd, SHUT_RDWR);
        return;
      } else {
        seen[fd] = earlier->second;
      }
    }
    backlogs = std::move(seen);
    wake_.wait_for(lock, stop, kLookEvery, [] { return false; });
  }
}

}  // namespace quivolex
