#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# The program started where Qt cannot start a platform, or where a display server is broken.
# Where no platform starts the program ends with status 1 and one line on standard error naming
# each platform tried, with its display or socket and what failed; it never aborts. Where Qt can
# start one it starts: offscreen and minimal need no display, an X server started with -terminate
# keeps serving it, and with both displays offered an X server that never answers gives way to
# Wayland. The Wayland cases run under a private Weston.
#
#   tests/platform/platform_start_test.sh path/to/quivolex-calculator path/to/tools
set -u

wayland_cases=0
[ "$1" = --wayland-cases ] && { wayland_cases=1; shift; }
program=$1
tools=$2
prefix='quivolex-calculator: cannot open a display: '

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
runtime=$work/runtime
mkdir -m 0700 "$runtime"

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}
pass() { echo "PASS: $1"; }

# Waits up to 60 s for a window that xdotool search finds with the given options, while the
# process PID lives. xdotool ends with an X error when a window it lists closes before it reads
# it (the splash closes after two seconds), so a search that fails so is started again. Each
# search keeps its connection while it waits, which keeps a -terminate server serving.
window_appears() {
  local pid=$1 deadline=$((SECONDS + 60)) left
  shift
  while left=$((deadline - SECONDS)); [ "$left" -gt 0 ] && kill -0 "$pid" 2>/dev/null; do
    timeout "$left" xdotool search --sync "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
export -f window_appears

# An X display number with neither a server nor a lock file.
free_display() {
  local number=${1:-900}
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
    number=$((number + 1))
  done
  echo "$number"
}

# Starts Xvfb with the given options on a display it picks; sets server_pid and display.
start_xvfb() {
  rm -f "$work/displayfd"
  mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$work/displayfd" </dev/null >/dev/null 2>&1 &
  server_pid=$!
  started+=("$server_pid")
  read -r -t 30 display <"$work/displayfd" || { fail "Xvfb did not start"; exit 1; }
  display=:$display
}

# A listener on a free X display's (abstract) socket that accepts connections and never reads or
# replies, as a wedged X server does; it writes a line to $work/accepted for each connection.
# Sets display.
start_silent_x_server() {
  : >"$work/accepted"
  python3 -c 'import socket, sys
listener = socket.socket(socket.AF_UNIX)
number = int(sys.argv[1])
while True:
    try:
        listener.bind("\0/tmp/.X11-unix/X%d" % number)
        break
    except OSError:
        number += 1
listener.listen()
open(sys.argv[2], "a").write("listening :%d\n" % number)
kept = []
while True:
    connection, _ = listener.accept()
    kept.append(connection)
    open(sys.argv[2], "a").write("accepted\n")' "$(free_display 870)" "$work/accepted" &
  started+=("$!")
  wait_until 30 grep -q listening "$work/accepted" || fail "the silent X server did not start"
  display=$(sed -n 's/^listening //p' "$work/accepted")
}

# Runs a command every 0.1 s until it succeeds or `seconds` pass.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Runs the program in an environment with no display of any kind, plus the VAR=value words given
# before "--", with the arguments given after it; stops it after `seconds`. Sets status, stderr.
launch() {
  local seconds=$1
  shift
  local assignments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do assignments+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$runtime" "${assignments[@]}" \
    timeout "$seconds" "$program" "$@" >/dev/null 2>"$work/stderr"
  status=$?
  stderr=$(cat "$work/stderr")
}

# A case where no platform starts: exit status 1 and exactly the one line.
refuses() {
  local name=$1 reasons=$2
  shift 2
  launch 60 "$@"
  if [ "$status" != 1 ] || [ "$stderr" != "$prefix$reasons" ]; then
    fail "$name: status $status, standard error: ${stderr:-(nothing)}"
  else
    pass "$name"
  fi
}

# A case that needs no display server: still running when stopped after a few seconds.
starts() {
  local name=$1
  shift
  launch 3 "$@"
  if [ "$status" != 124 ]; then
    fail "$name: ended with status $status, standard error: ${stderr:-(nothing)}"
  else
    pass "$name"
  fi
}

# Starts the program in the background with the current environment plus the given VAR=value
# words; sets pid. Its standard error goes to $work/stderr.
run_program() {
  env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$program" >/dev/null 2>"$work/stderr" &
  pid=$!
  started+=("$pid")
}

# The connections Weston has accepted on its socket.
wayland_clients() { grep -c " 03 .* $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY\$" /proc/net/unix; }

# Whether the program `pid` has connected to Weston (which had `before` clients), or has ended.
connected_or_ended() { [ "$(wayland_clients)" -gt "$before" ] || ! kill -0 "$pid" 2>/dev/null; }

# Both displays offered, X first by the program's choice, and an X server that does not answer:
# the program gives X up (Qt says so) and connects to the compositor instead, and stays.
gives_way_to_wayland() {
  local name=$1
  local before
  before=$(wayland_clients)
  # Without a session bus D-Bus would start dbus-launch, which connects to DISPLAY on its own.
  run_program DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
  if ! wait_until 60 grep -q "could not connect to display $display" "$work/stderr"; then
    fail "$name: X was not given up; standard error: $(cat "$work/stderr")"
  elif ! wait_until 60 connected_or_ended; then
    fail "$name: the program did not connect to the compositor"
  elif ! kill -0 "$pid" 2>/dev/null; then
    fail "$name: the program ended; standard error: $(cat "$work/stderr")"
  else
    pass "$name"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

if [ "$wayland_cases" = 1 ]; then
  start_silent_x_server
  gives_way_to_wayland "X server that accepts and never answers, Wayland offered"
  if [ "$(grep -c accepted "$work/accepted")" != 1 ]; then
    fail "the silent X server saw $(grep -c accepted "$work/accepted") connections, not Qt's one"
  fi
  start_xvfb
  kill -STOP "$server_pid"
  gives_way_to_wayland "stopped X server, Wayland offered"
  exit $((failures > 0))
fi

# No platform starts.
refuses "DISPLAY unset" "X11: DISPLAY is not set"
unused=:$(free_display)
refuses "DISPLAY naming no server" "X11 at $unused: no X server there" DISPLAY=$unused
refuses "xcb chosen in capitals, DISPLAY unset" "X11: DISPLAY is not set" QT_QPA_PLATFORM=XCB
refuses "wayland chosen, no compositor" \
  "Wayland at $runtime/wayland-0: no compositor there (No such file or directory)" \
  QT_QPA_PLATFORM=wayland
refuses "wayland, then xcb after a blank" \
  "Wayland at $runtime/wayland-0: no compositor there (No such file or directory); \" xcb\": no such platform" \
  "QT_QPA_PLATFORM=wayland; xcb"
refuses "a list of empty entries" "the platform list \";\" names no platform" "QT_QPA_PLATFORM=;"
refuses "relative XDG_RUNTIME_DIR" "Wayland: XDG_RUNTIME_DIR is not set to an absolute path" \
  QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=relative
refuses "the last -platform wins over QT_QPA_PLATFORM" "X11: DISPLAY is not set" \
  QT_QPA_PLATFORM=offscreen -- -platform offscreen -platform xcb
refuses "empty WAYLAND_DISPLAY is a Wayland session whose socket is the runtime directory" \
  "X11 at $unused: no X server there; Wayland at $runtime/: no compositor there (Connection refused)" \
  WAYLAND_DISPLAY= DISPLAY=$unused

# A socket no compositor listens on any more; and one that is alive but outside a Wayland session,
# where Qt tries X11 alone.
python3 -c 'import socket, sys
socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/dead"
refuses "a dead Wayland socket" \
  "Wayland at $runtime/dead: no compositor there (Connection refused)" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$runtime/dead"
python3 -c 'import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen()
time.sleep(120)' "$runtime/wayland-0" &
started+=("$!")
wait_until 30 test -S "$runtime/wayland-0"
refuses "a compositor's socket outside a Wayland session" "X11: DISPLAY is not set"

# An X server that refuses authorisation, with a wrong cookie or none; the cookie's display number
# does not matter to the server.
# Without the cookie files the server would take every client, so a missing xauth stops the test.
cookie=$(mcookie)
add_cookie() {
  xauth -q -f "$1" add "$2" . "$3" 2>/dev/null && [ -s "$1" ] ||
    { echo "platform start test: xauth could not write $1 (is xauth installed?)" >&2; exit 1; }
}
add_cookie "$work/server-auth" :0 "$cookie"
start_xvfb -auth "$work/server-auth"
add_cookie "$work/wrong-auth" "$display" "$(mcookie)"
add_cookie "$work/right-auth" "$display" "$cookie"
refuses "X server refusing a wrong cookie" \
  "X11 at $display: the X server refused authorisation (Invalid MIT-MAGIC-COOKIE-1 key)" \
  DISPLAY="$display" XAUTHORITY="$work/wrong-auth"
refuses "X server refusing a client without a cookie" \
  "X11 at $display: the X server refused authorisation (Authorization required, but no authorization protocol specified)" \
  DISPLAY="$display" XAUTHORITY="$work/none"
refuses "a screen the X server does not have" \
  "X11 at $display.7: no X server there, or it has no screen 7" \
  DISPLAY="$display.7" XAUTHORITY="$work/right-auth"
kill "$server_pid"

# An X server that never answers and nothing else offered: the program gives up after a while.
# A desktop session has its bus; without one, D-Bus would start dbus-launch (Qt 6.8 asks for the
# bus while it starts), which waits on the same silent server with no time limit.
start_silent_x_server
refuses "X server that never answers, nothing else offered" \
  "X11 at $display: the X server did not answer in 3 s" \
  DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# Platforms that need no display.
starts "offscreen chosen" QT_QPA_PLATFORM=offscreen
starts "minimal chosen" QT_QPA_PLATFORM=minimal
starts "the last -platform wins" -- -platform xcb -platform offscreen

# An X server that ends with its last client: the program is that client, and it is served.
start_xvfb -terminate
run_program DISPLAY="$display"
if ! DISPLAY=$display window_appears "$pid" --classname quivolex-calculator; then
  fail "X server started with -terminate: no window; standard error: $(cat "$work/stderr")"
elif ! kill -0 "$pid" 2>/dev/null || ! kill -0 "$server_pid" 2>/dev/null; then
  fail "X server started with -terminate: the program or the server ended"
else
  pass "X server started with -terminate"
fi
kill "$pid" "$server_pid" 2>/dev/null

# A scale factor Qt takes but cannot paint with: the windows appear as usual, under a window
# manager (where the splash's first paint used to crash).
QT_SCALE_FACTOR=-1 LC_ALL=C.UTF-8 LANGUAGE= "$tools/with-xvfb.sh" -- bash -c '
  "$1" 2>"$2/stderr" & pid=$!
  window_appears $pid --onlyvisible --name "^QUIVOLEX Calculator\$"
  found=$?
  kill -0 $pid 2>/dev/null && alive=1 || alive=0
  kill $pid 2>/dev/null
  [ $found = 0 ] && [ $alive = 1 ]' sh "$program" "$work"
if [ $? = 0 ] && [ "$(head -n 1 "$work/stderr")" = \
  "quivolex-calculator: QT_SCALE_FACTOR=-1 is not a positive number; it is left out" ]; then
  pass "QT_SCALE_FACTOR=-1"
else
  fail "QT_SCALE_FACTOR=-1: the main window did not appear; standard error: $(cat "$work/stderr")"
fi

"$tools/with-weston.sh" -- "$0" --wayland-cases "$program" "$tools" || failures=$((failures + 1))

[ "$failures" = 0 ]
