#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# A blind user works the keys by Tab and Space with Orca running, and Orca's own log is the
# witness of what it speaks: every key's name as the focus reaches it, and the display's new text
# once after every press, in that order and nothing more.
#
#   tools/with-xvfb.sh --dbus -- tests/orca/screen_reader_hears_display.sh PROGRAM [ORDER]
#
# ORDER --orca-first (the default) starts Orca, then the program. --orca-later starts the program
# in a session where no assistive technology is on (the accessibility bus running, and neither
# IsEnabled nor, where the bus still has it, ScreenReaderEnabled true), and Orca only once the
# program's window is up, as a user turns the screen reader on while programs run.
#
# Runs inside a private X server and D-Bus session (tools/with-xvfb.sh --dbus, as CMake starts
# it), with a private home that the session bus also gives the services it starts (the
# accessibility bus, dconf), so no setting of the user's desktop is touched. Orca runs with
# braille, sound and key echo off, and with speech on but pointed at a speech server that is not
# there, so that it says nothing aloud and logs each utterance as "SPEECH OUTPUT: '...'" (Orca 48
# logs nothing of what it would announce while speech is off). Every wait is on a condition, with
# a deadline long enough for a loaded machine.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:?usage: $0 PROGRAM [--orca-first | --orca-later]}
order=${2:---orca-first}
case "$order" in
  --orca-first | --orca-later) ;;
  *) echo "usage: $0 PROGRAM [--orca-first | --orca-later]" >&2; exit 2 ;;
esac
if [ -z "${DISPLAY:-}" ] || [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  echo "$0: runs on a private X server and D-Bus session: tools/with-xvfb.sh --dbus -- $0 ..." >&2
  exit 2
fi

home=$(mktemp -d)
orca_pid=""
program_pid=""
# Ends the Orca this test started: what script(1) runs on its terminal (Orca, or the namespace
# that holds it), then script itself.
end_orca() {
  [ -n "$orca_pid" ] || return 0
  local child
  for child in $(pgrep -P "$orca_pid" || true); do kill "$child" 2>/dev/null || true; done
  kill "$orca_pid" 2>/dev/null || true
  orca_pid=""
}

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  end_orca
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/orca"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
  XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime LC_ALL=C.UTF-8
# Whether the program keeps its screen reader bridge on is its own choice, not the caller's.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS
# Nothing on the session bus has been started yet: what it starts from now on finds the same home.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
  XDG_RUNTIME_DIR LC_ALL

log=$home/orca.log
bus=(/usr/bin/python3 "$here/accessibility_bus.py")
wait_seconds=120

# What Orca has spoken so far, one utterance a line. A key is spoken as its name and role: Orca 43
# says "Zero push button.", Orca 48 "Zero button." and Orca 51 "Zero button"; all are read as the
# second.
utterances() {
  sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \{0,1\}\({.*\|None\)$/\1/p" "$log" 2>/dev/null |
    sed 's/ push button\.$/ button./; s/ button$/ button./'
}

fail() {
  echo "FAIL: $*" >&2
  echo "--- Orca spoke:" >&2
  utterances >&2 || true
  echo "--- the end of Orca's log:" >&2
  tail -n 40 "$log" >&2 || true
  echo "--- the program's output:" >&2
  cat "$home/program.out" >&2 2>/dev/null || true
  exit 1
}

# Fails with the way Orca ended, if it has.
check_orca_runs() {
  kill -0 "$orca_pid" 2>/dev/null && return 0
  local orca_status=0
  wait "$orca_pid" || orca_status=$?
  orca_pid=""
  fail "Orca ended ($1), with status $orca_status"
}

# Waits until Orca has spoken `text` `count` times in all.
await_utterance() {
  local text=$1 count=${2:-1} deadline=$((SECONDS + wait_seconds))
  while [ "$(utterances | grep -cxF -- "$text")" -lt "$count" ]; do
    check_orca_runs "waiting to hear '$text'"
    [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not say '$text' (time $count) in $wait_seconds s"
    sleep 0.1
  done
}

# Orca allows one instance for each user: at its start it looks for other processes named orca of
# the same user, and ends when it finds one (the user's own Orca, another test run's). With a
# process list of its own it finds none. An ordinary user can have one inside a user namespace of
# its own, which a chroot refuses; root needs no user namespace for it. Where neither can be had,
# this Orca shares the process list, and can only start while no other Orca of the user runs. The
# tests' own Orcas never run at once (tests/orca/CMakeLists.txt).
own_process_list=(--pid --fork --mount --propagation unchanged --kill-child
  "$here/own_process_list.sh")
orca_apart=()
if unshare --user --map-current-user "${own_process_list[@]}" true 2>/dev/null; then
  orca_apart=(unshare --user --map-current-user "${own_process_list[@]}")
elif [ "$(id -u)" -eq 0 ] && unshare "${own_process_list[@]}" true 2>/dev/null; then
  orca_apart=(unshare "${own_process_list[@]}")
elif others=$(pgrep -u "$(id -u)" -x orca); then
  echo "FAIL: another Orca of this user runs (process ${others//$'\n'/, }), and with no" \
    "process namespace to be had here this test's Orca would end at its start" >&2
  exit 1
fi

start_orca() {
  cp "$here/orca-customizations.py" "$home/orca/orca-customizations.py"
  /usr/bin/python3 "$here/orca_settings.py" || fail "Orca's settings could not be written"
  local orca_command=("${orca_apart[@]}" env SPEECHD_ADDRESS="unix_socket:$home/no-speech-server"
    orca -u "$home/orca" --disable braille,sound,key-echo --debug-file /dev/stdout)
  # Orca writes its log in blocks to a file, and line by line to a terminal: it runs on one that
  # script(1) records.
  SHELL=/bin/bash script --quiet --flush --return --command "$(printf '%q ' "${orca_command[@]}")" \
    "$log" >/dev/null 2>&1 &
  orca_pid=$!
  # Orca has started once it listens to the programs' focus changes on the accessibility bus.
  local deadline=$((SECONDS + wait_seconds))
  until "${bus[@]}" listening 2>/dev/null; do
    check_orca_runs "while starting"
    [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not start listening in $wait_seconds s"
    sleep 0.1
  done
}

start_program() {
  "$program" >"$home/program.out" 2>&1 &
  program_pid=$!
}

expected=()
# Space presses the focused key; Orca then speaks the display's new text.
press() {
  local display=$1 times
  times=$(printf '%s\n' "${expected[@]}" | grep -cxF -- "$display" || true)
  xdotool key space
  await_utterance "$display" $((times + 1))
  expected+=("$display")
}
# Tab moves the focus to the next key, whose name Orca speaks.
tab_to() {
  xdotool key Tab
  await_utterance "$1 button."
  expected+=("$1 button.")
}
# Orca spoke exactly what was expected, from the first expected utterance on.
check_spoken() {
  local spoken
  spoken=$(utterances | sed -n "/^$(printf '%s' "${expected[0]}" | sed 's/[.[\*^$/]/\\&/g')\$/,\$p")
  if [ "$spoken" != "$(printf '%s\n' "${expected[@]}")" ]; then
    diff <(printf '%s\n' "${expected[@]}") <(echo "$spoken") >&2 || true
    fail "Orca did not speak exactly the keys' names and the display after each press"
  fi
  echo "Orca spoke the keys' names and the display after each press:"
  printf '  %s\n' "${expected[@]}"
}

# The focus starts on "0"; the keys after it in the focus order are 1, 2, 3, ... 9, C, CE, +, -.
if [ "$order" = --orca-first ]; then
  start_orca
  start_program
  await_utterance "Zero button."
  expected=("Zero button.")
  tab_to One
  press "1."
  tab_to Two
  press "12."
  for name in Three Four Five Six Seven Eight Nine Clear "Clear entry" Plus; do tab_to "$name"; done
  press "12."
  # Orca speaks in the order the events come: once the next key's name is spoken, whatever the
  # last press made it say has been said.
  tab_to Minus
else
  accessibility=$("${bus[@]}" status) || fail "the accessibility bus did not answer"
  # ScreenReaderEnabled is gone from newer accessibility buses; IsEnabled is on every one.
  case "$accessibility" in
    "IsEnabled=false" | "IsEnabled=false ScreenReaderEnabled=false") ;;
    *) fail "assistive technology is on before the screen reader starts: $accessibility" ;;
  esac
  start_program
  # The main window is up, and active, before the screen reader starts. It is searched for again
  # and again: a search fails when a window it looks at (the splash) goes meanwhile.
  deadline=$((SECONDS + wait_seconds))
  window=""
  until [ -n "$window" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
    [ -n "$window" ] || window=$(xdotool search --onlyvisible --name '^QUIVOLEX Calculator$' \
      2>/dev/null | head -n 1) || true
    [ "$SECONDS" -lt "$deadline" ] || fail "the main window did not show, active, in $wait_seconds s"
    sleep 0.1
  done
  start_orca
  # The program's bridge comes on once Orca has turned the desktop's accessibility on.
  deadline=$((SECONDS + wait_seconds))
  until "${bus[@]}" registered quivolex-calculator 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] ||
      fail "the program did not show on the accessibility bus in $wait_seconds s"
    sleep 0.1
  done
  tab_to One
  press "1."
  tab_to Two
  press "12."
  tab_to Three
fi
check_spoken
