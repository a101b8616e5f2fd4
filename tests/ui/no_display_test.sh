#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Started where no display can be opened, the program says so in one line on standard error and
# ends with status 1; on a platform that needs no display it starts and runs.
#
#   tests/ui/no_display_test.sh path/to/quivolex-calculator
set -u

program=$1
expected='quivolex-calculator: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)'

# A runtime directory without a Wayland socket in it, and an X display number no server has.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
free=999
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

failures=0

# Runs the program in an environment with no display of any kind, plus the VAR=value words given
# before "--", with the arguments given after it; stops it after `seconds`. Sets status and stderr.
launch() {
  local seconds=$1
  shift
  local assignments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do assignments+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    XDG_RUNTIME_DIR="$runtime" "${assignments[@]}" \
    timeout "$seconds" "$program" "$@" >/dev/null 2>"$runtime/stderr"
  status=$?
  stderr=$(cat "$runtime/stderr")
}

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# A case where the program must refuse to start: exit status 1 and exactly the one line.
refuses() {
  local name=$1
  shift
  launch 20 "$@"
  if [ "$status" != 1 ] || [ "$stderr" != "$expected" ]; then
    fail "$name: status $status, standard error: ${stderr:-(nothing)}"
  else
    echo "PASS: $name"
  fi
}

# A case where the program must start: still running when stopped after a few seconds.
starts() {
  local name=$1
  shift
  launch 2 "$@"
  if [ "$status" != 124 ]; then
    fail "$name: ended with status $status, standard error: ${stderr:-(nothing)}"
  else
    echo "PASS: $name"
  fi
}

refuses "DISPLAY unset"
refuses "DISPLAY naming no server" "DISPLAY=:$free"
refuses "xcb chosen, DISPLAY unset" QT_QPA_PLATFORM=xcb
refuses "wayland chosen, no compositor" QT_QPA_PLATFORM=wayland
refuses "wayland or xcb chosen, neither there" "QT_QPA_PLATFORM=wayland;xcb" "DISPLAY=:$free"
refuses "-platform xcb wins over QT_QPA_PLATFORM" QT_QPA_PLATFORM=offscreen -- -platform xcb
# A compositor's socket under the default name, but no Wayland session: Qt would try X11 alone.
python3 -c 'import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen()
time.sleep(60)' "$runtime/wayland-0" &
listener=$!
for _ in $(seq 100); do [ -S "$runtime/wayland-0" ] && break; sleep 0.05; done
refuses "a compositor's socket outside a Wayland session"
kill "$listener" 2>/dev/null
wait "$listener" 2>/dev/null
rm -f "$runtime/wayland-0"

starts "offscreen chosen" QT_QPA_PLATFORM=offscreen
starts "-platform offscreen" -- -platform offscreen

[ "$failures" = 0 ]
