#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# The program started where Qt cannot start a platform, where a display server misbehaves, and
# with settings that would hide its windows. Each row of the table below is one start: where it
# runs (bare: no display at all; xvfb: inside tools/with-xvfb.sh; weston: inside
# tools/with-weston.sh, Wayland offered), the display server it needs (fixtures/), what must
# come of it, its name, and the variables and arguments the program gets.
#
#   tests/platform/start_test.sh path/to/quivolex-calculator bare|xvfb|weston [row name]
#   tests/platform/start_test.sh --list bare|xvfb|weston
#
# Given a row's name it runs that row alone; --list prints the names of a place's rows, one a
# line, for the build to make each row a test of its own.
set -u

program=$1
session=$2
only=${3-}
listing=0
[ "$program" = --list ] && listing=1
matched=0
fixtures=$(cd "$(dirname "$0")/fixtures" && pwd)

work=$(mktemp -d)
started=()
stop_started() {
  for pid in "${started[@]}"; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  started=()
}
trap 'stop_started; rm -rf "$work"' EXIT
runtime=$work/runtime
mkdir -m 0700 "$runtime"
# Without a session bus D-Bus would start dbus-launch, which connects to DISPLAY on its own and
# waits on a silent server with no time limit.
no_bus=unix:path=$work/no-bus

failures=0
fail() { echo "FAIL: $name: $*"; failures=$((failures + 1)); }

# Runs a command every 0.1 s until it succeeds or `seconds` pass.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

alive() { kill -0 "$pid" 2>/dev/null; }
ended() { ! alive; }

# An X display number with neither a server nor a lock file.
free_display() {
  local number=900
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
    number=$((number + 1))
  done
  echo ":$number"
}

# Starts Xvfb with the given options on a display it picks; sets server_pid and display. The
# server has a session of its own, so that a stopped one stays stopped: the kernel sends SIGHUP
# and SIGCONT to a process group with stopped members once no member has a parent outside it,
# as happens to this script's group when whatever started the tests goes first.
start_xvfb() {
  rm -f "$work/displayfd"
  mkfifo "$work/displayfd"
  setsid Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$work/displayfd" </dev/null >/dev/null 2>&1 &
  server_pid=$!
  started+=("$server_pid")
  read -r -t 30 display <"$work/displayfd" || { fail "Xvfb did not start"; return 1; }
  display=:$display
  xdisplay=$display
}

# Starts fixtures/x_server_stand_in.py with the given options; sets display.
start_stand_in() {
  : >"$work/accepted"
  python3 "$fixtures/x_server_stand_in.py" "$work/accepted" "$@" &
  started+=("$!")
  wait_until 30 grep -q listening "$work/accepted" || { fail "the stand-in did not start"; return 1; }
  display=$(sed -n 's/^listening //p' "$work/accepted")
}

add_cookie() {
  xauth -q -f "$1" add "$2" . "$3" 2>/dev/null && [ -s "$1" ] ||
    { echo "start test: xauth could not write $1 (is xauth installed?)" >&2; exit 1; }
}

# The program started with its standard error closed, or under a seccomp filter that kills it on
# a system call that Qt does not make.
no_stderr=(bash -c 'exec 2>&- && exec "$@"' sh)
seccomp=(python3 "$fixtures/seccomp_kill.py" process_vm_readv)

# Sets up a row's display server, and the launcher where the row needs one; sets display (the one
# the program is given) and xdisplay (the one its window shows on).
fixture() {
  display="" xdisplay=${DISPLAY:-}
  case "$1" in
    none) ;;
    no-stderr) launcher=("${no_stderr[@]}") ;;
    xserver) start_xvfb ;;
    seccomp) start_xvfb && launcher=("${seccomp[@]}") ;;
    silent-no-stderr) start_stand_in && launcher=("${no_stderr[@]}") ;;
    unused) display=$(free_display) ;;
    cookie)
      local cookie
      cookie=$(mcookie)
      add_cookie "$work/server-auth" :0 "$cookie"
      start_xvfb -auth "$work/server-auth" || return 1
      add_cookie "$work/wrong-auth" "$display" "$(mcookie)"
      add_cookie "$work/right-auth" "$display" "$cookie" ;;
    terminating) start_xvfb -terminate ;;
    stopped) start_xvfb && kill -STOP "$server_pid" ;;
    silent) start_stand_in ;;
    slow | answers-late | stalls | stops-reading | never-answers | on-demand | serves-one)
      start_xvfb || return 1
      case "$1" in
        slow) start_stand_in --upstream "$xdisplay" --hold-setup 3.5 ;;
        answers-late) start_stand_in --upstream "$xdisplay" --answer-after 4 ;;
        stalls) start_stand_in --upstream "$xdisplay" --stall-after-setup 5 ;;
        stops-reading) start_stand_in --upstream "$xdisplay" --stop-after-setup ;;
        never-answers) start_stand_in --upstream "$xdisplay" --answer-after 3600 ;;
        on-demand) start_stand_in --upstream "$xdisplay" --start-after 2.5 ;;
        serves-one) start_stand_in --upstream "$xdisplay" --serve-first-only ;;
      esac ;;
    dead-wayland) python3 "$fixtures/unix_socket.py" dead "$runtime/dead" ;;
    mute-wayland)
      python3 "$fixtures/unix_socket.py" mute "$runtime/wayland-0" &
      started+=("$!")
      wait_until 30 test -S "$runtime/wayland-0" ;;
  esac
}

# Starts the program in the background with the row's variables (words before "--") and
# arguments (after it); sets pid. Its standard error goes to $work/stderr. `launcher` goes before
# the program.
launch() {
  local assignments=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do assignments+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  local clean=(-u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_SCALE_FACTOR -u WAYLAND_SOCKET)
  case "$session" in
    bare) clean+=(-u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime") ;;
    weston) clean+=(-u DISPLAY) ;;
  esac
  env "${clean[@]}" DBUS_SESSION_BUS_ADDRESS="$no_bus" "${assignments[@]}" \
    "${launcher[@]}" "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
  pid=$!
  started+=("$pid")
}

stderr() { cat "$work/stderr"; }
# Descriptor 2 of the program is none of its connections.
no_connection_on_2() {
  case "$(readlink "/proc/$pid/fd/2")" in socket:*) fail "descriptor 2 is a socket" ;; esac
}
said() { grep -qxF -- "$1" "$work/stderr"; }

# The main window shows on the X display `xdisplay` while the program runs. xdotool ends with an
# X error when a window it lists closes before it reads it (the splash closes after two seconds),
# so a search that fails so is started again; each search keeps its connection while it waits,
# which keeps a -terminate server serving.
window_shows() {
  local deadline=$((SECONDS + 60)) left
  while left=$((deadline - SECONDS)); [ "$left" -gt 0 ] && alive; do
    DISPLAY=$xdisplay timeout "$left" xdotool search --sync --onlyvisible \
      --name '^QUIVOLEX Calculator$' >/dev/null 2>&1 && alive && return 0
    sleep 0.1
  done
  return 1
}

# The connections the compositor has accepted on its socket. The compositor keeps its end of a
# connection whose client has ended until it next reads, so a row first waits until no client of
# an earlier row is left beside the compositor's own ones, counted before the first row.
wayland_clients() { grep -c " 03 .* $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY\$" /proc/net/unix; }
on_wayland() { [ "$(wayland_clients)" -gt "$before" ] || ended; }
[ "$session" = weston ] && [ "$listing" = 0 ] && own_clients=$(wayland_clients)
earlier_clients_gone() { [ "$(wayland_clients)" -le "$own_clients" ]; }
count_clients() {
  wait_until 30 earlier_clients_gone || fail "the compositor kept an earlier row's client"
  before=$(wayland_clients)
}

# What must come of a row: each sets nothing and calls fail when it does not come.
expect() {
  local expectation=$1
  shift
  case "$expectation" in
    # No platform starts: Qt says why, and the program closes with the one line and status 1.
    refuses=*)
      wait "$pid"
      local status=$?
      local line="quivolex-calculator: cannot open a display (${expectation#refuses=}); Qt's messages above say why"
      [ "$status" = 1 ] && [ "$(tail -n 1 "$work/stderr")" = "$line" ] ||
        fail "status $status, standard error: $(stderr)"
      # Qt's fatal message is there whole, down to the plugins it has.
      grep -q "^Available platform plugins are: .*offscreen" "$work/stderr" ||
        fail "Qt's list of plugins is missing; standard error: $(stderr)" ;;
    # --help and --version: the answer on standard output, nothing on standard error, status 0.
    prints=*)
      wait "$pid"
      local status=$?
      [ "$status" = 0 ] && [ ! -s "$work/stderr" ] && grep -qx -- "${expectation#prints=}" "$work/stdout" ||
        fail "status $status, standard output: $(cat "$work/stdout"), standard error: $(stderr)" ;;
    # An argument that neither the program nor Qt takes: one line naming it, and status 2.
    refuses-argument=*)
      wait "$pid"
      local status=$?
      [ "$status" = 2 ] && [ "$(tail -n 1 "$work/stderr")" = "${expectation#refuses-argument=}" ] ||
        fail "status $status, standard error: $(stderr)" ;;
    # A platform that needs no display: still running after a few seconds.
    runs)
      wait_until 3 ended && fail "ended; standard error: $(stderr)" ;;
    window) window_shows || fail "no main window; standard error: $(stderr)" ;;
    # A scale no window can be shown at is left out with one line, and the window shows.
    scale-left-out)
      window_shows || fail "no main window; standard error: $(stderr)"
      grep -q "^quivolex-calculator: QT_SCALE_FACTOR=.*; it is left out\$" "$work/stderr" ||
        fail "the scale was not left out; standard error: $(stderr)" ;;
    scale-kept)
      window_shows || fail "no main window; standard error: $(stderr)"
      grep -q QT_SCALE_FACTOR "$work/stderr" && fail "the scale was left out: $(stderr)" ;;
    # X alone offered and the server silent: the program waits for it as long as Qt does, and
    # what Qt says meanwhile goes out at once; a signal then ends it. (A job started in the
    # background of a script ignores SIGINT, so the signal is SIGTERM.)
    waits-then-signal)
      wait_until 30 grep -q accepted "$work/accepted" || fail "the program did not connect"
      wait_until 5 ended && fail "gave up; standard error: $(stderr)"
      kill -TERM "$pid"
      wait_until 30 ended || fail "did not end on SIGTERM"
      [ -s "$work/stderr" ] || fail "nothing of Qt's messages came out" ;;
    # Wayland offered: the X server that does not answer gives way to the compositor, and the
    # program says so first; Qt's one connection is all the X server sees.
    gives-way)
      wait_until 60 on_wayland || fail "did not connect to the compositor"
      alive || fail "ended; standard error: $(stderr)"
      said "quivolex-calculator: the X server at $display did not answer in 3 s; trying Wayland" ||
        fail "did not say it gave X up; standard error: $(stderr)"
      if [ -f "$work/accepted" ] && [ "$(grep -c accepted "$work/accepted")" != "$connections" ]; then
        fail "the X server saw $(grep -c accepted "$work/accepted") connections, not $connections"
      fi ;;
    # With standard error closed the program still gives way, and writes into no connection.
    gives-way-quietly)
      wait_until 60 on_wayland || fail "did not connect to the compositor"
      alive || fail "ended"
      no_connection_on_2 ;;
    window-quietly)
      window_shows || fail "no main window"
      no_connection_on_2 ;;
    # An X server stopped once the program is using it holds the program up, as it holds up any
    # X11 program; a signal still ends it.
    waits-when-stopped)
      window_shows || fail "no main window; standard error: $(stderr)"
      kill -STOP "$server_pid"
      expect waits ;;
    waits)
      wait_until 5 ended && fail "ended; standard error: $(stderr)"
      kill -TERM "$pid"
      wait_until 30 ended || fail "did not end on SIGTERM" ;;
    # The program ends, as plain Qt does, rather than hang; and says why.
    ends)
      wait_until 60 ended || fail "did not end"
      wait "$pid"
      local status=$?
      [ "$status" != 0 ] && [ -s "$work/stderr" ] || fail "status $status, standard error: $(stderr)" ;;
    # With few descriptors the splash does not stay up for good: the main window comes, or the
    # program ends.
    window-or-ends)
      local deadline=$((SECONDS + 60))
      until ended || DISPLAY=$xdisplay xdotool search --onlyvisible --name '^QUIVOLEX Calculator$' \
        >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || { fail "neither window nor end in 60 s"; break; }
        sleep 0.1
      done ;;
  esac
}

# Whether the row named `name`, run at `where`, is to run now; in --list mode it is printed
# instead.
chosen() {
  [ "$where" = "$session" ] || return 1
  [ "$listing" = 1 ] && { echo "$name"; return 1; }
  [ -z "$only" ] || [ "$name" = "$only" ] || return 1
  matched=$((matched + 1))
}

# One row: where it runs, its fixture, what must come of it, its name, and what the program gets.
row() {
  local where=$1 fixture_name=$2 expectation=$3
  name=$4
  shift 4
  chosen || return 0
  launcher=() connections=1 before=0
  [ "$session" = weston ] && count_clients
  if fixture "$fixture_name"; then
    # The row's words name the fixture's display, set only now.
    local words=() word
    for word in "$@"; do words+=("$(eval "echo \"$word\"")"); done
    # Eight descriptors in all: none of the test's own are passed on.
    [ "$expectation" = window-or-ends ] && launcher=(bash -c '
      for fd in /proc/self/fd/*; do fd=${fd##*/}; [ "$fd" -gt 2 ] && eval "exec $fd>&-"; done
      ulimit -n 8 && exec "$@"' sh)
    launch "${words[@]}"
    expect "$(eval "echo \"$expectation\"")"
  fi
  kill "$pid" 2>/dev/null
  stop_started
  rm -f "$work/accepted" "$runtime/dead"
  [ "$failures" = "${failures_before:-0}" ] && echo "PASS: $name"
  failures_before=$failures
}

# Inherited: the program runs below a parent holding its own connection to the same silent
# server; the program's own connection gives way, the parent's stays as it was.
inherited_row() {
  name="an inherited connection to a stalled X server is not touched"
  local where=weston
  chosen || return 0
  connections=2
  count_clients
  fixture silent
  launcher=(python3 "$fixtures/hold_x_connection.py" "$display" "$work/pid" "$work/report")
  launch DISPLAY="$display"
  wait_until 30 test -s "$work/pid"
  local holder=$pid
  pid=$(cat "$work/pid")
  expect gives-way
  kill "$pid" 2>/dev/null
  wait "$holder"
  [ "$(cat "$work/report" 2>/dev/null)" = untouched ] || fail "the parent's connection was shut down"
  stop_started
  [ "$failures" = "${failures_before:-0}" ] && echo "PASS: $name"
  failures_before=$failures
}

# The stand-ins that relay to a real X server pass bytes, not the descriptors Qt sends with its
# shared-memory images, so those rows turn shared memory off (QT_XCB_NO_MITSHM).
#   where   fixture       what must come of it                                      name                                                  variables -- arguments
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset'            "DISPLAY unset"
row bare    unused        'refuses=DISPLAY=$display, WAYLAND_DISPLAY unset'         "DISPLAY naming no server"                            'DISPLAY=$display'
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=XCB' "xcb chosen in capitals"                    QT_QPA_PLATFORM=XCB
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=wayland' "wayland chosen, no compositor"         QT_QPA_PLATFORM=wayland
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=wayland; xcb' "wayland, then xcb after a blank"  'QT_QPA_PLATFORM=wayland; xcb'
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=;' "a list of empty entries"                     'QT_QPA_PLATFORM=;'
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=wayland' "relative XDG_RUNTIME_DIR"              QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=relative
row bare    none          'refuses=DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=offscreen, -platform offscreen, -platform xcb' "the last -platform wins" QT_QPA_PLATFORM=offscreen -- -platform offscreen -platform xcb
row bare    unused        'refuses=DISPLAY=$display, WAYLAND_DISPLAY=, QT_QPA_PLATFORM=xcb;wayland' "empty WAYLAND_DISPLAY is a Wayland session" WAYLAND_DISPLAY= 'DISPLAY=$display'
row bare    dead-wayland  'refuses=DISPLAY unset, WAYLAND_DISPLAY=$runtime/dead'     "a dead Wayland socket"                              'WAYLAND_DISPLAY=$runtime/dead'
row bare    dead-wayland  'refuses=DISPLAY unset, WAYLAND_DISPLAY=$runtime/dead, QT_QPA_PLATFORM=wayland' "a dead Wayland socket, wayland chosen" QT_QPA_PLATFORM=wayland 'WAYLAND_DISPLAY=$runtime/dead'
row bare    mute-wayland  'refuses=DISPLAY unset, WAYLAND_DISPLAY unset'            "a compositor's socket outside a Wayland session"
row bare    cookie        'refuses=DISPLAY=$display, WAYLAND_DISPLAY unset'         "X server refusing a wrong cookie"                    'DISPLAY=$display' 'XAUTHORITY=$work/wrong-auth'
row bare    cookie        'refuses=DISPLAY=$display, WAYLAND_DISPLAY unset'         "X server refusing a client without a cookie"         'DISPLAY=$display' 'XAUTHORITY=$work/none'
row bare    cookie        'refuses=DISPLAY=$display.7, WAYLAND_DISPLAY unset'       "a screen the X server does not have"                 'DISPLAY=$display.7' 'XAUTHORITY=$work/right-auth'
row bare    none          'prints=Usage: quivolex-calculator \[Qt options\]'        "--help answers with no display"                      -- --help
row bare    none          'prints=quivolex-calculator [0-9]*.[0-9]*'                "--version answers with no display"                   -- -platform xcb --version
row bare    none          runs                                                      "offscreen chosen"                                    QT_QPA_PLATFORM=offscreen
row bare    none          runs                                                      "minimal chosen"                                      QT_QPA_PLATFORM=minimal
row bare    none          runs                                                      "the last -platform wins, offscreen"                  -- -platform xcb -platform offscreen
row bare    none          ends                                                      "QT_FATAL_WARNINGS=1 ends as Qt does"                 QT_FATAL_WARNINGS=1
row bare    silent        waits-then-signal                                         "X alone, a silent X server: waits as Qt does, and a signal loses no message" 'DISPLAY=$display' QT_DEBUG_PLUGINS=1
row bare    terminating   window                                                    "X server started with -terminate"                    'DISPLAY=$display'
row bare    slow          window                                                    "X alone, a server that answers after 3.5 s"          'DISPLAY=$display' QT_XCB_NO_MITSHM=1
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=-1"                                  QT_SCALE_FACTOR=-1
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=0"                                   QT_SCALE_FACTOR=0
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=inf"                                 QT_SCALE_FACTOR=inf
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=1e308"                               QT_SCALE_FACTOR=1e308
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=1e-300"                              QT_SCALE_FACTOR=1e-300
row xvfb    none          scale-kept                                                "QT_SCALE_FACTOR=0.5 is kept"                         QT_SCALE_FACTOR=0.5
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=0.0099, just below the smallest"    QT_SCALE_FACTOR=0.0099
row xvfb    none          scale-kept                                                "QT_SCALE_FACTOR=0.011, just above the smallest"     QT_SCALE_FACTOR=0.011
row xvfb    none          scale-kept                                                "QT_SCALE_FACTOR=99, just below the largest"         QT_SCALE_FACTOR=99
row xvfb    none          scale-left-out                                            "QT_SCALE_FACTOR=101, just above the largest"        QT_SCALE_FACTOR=101
row xvfb    none          window-or-ends                                            "ulimit -n 8"
# A refused argument ends the program before its event loop has run. Qt 6.8's generic Unix
# services (QGenericUnixServices) start an asynchronous D-Bus call with the platform, whose objects
# only the event loop frees; a plain Qt 6.8 program that returns from main before exec() leaves
# them too. In the sanitizer build these two rows therefore leave leak checking out; every other
# row, and every start that runs, keeps it.
no_leak_check='ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0'
row xvfb    none          "refuses-argument=quivolex-calculator: unknown option '--bogus'; see quivolex-calculator --help" "an unknown option: one line and status 2" "$no_leak_check" -- -reverse --bogus
row xvfb    none          "refuses-argument=quivolex-calculator: unexpected argument 'file'; see quivolex-calculator --help" "an argument: one line and status 2" "$no_leak_check" -- file
row xvfb    none          window                                                    "Qt's own options are Qt's"                           -- -reverse -style fusion -display '$xdisplay' -qwindowgeometry 400x400+0+0 -name q --platform xcb
row xvfb    no-stderr     window-quietly                                            "standard error closed: descriptor 2 is no connection"
row weston  silent        gives-way                                                 "a silent X server, Wayland offered"                  'DISPLAY=$display'
row weston  stopped       gives-way                                                 "a stopped X server, Wayland offered"                 'DISPLAY=$display'
row weston  xserver       window                                                    "Wayland offered, a working X server: X11 is used"   'DISPLAY=$display'
row weston  answers-late  gives-way                                                 "Wayland offered, X answers the setup after 4 s"      'DISPLAY=$display'
row weston  on-demand     window                                                    "Wayland offered, an X server started on demand answers after 2.5 s: X11 is used" 'DISPLAY=$display' QT_XCB_NO_MITSHM=1
row weston  stalls        gives-way                                                 "Wayland offered, X stalls for 5 s after the setup"   'DISPLAY=$display'
row weston  stops-reading gives-way                                                 "Wayland offered, X answers the setup and then stops reading" 'DISPLAY=$display'
row weston  never-answers gives-way                                                 "Wayland offered, X reads the setup and never answers" 'DISPLAY=$display'
row weston  serves-one    waits                                                     "Wayland offered, X stops after answering the program's first connection: the program waits, as any X11 program" 'DISPLAY=$display'
row weston  xserver       waits-when-stopped                                        "Wayland offered, the X server stopped once the window shows: the program waits, as any X11 program" 'DISPLAY=$display'
row weston  seccomp       window                                                    "a seccomp filter that kills on process_vm_readv"     'DISPLAY=$display'
row weston  silent-no-stderr gives-way-quietly                                      "standard error closed, a silent X server: nothing goes into a connection" 'DISPLAY=$display'
inherited_row

[ "$listing" = 1 ] && exit 0
[ "$matched" -gt 0 ] || fail "no row of $session is named so"
[ "$failures" = 0 ]
