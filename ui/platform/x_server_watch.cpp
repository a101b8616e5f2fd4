// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/x_server_watch.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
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

// What a socket is connected to, from one getpeername: a local X server (libxcb connects on
// Linux to the server's abstract socket, the path after a NUL, or to the named one), not
// connected yet, or anything else.
struct Peer {
  enum Kind { kXServer, kNotConnectedYet, kOther } kind;
  std::string display;  // ":N", for an X server
};

Peer PeerOf(int fd) {
  sockaddr_un peer{};
  socklen_t length = sizeof(peer);
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
    return {errno == ENOTCONN ? Peer::kNotConnectedYet : Peer::kOther, {}};
  }
  if (peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path)) {
    return {Peer::kOther, {}};
  }
  std::string_view path(peer.sun_path, length - offsetof(sockaddr_un, sun_path));
  if (!path.empty() && path.front() == '\0') path.remove_prefix(1);
  path = path.substr(0, path.find('\0'));
  if (!path.starts_with(kXSocketPrefix)) return {Peer::kOther, {}};
  return {Peer::kXServer, ':' + std::string(path.substr(kXSocketPrefix.size()))};
}

// Whether descriptor `fd` is still the file `descriptor` was.
bool SameFile(int fd, const Descriptor& descriptor) {
  struct stat status {};
  return fstat(fd, &status) == 0 && status.st_dev == descriptor.device &&
         status.st_ino == descriptor.inode;
}

// The bytes sent on `fd` that its peer has not yet read.
int Unread(int fd) {
  int bytes = 0;
  return ioctl(fd, SIOCOUTQ, &bytes) == 0 ? bytes : 0;
}

// The bytes the peer has sent on `fd` that this process has not yet read.
int Received(int fd) {
  int bytes = 0;
  return ioctl(fd, SIOCINQ, &bytes) == 0 ? bytes : 0;
}

std::string ReadSmallFile(const std::string& path) {
  std::string text;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[256];
  ssize_t bytes = 0;
  while ((bytes = read(fd, buffer, sizeof(buffer))) > 0) text.append(buffer, bytes);
  close(fd);
  return text;
}

// Whether the pollfd array at `address` in this process, `count` entries, waits for input alone
// on `fd`. The array is read with process_vm_readv, which fails instead of faulting when the
// thread's memory is gone.
bool PollsForInput(std::uintptr_t address, std::uintptr_t count, int fd) {
  constexpr std::uintptr_t kMostEntries = 64;
  if (count == 0 || count > kMostEntries) return false;
  pollfd entries[kMostEntries];
  const iovec local{entries, count * sizeof(pollfd)};
  const iovec remote{reinterpret_cast<void*>(address), count * sizeof(pollfd)};
  if (process_vm_readv(getpid(), &local, 1, &remote, 1, 0) != static_cast<ssize_t>(local.iov_len)) {
    return false;
  }
  for (std::uintptr_t i = 0; i < count; ++i) {
    if (entries[i].fd == fd && (entries[i].events & POLLIN) != 0 &&
        (entries[i].events & POLLOUT) == 0) {
      return true;
    }
  }
  return false;
}

// Whether the thread whose /proc entry is `task` is blocked waiting for input on `fd`: in poll
// or ppoll for input alone on it, or in a read or receive from it. The thread's system call is
// read before and after its arguments are looked at, so that they belong to one blocked call.
bool WaitsForInput(const std::string& task, int fd) {
  const std::string path = task + "/syscall";
  const std::string call = ReadSmallFile(path);
  long number = -1;
  std::uintptr_t arguments[2] = {};
  if (std::sscanf(call.c_str(), "%ld %" SCNxPTR " %" SCNxPTR, &number, &arguments[0],
                  &arguments[1]) != 3) {
    return false;  // running, or not in a system call
  }
  bool waits = false;
  switch (number) {
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll:
      waits = PollsForInput(arguments[0], arguments[1], fd);
      break;
    case SYS_read:
    case SYS_recvfrom:
    case SYS_recvmsg:
      waits = arguments[0] == static_cast<std::uintptr_t>(fd);
      break;
    default:
      break;
  }
  return waits && ReadSmallFile(path) == call;
}

// Whether a thread of this process other than the calling one is blocked waiting for input on
// `fd`. X11 has the client speak first, so a client waiting to hear from the server has sent its
// connection setup.
bool SomeThreadWaitsForInput(int fd) {
  const pid_t self = gettid();
  DIR* const directory = opendir("/proc/self/task");
  if (directory == nullptr) return false;
  bool waits = false;
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name(entry->d_name);
    pid_t tid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), tid);
    if (error != std::errc() || end != name.data() + name.size() || tid == self) continue;
    if (WaitsForInput("/proc/self/task/" + std::string(name), fd)) {
      waits = true;
      break;
    }
  }
  closedir(directory);
  return waits;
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
        if (!descriptor.socket) {
          passed_over.insert(id);
          continue;
        }
        Peer peer = PeerOf(descriptor.fd);
        // The descriptor may have been closed and given to another file since it was listed:
        // then what getpeername said belongs to that file, which the next look lists.
        if (!SameFile(descriptor.fd, descriptor)) continue;
        if (peer.kind == Peer::kXServer) {
          setup = Setup{descriptor, std::move(peer.display), 0, Clock::now()};
          break;
        }
        if (peer.kind == Peer::kOther) passed_over.insert(id);
      }
      if (!setup) continue;
    }
    if (!SameFile(setup->socket.fd, setup->socket)) {
      // libxcb gave that connection up and closed it; a later one is watched afresh.
      passed_over.emplace(setup->socket.device, setup->socket.inode);
      setup.reset();
      continue;
    }
    // Each reason to stop rests on what was seen, not on when: a thread seen waiting for the
    // server (looked at first) had sent the setup, and a backlog of zero seen after it means the
    // server read it all. Data from the server means it read the setup and answered. A backlog
    // that changed after it was seen nonzero was read from, or grew by requests that libxcb
    // sends only once the setup is answered. A backlog of zero with no thread waiting may be a
    // connection whose setup is not written yet.
    const bool waited = SomeThreadWaitsForInput(setup->socket.fd);
    const int unread = Unread(setup->socket.fd);
    if (Received(setup->socket.fd) > 0 || (setup->unread > 0 && unread != setup->unread) ||
        (unread == 0 && waited)) {
      return;
    }
    if (unread == 0) continue;
    if (unread != setup->unread) {
      setup->unread = unread;
      setup->since = Clock::now();
      continue;
    }
    if (Clock::now() - setup->since < patience_) continue;
    if (!SameFile(setup->socket.fd, setup->socket)) continue;
    std::fprintf(
        stderr,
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
