#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Runs a command in a private Wayland session of one of the desktops' compositors (sway, mutter or
# kwin), with XWayland when asked, in runtime directories of its own. The compositor runs as a
# window on a private X server (Xvfb) of the same size, its X11 backend, so that keys and clicks
# sent into that server with xdotool reach the compositor as a user's would, and a screenshot of
# the server's root window shows the compositor's screen. Everything started here is stopped when
# the command ends; the command's exit status is passed through.
#
#   tools/with-compositor.sh [--size WxH] [--xwayland] [--dbus] NAME -- command...
#
# The command finds WAYLAND_DISPLAY and XDG_RUNTIME_DIR set, DISPLAY set to XWayland's display
# (and XAUTHORITY, where the compositor made one) with --xwayland and unset without, and
# QT_QPA_PLATFORM as the caller left it. COMPOSITOR_HOST_DISPLAY names the Xvfb the compositor
# runs on, COMPOSITOR_NAME the compositor, COMPOSITOR_LOG the file its output goes to, and under
# sway SWAYSOCK its IPC socket (swaymsg).
# The compositor and the command share a D-Bus session bus of their own, where the compositor's
# interfaces and the accessibility bus are found; --dbus is accepted for the other wrappers' sake
# and changes nothing.
#
# What each compositor needs to run as root in a container without a display:
#   sway    refuses root, and so runs as the user nobody; the command runs as the caller, in a
#           runtime directory of its own holding a link to the compositor's socket.
#   mutter  --nested on the Xvfb; its XWayland asks for the authority file it writes into its
#           runtime directory. A Mutter without a nested mode (GNOME 50 on) shows its screen in
#           its development kit's viewer instead, a window on the Xvfb that covers it exactly and
#           passes keys and clicks on to it; the viewer takes the screen through PipeWire, which
#           runs here with its session manager. Where the viewer is missing the wrapper ends with
#           status 77 after a line that says so.
#   kwin    Debian's kwin_wayland carries a file capability that a container refuses to execute;
#           a copy without it runs, as long as it keeps the name kwin_wayland.
set -euo pipefail

size=1024x768
xwayland=0
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --xwayland) xwayland=1; shift ;;
    --dbus) shift ;;
    --) shift; break ;;
    -*) break ;;
    *) [ -z "${name:-}" ] || break; name=$1; shift ;;
  esac
done
case "${name:-}" in
  sway | mutter | kwin) ;;
  *) name="" ;;
esac
if [ -z "$name" ] || [ $# -eq 0 ]; then
  echo "usage: $0 [--size WxH] [--xwayland] [--dbus] sway|mutter|kwin -- command..." >&2
  exit 2
fi
width=${size%x*}
height=${size#*x}

# Mutter shows its screen on the Xvfb in a window of its own where it has a nested mode, and
# otherwise only through its development kit.
mutter_devkit=0
if [ "$name" = mutter ] && ! mutter --help 2>/dev/null | grep -q -- '--nested\b'; then
  if ! mutter --help 2>/dev/null | grep -q -- '--devkit\b' || [ ! -x /usr/libexec/mutter-devkit ] ||
    ! command -v pipewire >/dev/null || ! command -v wireplumber >/dev/null; then
    version=$(mutter --version 2>/dev/null | head -n 1)
    echo "with-compositor: ${version:-mutter} has no nested mode, and without its development" \
      "kit's viewer (mutter-dev-bin, pipewire, wireplumber) it takes no input from the X server" >&2
    exit 77
  fi
  mutter_devkit=1
fi

workdir=$(mktemp -d)
server_pid=""
bus_pid=""
compositor_pid=""
media_pids=()

# Whether a process has ended: it is gone, or it is a zombie its parent has not reaped yet (Mutter
# reaps its XWayland only seconds after it ended).
ended() {
  local state
  state=$(sed 's/.*) //' /proc/"$1"/stat 2>/dev/null) || return 0
  [ -z "$state" ] || [ "${state%% *}" = Z ]
}
# Sends TERM to a process of ours and waits for it to end, KILL after five seconds.
stop() {
  local pid=$1 _
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 500); do
    ended "$pid" && break
    sleep 0.01
  done
  kill -KILL "$pid" 2>/dev/null || true
}
cleanup() {
  local children=()
  if [ -n "$compositor_pid" ]; then
    # The compositor stops its XWayland and the helpers it started itself; whichever of them it
    # left behind is stopped here, by the id it had.
    read -r -a children < <(cat /proc/"$compositor_pid"/task/*/children 2>/dev/null) || true
    stop "$compositor_pid"
    for child in "${children[@]}"; do stop "$child"; done
  fi
  for pid in "${media_pids[@]}"; do stop "$pid"; done
  [ -n "$bus_pid" ] && stop "$bus_pid"
  [ -n "$server_pid" ] && stop "$server_pid"
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
  echo "with-compositor: $1" >&2
  cat "$workdir"/*.log >&2 2>/dev/null || true
  exit 1
}

fc-cache >/dev/null 2>&1 || true

# Each step of the start may take long on a busy machine (many sessions starting at once, under
# sanitizers): it is given this many seconds, and polled meanwhile.
start_seconds=30

# The private X server the compositor shows its screen in; -displayfd lets it pick a free display.
mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
  3>"$workdir/displayfd" </dev/null >"$workdir/xvfb.log" 2>&1 &
server_pid=$!
read -r -t "$start_seconds" host <"$workdir/displayfd" || fail "the X server did not start"
export COMPOSITOR_HOST_DISPLAY=":$host" COMPOSITOR_NAME=$name COMPOSITOR_LOG="$workdir/$name.log"

# Wayland sockets live in XDG_RUNTIME_DIR, which must be private to its user. The command's is its
# caller's; the compositor's is the same one when it runs as the caller.
runtime="$workdir/runtime"
mkdir -m 0700 "$runtime"

# The session bus of the compositor and the command. What it starts on demand, such as the
# accessibility bus, keeps its sockets in this run's runtime directory, apart from other runs'.
XDG_RUNTIME_DIR=$runtime dbus-daemon --session --nofork --address="unix:path=$workdir/bus" \
  </dev/null >"$workdir/dbus.log" 2>&1 &
bus_pid=$!
export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/bus"
compositor_runtime=$runtime
as_user=()
if [ "$name" = sway ] && [ "$(id -u)" -eq 0 ]; then
  compositor_runtime="$workdir/compositor-runtime"
  mkdir -m 0700 "$compositor_runtime"
  chown nobody:nogroup "$compositor_runtime"
  chmod 0711 "$workdir"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env --)
fi
socket=wayland-quivolex

# What the compositor finds: the Xvfb as its display, its own runtime directory, settings and
# caches of its own (none of the user's), and no platform the caller chose for Qt programs.
compositor_env=(
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XAUTHORITY
  DISPLAY=":$host" XDG_RUNTIME_DIR="$compositor_runtime" HOME="$workdir/home"
  XDG_CONFIG_HOME="$workdir/home/config" XDG_CACHE_HOME="$workdir/home/cache"
  XDG_DATA_HOME="$workdir/home/data" XDG_STATE_HOME="$workdir/home/state"
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
)
mkdir -p "$workdir/home"
[ ${#as_user[@]} -eq 0 ] || chown nobody:nogroup "$workdir/home"

case "$name" in
  sway)
    # Sway's own defaults, without the bar and wallpaper of Debian's example configuration, with
    # the example's key to close a window and its modifier to drag one.
    {
      echo "output * resolution ${width}x${height} position 0 0"
      echo "bindsym Mod4+Shift+q kill"
      echo "floating_modifier Mod4 normal"
      if [ "$xwayland" = 1 ]; then echo "xwayland enable"; else echo "xwayland disable"; fi
    } >"$workdir/sway.config"
    chmod 0644 "$workdir/sway.config"
    # wlroots draws with pixman: Xvfb offers no GPU buffers.
    "${as_user[@]}" "${compositor_env[@]}" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
      sway --config "$workdir/sway.config" </dev/null >"$workdir/sway.log" 2>&1 &
    ;;
  mutter)
    x11_option=(--no-x11)
    [ "$xwayland" = 1 ] && x11_option=()
    if [ "$mutter_devkit" = 0 ]; then
      "${as_user[@]}" "${compositor_env[@]}" MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}" \
        mutter --nested --wayland --wayland-display="$socket" --sm-disable "${x11_option[@]}" \
        </dev/null >"$workdir/mutter.log" 2>&1 &
    else
      "${compositor_env[@]}" pipewire </dev/null >"$workdir/pipewire.log" 2>&1 &
      media_pids+=($!)
      "${compositor_env[@]}" wireplumber </dev/null >"$workdir/wireplumber.log" 2>&1 &
      media_pids+=($!)
      # The viewer, a GTK program, stays off the accessibility bus the command's tests read.
      "${compositor_env[@]}" GTK_A11Y=none \
        mutter --wayland --devkit --wayland-display="$socket" "${x11_option[@]}" \
        </dev/null >"$workdir/mutter.log" 2>&1 &
    fi
    ;;
  kwin)
    mkdir "$workdir/bin"
    cp /usr/bin/kwin_wayland "$workdir/bin/kwin_wayland"
    x11_option=()
    [ "$xwayland" = 1 ] && x11_option=(--xwayland)
    # What KWin's scripts print (its D-Bus scripting interface) goes to its log.
    "${as_user[@]}" "${compositor_env[@]}" QT_LOGGING_RULES="kwin_scripting=true" \
      "$workdir/bin/kwin_wayland" --x11-display ":$host" \
        --width "$width" --height "$height" --socket "$socket" --no-lockscreen \
        "${x11_option[@]}" </dev/null >"$workdir/kwin.log" 2>&1 &
    ;;
esac
compositor_pid=$!

# Sway names its socket itself (wayland-N, the first free one in its runtime directory, which is
# private): the command reaches it through a link of the common name in its own.
compositor_socket() {
  if [ "$name" = sway ]; then
    local found
    for found in "$compositor_runtime"/wayland-*; do
      [ -S "$found" ] && { echo "$found"; return; }
    done
  else
    [ -S "$runtime/$socket" ] && echo "$runtime/$socket"
  fi
}

ready=0
deadline=$((SECONDS + start_seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$compositor_pid" 2>/dev/null || fail "$name ended while starting"
  path=$(compositor_socket || true)
  if [ -n "$path" ]; then
    [ "$path" = "$runtime/$socket" ] || ln -sfn "$path" "$runtime/$socket"
    if XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 10 wayland-info 2>/dev/null |
      grep "'xdg_wm_base'" >/dev/null; then
      ready=1
      break
    fi
  fi
  sleep 0.1
done
[ "$ready" = 1 ] || fail "$name did not start in $start_seconds s"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket

# The screen's size, as the compositor tells its clients.
output_size() {
  timeout 10 wayland-info 2>/dev/null |
    sed -n 's/^[[:space:]]*width: \([0-9]*\) px, height: \([0-9]*\) px.*/\1x\2/p' | head -n 1
}

# Mutter's development kit shows the screen inside its window, below the window's own title bar,
# at the window's size: the window is made as much larger than the Xvfb as its title bar and
# borders take, and moved up and left by as much, so that the screen covers the Xvfb to the pixel
# and a place on one is the same place on the other.
if [ "$mutter_devkit" = 1 ]; then
  viewer=""
  shown=""
  deadline=$((SECONDS + start_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$compositor_pid" 2>/dev/null || fail "$name ended while starting its viewer"
    viewer=$(DISPLAY=$COMPOSITOR_HOST_DISPLAY \
      xdotool search --onlyvisible --classname mutter-devkit 2>/dev/null | head -n 1 || true)
    shown=$(output_size)
    [ -n "$viewer" ] && [ -n "$shown" ] && break
    sleep 0.1
  done
  [ -n "$viewer" ] && [ -n "$shown" ] || fail "$name showed no screen in $start_seconds s"
  outer=$(DISPLAY=$COMPOSITOR_HOST_DISPLAY xwininfo -id "$viewer" | sed -n 's/^ *-geometry //p')
  outer=${outer%%[+-]*}
  outer_width=${outer%x*}
  outer_height=${outer#*x}
  border=$(((outer_width - ${shown%x*}) / 2))
  top=$((outer_height - ${shown#*x} - border))
  DISPLAY=$COMPOSITOR_HOST_DISPLAY xdotool windowsize "$viewer" $((width + 2 * border)) \
    $((height + top + border)) windowmove "$viewer" $((-border)) $((-top))
  deadline=$((SECONDS + start_seconds))
  until [ "$(output_size)" = "${width}x${height}" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$name kept a screen of $(output_size), not $size"
    kill -0 "$compositor_pid" 2>/dev/null || fail "$name ended while starting its viewer"
    sleep 0.1
  done
fi
unset DISPLAY XAUTHORITY
if [ "$name" = sway ]; then
  for path in "$compositor_runtime"/sway-ipc.*.sock; do
    [ -S "$path" ] && export SWAYSOCK=$path
  done
fi

# The X display whose lock file names the compositor as its owner, as ":N"; nothing while there is
# none. Each of them takes its XWayland's display with the X server's lock file itself; Mutter takes
# a second one, the next number, for its own services: the lowest is the one for clients.
xwayland_display() {
  local lock owner number lowest=""
  for lock in /tmp/.X*-lock; do
    [ -f "$lock" ] || continue
    owner=$(tr -d ' \n\0' <"$lock" 2>/dev/null) || continue
    [ "$owner" = "$compositor_pid" ] || continue
    number=${lock#/tmp/.X}
    number=${number%-lock}
    if [ -z "$lowest" ] || [ "$number" -lt "$lowest" ]; then lowest=$number; fi
  done
  [ -z "$lowest" ] || echo ":$lowest"
}

if [ "$xwayland" = 1 ]; then
  display=""
  deadline=$((SECONDS + start_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    display=$(xwayland_display)
    [ -n "$display" ] && break
    kill -0 "$compositor_pid" 2>/dev/null || fail "$name ended while starting XWayland"
    sleep 0.1
  done
  [ -n "$display" ] || fail "$name announced no X display in $start_seconds s"
  export DISPLAY=$display
  # Mutter's XWayland admits only the holders of the authority file Mutter wrote; KWin's likewise.
  for path in "$compositor_runtime"/.mutter-Xwaylandauth.* "$compositor_runtime"/xauth_*; do
    [ -f "$path" ] && export XAUTHORITY=$path
  done
  # The first connection starts XWayland where the compositor starts it on demand; its window
  # manager is ready once it has mapped a probe window of ours.
  ready=0
  deadline=$((SECONDS + start_seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$compositor_pid" 2>/dev/null || fail "$name ended while starting XWayland"
    # An XWayland without an authority file admits only its own user; sway's, running as nobody,
    # is told by nobody to admit the command's user too.
    if [ ${#as_user[@]} -gt 0 ]; then
      "${as_user[@]}" env DISPLAY="$display" timeout 10 xhost "+si:localuser:$(id -un)" \
        >"$workdir/xhost.log" 2>&1 || true
    fi
    if timeout 10 xdpyinfo >"$workdir/xdpyinfo.log" 2>&1; then
      xmessage -name with-compositor-probe -geometry +0+0 probe </dev/null >/dev/null 2>&1 &
      probe_pid=$!
      if "$(dirname "$0")/window-shows.sh" with-compositor-probe; then
        ready=1
      fi
      kill "$probe_pid" 2>/dev/null || true
      wait "$probe_pid" 2>/dev/null || true
      [ "$ready" = 1 ] && break
    fi
    sleep 0.1
  done
  [ "$ready" = 1 ] || fail "XWayland did not start on $DISPLAY in $start_seconds s"
fi

# Keys typed into the Xvfb go to the window under the pointer: the compositor's, which fills it.
DISPLAY=$COMPOSITOR_HOST_DISPLAY xdotool mousemove $((width / 2)) $((height / 2)) 2>/dev/null || true

status=0
"$@" </dev/null || status=$?
exit "$status"
