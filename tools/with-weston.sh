#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Runs a command in a private Wayland session: Weston on its headless backend (no screen, no
# input devices), with XWayland when asked, in a runtime directory of its own. Everything started
# here is stopped when the command ends; the command's exit status is passed through.
#
#   tools/with-weston.sh [--size WxH] [--shell NAME] [--xwayland] [--on-x11] [--dbus] [--screenshots]
#                        -- command...
#
# The command finds WAYLAND_DISPLAY and XDG_RUNTIME_DIR set, DISPLAY set to XWayland's display with
# --xwayland and unset without, and QT_QPA_PLATFORM as the caller left it. --dbus runs it inside its
# own D-Bus session (for accessibility clients). --screenshots lets weston-screenshooter work
# (Weston's debug protocol). --on-x11 runs Weston as a window on the X server in DISPLAY instead,
# where real keys reach it (xdotool); the command finds that display in WESTON_HOST_DISPLAY.
# --shell runs Weston with another of its shells than the desktop shell, e.g. kiosk-shell.so, which
# shows every toplevel full screen.
set -euo pipefail

size=1024x768
xwayland=0
dbus=0
debug=()
backend=headless-backend.so
shell=()
host_display=""
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --shell) shell=(--shell="$2"); shift 2 ;;
    --xwayland) xwayland=1; shift ;;
    --on-x11) backend=x11-backend.so; host_display=${DISPLAY:?--on-x11 needs DISPLAY}; shift ;;
    --dbus) dbus=1; shift ;;
    --screenshots) debug=(--debug); shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || {
  echo "usage: $0 [--size WxH] [--shell NAME] [--xwayland] [--on-x11] [--dbus] [--screenshots]" \
    "-- command..." >&2
  exit 2
}

workdir=$(mktemp -d)
compositor_pid=""
cleanup() {
  # Weston stops its XWayland server and its shell's clients itself.
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

fc-cache >/dev/null 2>&1 || true

# Wayland sockets live in XDG_RUNTIME_DIR, which must be private to its user.
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=wayland-quivolex
unset DISPLAY WAYLAND_DISPLAY

# Weston's defaults but for the desktop shell's panel: where Weston 14 places a new X11 window
# varies with timing, at times in the screen's corner under the panel, which would hide part of it
# from a screenshot.
printf '[shell]\npanel-position=none\n' >"$workdir/weston.ini"
xwayland_option=()
[ "$xwayland" = 1 ] && xwayland_option=(--xwayland)
host_option=()
if [ -n "$host_display" ]; then
  host_option=(DISPLAY="$host_display")
  export WESTON_HOST_DISPLAY=$host_display
fi
env "${host_option[@]}" weston --backend="$backend" --use-pixman \
  --width="${size%x*}" --height="${size#*x}" \
  --socket="$socket" --idle-time=0 --config="$workdir/weston.ini" --log="$workdir/weston.log" \
  "${shell[@]}" "${xwayland_option[@]}" "${debug[@]}" </dev/null >"$workdir/weston.out" 2>&1 &
compositor_pid=$!

fail() {
  echo "with-weston: $1" >&2
  cat "$workdir/weston.log" "$workdir/weston.out" >&2 2>/dev/null || true
  exit 1
}

# The X display whose lock file names the compositor as its owner, as ":N"; nothing while there is
# none.
xwayland_display() {
  local lock owner
  for lock in /tmp/.X*-lock; do
    [ -f "$lock" ] || continue
    owner=$(tr -d ' \n' <"$lock" 2>/dev/null) || continue
    if [ "$owner" = "$compositor_pid" ]; then
      lock=${lock#/tmp/.X}
      echo ":${lock%-lock}"
      return
    fi
  done
}

# Each step of the start may take long on a busy machine (many sessions starting at once, under
# sanitizers): it is given this many seconds, and polled meanwhile.
start_seconds=30

# The socket appears once Weston listens; the desktop shell's globals are there by then. Ready
# means a client sees the window-management global: wayland-info (Debian's wayland-utils), which
# every supported Weston answers alike. A client that hangs on a compositor that does not answer
# yet is stopped and tried again.
ready=0
deadline=$((SECONDS + start_seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$compositor_pid" 2>/dev/null || fail "Weston ended while starting"
  if [ -S "$XDG_RUNTIME_DIR/$socket" ] &&
    WAYLAND_DISPLAY=$socket timeout 10 wayland-info 2>/dev/null | grep "'xdg_wm_base'" >/dev/null
  then
    ready=1
    break
  fi
  sleep 0.05
done
[ "$ready" = 1 ] || fail "Weston did not start in $start_seconds s"
export WAYLAND_DISPLAY=$socket

if [ "$xwayland" = 1 ]; then
  # Weston picks a free X display, takes it with the X server's lock file (/tmp/.XN-lock, holding
  # Weston's own process id), and starts XWayland on the first connection to it.
  display=""
  deadline=$((SECONDS + start_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    display=$(xwayland_display)
    [ -n "$display" ] && break
    kill -0 "$compositor_pid" 2>/dev/null || fail "Weston ended while starting XWayland"
    sleep 0.05
  done
  [ -n "$display" ] || fail "Weston announced no X display in $start_seconds s"
  export DISPLAY=$display
  ready=0
  deadline=$((SECONDS + start_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if timeout 10 xdpyinfo >/dev/null 2>&1; then ready=1; break; fi
    kill -0 "$compositor_pid" 2>/dev/null || fail "Weston ended while starting XWayland"
    sleep 0.1
  done
  [ "$ready" = 1 ] || fail "XWayland did not start on $DISPLAY in $start_seconds s"
fi

session=()
[ "$dbus" = 1 ] && session=(dbus-run-session --)
status=0
"${session[@]}" "$@" </dev/null || status=$?
exit "$status"
