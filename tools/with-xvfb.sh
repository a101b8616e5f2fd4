#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Runs a command on a private X server (Xvfb) with a window manager (openbox unless --wm names
# another: mutter, as GNOME runs it on X11, kwin, KDE Plasma's kwin_x11, or xfwm4, Xfce's), so the
# program can be tested and looked at for real on a machine without a display. Everything started
# here is stopped when the command ends; the command's exit status is passed through.
#
#   tools/with-xvfb.sh [--size WxH] [--no-wm | --wm openbox|mutter|kwin|xfwm4] [--dbus] -- command
#
# The command finds DISPLAY set and QT_QPA_PLATFORM=xcb. --dbus runs it inside its own D-Bus
# session (for accessibility clients). Mutter, KWin and xfwm4 run inside a D-Bus session of their
# own too, KWin with its global shortcut service, which answers Alt+F4, xfwm4 with the settings
# service it reads its defaults from; with --dbus the command shares their session, and everything
# in it finds a runtime directory of its own in XDG_RUNTIME_DIR.
#
# Ends with status 77, after a line that says why, when the window manager asked for cannot run on
# X11 here (a Mutter that is a Wayland compositor only); a command that ends with 77 itself is
# reported as 1, so that 77 means nothing else.
set -euo pipefail

not_here=77

size=1024x768
window_manager=openbox
dbus=0
arguments=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --no-wm) window_manager=""; shift ;;
    --wm) window_manager=$2; shift 2 ;;
    --dbus) dbus=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
usage="usage: $0 [--size WxH] [--no-wm | --wm openbox|mutter|kwin|xfwm4] [--dbus] -- command..."
[ $# -gt 0 ] || { echo "$usage" >&2; exit 2; }
case "$window_manager" in
  ""|openbox) ;;
  mutter|kwin|xfwm4)
    if [ -z "${WITH_XVFB_SESSION_BUS:-}" ]; then
      # Mutter is an X11 window manager only where it offers --x11 (GNOME's X11 session).
      if [ "$window_manager" = mutter ] && ! mutter --help 2>/dev/null | grep -q -- '--x11\b'; then
        version=$(mutter --version 2>/dev/null | head -n 1)
        echo "with-xvfb: ${version:-mutter} runs only as a Wayland compositor:" \
          "GNOME has no X11 session here" >&2
        exit "$not_here"
      fi
      # The window manager and the command in one D-Bus session, which ends with them.
      WITH_XVFB_SESSION_BUS=1 exec dbus-run-session -- "$0" "${arguments[@]}"
    fi
    ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
in_session_bus=${WITH_XVFB_SESSION_BUS:-}
unset WITH_XVFB_SESSION_BUS

workdir=$(mktemp -d)
server_pid=""
wm_pid=""
helper_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$helper_pid" ] && kill "$helper_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Clients scan every font once when fontconfig's cache is cold (a fresh machine): seconds in which
# the window manager maps no window. Bring the cache up to date first; it is quick when it is.
fc-cache >/dev/null 2>&1 || true

# -displayfd lets the server pick a free display number and tell us which one it took.
mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
  3>"$workdir/displayfd" </dev/null >"$workdir/xvfb.log" 2>&1 &
server_pid=$!
if ! read -r -t 20 display <"$workdir/displayfd"; then
  echo "with-xvfb: the X server did not start" >&2
  cat "$workdir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
wm_environment=()
if [ -n "$in_session_bus" ]; then
  # The session's services (the accessibility bus among them) are started by its bus daemon,
  # which began before this display: they get this display and a runtime directory of this run,
  # so that runs side by side never share a socket.
  mkdir -m 700 "$workdir/runtime"
  export XDG_RUNTIME_DIR="$workdir/runtime"
  # The window manager and the services it has the bus start keep their settings and caches in
  # this run's directory, not in the user's (KWin and xfwm4 write theirs at their first start).
  mkdir -p "$workdir/home/config" "$workdir/home/cache" "$workdir/home/data"
  wm_environment=(XDG_CONFIG_HOME="$workdir/home/config" XDG_CACHE_HOME="$workdir/home/cache"
    XDG_DATA_HOME="$workdir/home/data")
  dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR QT_QPA_PLATFORM "${wm_environment[@]}"
fi

if [ -n "$window_manager" ]; then
  case "$window_manager" in
    openbox) openbox --sm-disable </dev/null >"$workdir/wm.log" 2>&1 & ;;
    mutter)
      env "${wm_environment[@]}" mutter --x11 --replace --sm-disable \
        </dev/null >"$workdir/wm.log" 2>&1 &
      ;;
    kwin)
      # The global shortcut service: KWin 5's on PATH, KWin 6's among the libraries' programs.
      shortcuts=$(command -v kglobalaccel5 || ls /usr/lib/*/libexec/kglobalacceld 2>/dev/null |
        head -n 1 || true)
      if [ -n "$shortcuts" ]; then
        env "${wm_environment[@]}" "$shortcuts" </dev/null >"$workdir/helper.log" 2>&1 &
        helper_pid=$!
      fi
      env "${wm_environment[@]}" kwin_x11 --replace </dev/null >"$workdir/wm.log" 2>&1 &
      ;;
    # Without its compositor, which an Xvfb would run on the CPU: window placement, frames and
    # focus are the same without it.
    xfwm4)
      env "${wm_environment[@]}" xfwm4 --replace --compositor=off --sm-client-disable \
        </dev/null >"$workdir/wm.log" 2>&1 &
      ;;
  esac
  wm_pid=$!
  # First the window manager announces itself on the root window (up to 30 s: many servers and
  # window managers may be starting at once under a parallel test run).
  for _ in $(seq 600); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; then break; fi
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null || {
    echo "with-xvfb: the window manager did not start" >&2
    cat "$workdir/wm.log" >&2
    exit 1
  }
  # It announces itself before it is ready to manage windows, and a window mapped in that moment
  # may never be managed (or only seconds later, while a cold font cache is scanned). It is ready
  # once it has mapped a probe window of ours; a probe it dropped is replaced by a new one.
  ready=0
  for _ in $(seq 30); do
    xmessage -name with-xvfb-probe -geometry +0+0 probe </dev/null >/dev/null 2>&1 &
    probe_pid=$!
    if "$(dirname "$0")/window-shows.sh" with-xvfb-probe; then
      ready=1
    fi
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
    [ "$ready" = 1 ] && break
  done
  if [ "$ready" != 1 ]; then
    echo "with-xvfb: the window manager maps no window" >&2
    cat "$workdir/wm.log" >&2
    exit 1
  fi
fi

status=0
if [ "$dbus" = 1 ] && [ -z "$in_session_bus" ]; then
  dbus-run-session -- "$@" </dev/null || status=$?
else
  "$@" </dev/null || status=$?
fi
[ "$status" = "$not_here" ] && status=1
exit "$status"
