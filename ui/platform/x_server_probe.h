// SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
//
// SPDX-License-Identifier: MIT

// Whether the X server in DISPLAY serves a client within a time limit, asked before Qt exists.
// libxcb has no time limit of its own: a stopped or wedged server leaves a connection waiting
// for good, in the connection setup or in the first reply after it.

#ifndef QUIVOLEX_UI_PLATFORM_X_SERVER_PROBE_H_
#define QUIVOLEX_UI_PLATFORM_X_SERVER_PROBE_H_

#include <chrono>

namespace quivolex {

enum class XServerAnswer {
  kServes,   // the setup and a first request were answered in time
  kRefuses,  // the connection failed at once: no server, a refused cookie, a broken setup
  kSilent,   // no answer in time
  kUnknown,  // the probe could not be made (no process or pipe to spare)
};

// Connects to the X server in DISPLAY through libxcb, with its own reading of DISPLAY and of the
// authority file, and makes one round trip. The connection is made in a short-lived child
// process, forked while the program has one thread, which ends with _exit: the program itself
// opens no connection, and a child left waiting is killed and reaped once `patience` has passed.
// The only descriptors used are the two ends of a pipe of its own, closed before it returns.
XServerAnswer AskXServer(std::chrono::milliseconds patience);

}  // namespace quivolex

#endif  // QUIVOLEX_UI_PLATFORM_X_SERVER_PROBE_H_
