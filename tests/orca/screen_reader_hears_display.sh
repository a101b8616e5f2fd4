#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# A blind user works the keys by Tab and Space with Orca running, and Orca's own log is the
# witness of what it speaks: every key's name as the focus reaches it, and the display's new text
# once after every press, in that order and nothing more.
#
#   tests/orca/screen_reader_hears_display.sh PROGRAM
#
# Runs the program on its own X server and D-Bus session (tools/with-xvfb.sh), with a private
# home, so no setting of the user's desktop is touched. Orca runs with speech, braille, sound and
# key echo off; it still logs each utterance as "SPEECH OUTPUT: '...'".
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:?usage: $0 PROGRAM}

if [ "${2:-}" != --inside ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/orca"
  chmod 700 "$home/runtime"
  # The session bus starts the accessibility bus and dconf with this environment.
  status=0
  env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    QUIVOLEX_TEST_HOME="$home" LC_ALL=C.UTF-8 \
    "$here/../../tools/with-xvfb.sh" --size 800x600 --dbus -- "$0" "$program" --inside ||
    status=$?
  exit "$status"
fi

home=$QUIVOLEX_TEST_HOME
log=$home/orca.log
orca_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

# What Orca has spoken so far, one utterance a line.
utterances() {
  sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'{.*$/\1/p" "$log" 2>/dev/null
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

# Waits until Orca has spoken `text` `count` times in all.
await_utterance() {
  local text=$1 count=${2:-1}
  for _ in $(seq 600); do
    [ "$(utterances | grep -cxF -- "$text")" -ge "$count" ] && return 0
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended"
    sleep 0.05
  done
  fail "Orca did not say '$text' (time $count)"
}

# Orca allows one instance for each user and finds the others by process name, so that another
# Orca of the same user (another test, the user's own) would stop this one. In a process
# namespace of its own it sees none.
orca_command=(orca -u "$home/orca" --disable speech,braille,sound,key-echo --debug-file /dev/stdout)
if unshare --user --map-current-user --pid --fork --mount-proc true 2>/dev/null; then
  orca_command=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child
    "${orca_command[@]}")
fi
# Orca writes its log in blocks to a file, and line by line to a terminal: it runs on one that
# script(1) records.
SHELL=/bin/bash script --quiet --flush --return --command "$(printf '%q ' "${orca_command[@]}")" \
  "$log" >/dev/null 2>&1 &
orca_pid=$!
for _ in $(seq 600); do
  grep -qaF 'ORCA: Starting registry' "$log" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || fail "Orca did not start"
  sleep 0.05
done
grep -qaF 'ORCA: Starting registry' "$log" || fail "Orca did not start"

"$program" >"$home/program.out" 2>&1 &
program_pid=$!

# The focus starts on "0"; the keys after it in the focus order are 1, 2, 3, ... 9, C, CE, +, -.
expected=("Zero push button.")
await_utterance "Zero push button."
press() {
  local display=$1 times
  times=$(printf '%s\n' "${expected[@]}" | grep -cxF -- "$display" || true)
  xdotool key space
  await_utterance "$display" $((times + 1))
  expected+=("$display")
}
tab_to() {
  xdotool key Tab
  await_utterance "$1 push button."
  expected+=("$1 push button.")
}

tab_to One
press "1."
tab_to Two
press "12."
for name in Three Four Five Six Seven Eight Nine Clear "Clear entry" Plus; do tab_to "$name"; done
press "12."
# Orca speaks in the order the events come: once the next key's name is spoken, whatever the
# last press made it say has been said.
tab_to Minus

spoken=$(utterances | sed -n '/^Zero push button\.$/,$p')
if [ "$spoken" != "$(printf '%s\n' "${expected[@]}")" ]; then
  diff <(printf '%s\n' "${expected[@]}") <(echo "$spoken") >&2 || true
  fail "Orca did not speak exactly the keys' names and the display after each press"
fi
echo "Orca spoke the keys' names and the display after each press:"
printf '  %s\n' "${expected[@]}"
