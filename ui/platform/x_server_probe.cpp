// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

#include "ui/platform/x_server_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace quivolex {
namespace {

using Clock = std::chrono::steady_clock;

// In the child: what came of the connection, as one byte on `verdict`. The child shares the
// program's memory pages, descriptors and stdio buffers as they were at the fork, so it touches
// none of them and ends with _exit, which runs no exit handler and flushes no buffer.
[[noreturn]] void ProbeInChild(int verdict) {
  std::signal(SIGPIPE, SIG_IGN);
  xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
  char answer = 'r';
  if (xcb_connection_has_error(connection) == 0) {
    // The setup is answered; a server that then reads no request is no better than a silent one.
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
    if (xcb_get_input_focus_reply(connection, cookie, nullptr) != nullptr) answer = 's';
  }
  while (write(verdict, &answer, 1) == -1 && errno == EINTR) {
  }
  _exit(0);
}

// Waits until `fd` is readable or `deadline` passes; true when it is readable (or at its end).
bool ReadableBefore(int fd, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{fd, POLLIN, 0};
    const int ready = poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

// A child process is the simplest way to give libxcb a time limit: libxcb itself reads DISPLAY
// and the authority file and speaks the setup, just as Qt's connection will, and the program
// only waits on a pipe with a deadline. A socket of the program's own would have it find the
// server's socket and cookie as libxcb does; a thread would leave the program with two.
XServerAnswer AskXServer(std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return XServerAnswer::kUnknown;
  const pid_t child = fork();
  if (child == 0) ProbeInChild(ends[1]);
  close(ends[1]);
  if (child == -1) {
    close(ends[0]);
    return XServerAnswer::kUnknown;
  }

  char answer = 0;
  if (ReadableBefore(ends[0], deadline)) {
    // A child that ended without a word failed as a refused connection does.
    if (read(ends[0], &answer, 1) != 1) answer = 'r';
  } else {
    kill(child, SIGKILL);
  }
  while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
  }
  close(ends[0]);
  switch (answer) {
    case 's':
      return XServerAnswer::kServes;
    case 'r':
      return XServerAnswer::kRefuses;
    default:
      return XServerAnswer::kSilent;
  }
}

}  // namespace quivolex
