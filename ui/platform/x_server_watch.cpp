// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/x_server_watch.h"

#include <dirent.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivolex {
namespace {

using Clock = std::chrono::steady_clock;

// Often enough to see most setups being read: a local server answers within milliseconds.
constexpr auto kLookEvery = std::chrono::milliseconds(5);

constexpr std::string_view kXSocketPrefix = "/tmp/.X11-unix/X";

struct Descriptor {
  int fd;
  dev_t device;
  ino_t inode;
  bool socket;
};

// This process's descriptors, read from /proc/self/fd; entries that are not numbers ("." and
// "..") and the directory's own descriptor are skipped.
std::vector<Descriptor> OpenDescriptors() {
  std::vector<Descriptor> descriptors;
  DIR* const directory = opendir("/proc/self/fd");
  if (directory == nullptr) return descriptors;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name(entry->d_name);
    int fd = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), fd);
    if (error != std::errc() || end != name.data() + name.size() || fd == dirfd(directory)) {
      continue;
    }
    struct stat status {};
    if (fstat(fd, &status) == 0) {
      descriptors.push_back({fd, status.st_dev, status.st_ino, S_ISSOCK(status.st_mode)});
    }
  }
  closedir(directory);
  return descriptors;
}

// The display number of the local X server that socket `fd` is connected to, as ":N"; nothing
// when it is no such connection. libxcb connects on Linux to the server's abstract socket (the
// path after a NUL) or to the named one.
std::optional<std::string> XDisplayOf(int fd) {
  sockaddr_un peer{};
  socklen_t length = sizeof(peer);
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return std::nullopt;
  if (peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path)) return std::nullopt;
  std::string_view path(peer.sun_path, length - offsetof(sockaddr_un, sun_path));
  if (!path.empty() && path.front() == '\0') path.remove_prefix(1);
  path = path.substr(0, path.find('\0'));
  if (!path.starts_with(kXSocketPrefix)) return std::nullopt;
  return ':' + std::string(path.substr(kXSocketPrefix.size()));
}

// Whether `descriptor` is a socket not connected yet, which may become an X connection.
bool NotConnectedYet(const Descriptor& descriptor) {
  sockaddr_un peer{};
  socklen_t length = sizeof(peer);
  return descriptor.socket &&
         getpeername(descriptor.fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 &&
         errno == ENOTCONN;
}

// The bytes sent on `fd` that its peer has not yet read.
int Unread(int fd) {
  int bytes = 0;
  return ioctl(fd, SIOCOUTQ, &bytes) == 0 ? bytes : 0;
}

// Whether the main thread, which makes the application and connects to X, sleeps in the kernel
// (state S in /proc), as it does while it waits for the server's answer.
bool MainThreadWaits() {
  const std::string path = "/proc/self/task/" + std::to_string(getpid()) + "/stat";
  std::FILE* const file = std::fopen(path.c_str(), "re");
  if (file == nullptr) return false;
  char line[512] = {};
  const bool read = std::fgets(line, sizeof(line), file) != nullptr;
  std::fclose(file);
  const std::string_view status(line);
  const std::size_t name_end = status.rfind(')');
  return read && name_end != std::string_view::npos && status.substr(name_end).starts_with(") S");
}

std::set<std::pair<dev_t, ino_t>> Identities(const std::vector<Descriptor>& descriptors) {
  std::set<std::pair<dev_t, ino_t>> identities;
  for (const Descriptor& descriptor : descriptors) {
    identities.emplace(descriptor.device, descriptor.inode);
  }
  return identities;
}

}  // namespace

XServerWatch::XServerWatch(std::chrono::milliseconds patience)
    : patience_(patience),
      open_before_(Identities(OpenDescriptors())),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

XServerWatch::~XServerWatch() = default;

void XServerWatch::Run(std::stop_token stop) {
  // The connection being set up, and the backlog last seen on it with the time it was first seen.
  struct Setup {
    Descriptor socket;
    std::string display;
    int unread = 0;
    Clock::time_point since;
  };
  std::optional<Setup> setup;
  std::set<FileId> passed_over = open_before_;
  std::unique_lock lock(mutex_);
  for (; !stop.stop_requested(); wake_.wait_for(lock, stop, kLookEvery, [] { return false; })) {
    if (!setup) {
      for (const Descriptor& descriptor : OpenDescriptors()) {
        const FileId id(descriptor.device, descriptor.inode);
        if (passed_over.contains(id)) continue;
        std::optional<std::string> display = XDisplayOf(descriptor.fd);
        if (display) {
          setup = Setup{descriptor, std::move(*display), 0, Clock::now()};
          break;
        }
        if (!NotConnectedYet(descriptor)) passed_over.insert(id);
      }
      if (!setup) continue;
    }
    const int unread = Unread(setup->socket.fd);
    // The server has read from the connection (a backlog that changed), or has taken all that was
    // sent while the program waits for its answer: the setup is under way, and from here on the
    // connection is Qt's own business. A backlog of zero while the program runs may be a
    // connection whose setup is not written yet.
    if ((setup->unread > 0 && unread != setup->unread) || (unread == 0 && MainThreadWaits())) {
      return;
    }
    if (unread == 0) continue;
    if (unread != setup->unread) {
      setup->unread = unread;
      setup->since = Clock::now();
      continue;
    }
    if (Clock::now() - setup->since < patience_) continue;
    struct stat status {};
    if (fstat(setup->socket.fd, &status) != 0 || status.st_dev != setup->socket.device ||
        status.st_ino != setup->socket.inode) {
      return;
    }
    std::fprintf(stderr,
                 "quivolex-calculator: the X server at %s did not answer in %lld s; trying Wayland\n",
                 setup->display.c_str(),
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::seconds>(patience_).count()));
    std::fflush(stderr);
    shutdown(setup->socket.fd, SHUT_RDWR);
    return;
  }
}

}  // namespace quivolex
