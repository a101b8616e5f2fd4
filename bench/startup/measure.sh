#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Measures the calculator's start-up on a private X server with a window manager, next to the floor
# (a minimal Qt Widgets program of the same kind), and prints medians over several runs:
#   - start to splash on screen, against the floor's start to its window;
#   - splash on screen to main window on screen;
#   - processor time used while the splash pauses (from its showing to 1.9 s later, inside the pause:
#     the splash's hiding only reaches the server together with the main window), and from splash on
#     screen to main window on screen;
#   - the running calculator's memory (smaps_rollup) against the floor's, and its idle processor time;
#   - processor time per key press: Space pressed again and again on the focused key.
#
#   bench/startup/measure.sh [BUILD_DIR] [--runs N] [--idle SECONDS] [--presses N]
#
# BUILD_DIR defaults to build/release and must be built with the benchmarks (the release preset).
# Each run starts the program afresh; floor and calculator runs alternate, after one warm-up run of
# each that is not counted (it fills the font and disk caches).
#
# Everything runs in a D-Bus session of its own, each run twice: without the accessibility bus,
# where Qt's screen reader bridge stays off, and with it running and no assistive technology on,
# as in a desktop session, where the calculator keeps the bridge on for a screen reader that may
# start later. The medians are those with the accessibility bus; what the bus costs follows them.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

build_dir=build/release
runs=7
idle=3
presses=400
pause_sample=1.9
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --presses) presses=$2; shift 2 ;;
    -h|--help) sed -n '7,26p' "$0"; exit 0 ;;
    *) build_dir=$1; shift ;;
  esac
done
# A relative build directory is taken from the current directory, else from the repository's root.
if [ -d "$build_dir" ]; then
  build_dir=$(cd "$build_dir" && pwd)
elif [ -d "$root/$build_dir" ]; then
  build_dir=$(cd "$root/$build_dir" && pwd)
fi

program="$build_dir/ui/quivolex-calculator"
waiter="$build_dir/bench/startup/startup_waiter"
floor="$build_dir/bench/startup/startup_floor"
for file in "$program" "$waiter" "$floor"; do
  [ -x "$file" ] || {
    echo "measure: $file is missing; build with the benchmarks on:" >&2
    echo "  cmake --preset release -B $build_dir && cmake --build $build_dir" >&2
    exit 1
  }
done

# Everything below runs on its own X server and D-Bus session, with a private home, so that the
# accessibility bus starts with no assistive technology on; the wrapper calls this script again
# inside it.
if [ -z "${QUIVOLEX_MEASURE_INSIDE:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/config" "$work/data" "$work/cache"
  mkdir -m 700 "$work/runtime"
  status=0
  env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u AT_SPI_BUS_ADDRESS \
    QUIVOLEX_MEASURE_INSIDE="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
    "$root/tools/with-xvfb.sh" --size 800x600 --dbus -- \
    "$0" "$build_dir" --runs "$runs" --idle "$idle" --presses "$presses" || status=$?
  exit "$status"
fi
work=$QUIVOLEX_MEASURE_INSIDE

# One run: the waiter's log, or a message and a failure when the window never came.
run() {
  local log=$1; shift
  if ! "$waiter" --timeout 30 --settle 1 --idle "$idle" "$@" >"$log" 2>"$log.err"; then
    echo "measure: run failed ($*):" >&2
    cat "$log" "$log.err" >&2
    exit 1
  fi
}

# The processor time a process has used so far, in clock ticks.
processor_ticks() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

# The calculator's processor time per press of Space on its focused key (the "0" key, whose
# display stays "0."), in milliseconds, over `presses` presses, less what it uses idle as long.
key_cost() {
  local pid window before after idle_before idle_after started
  "$program" >"$work/keys.out" 2>&1 &
  pid=$!
  # Searched for again and again: a search fails when a window it looks at (the splash) goes.
  started=$SECONDS
  window=""
  until [ -n "$window" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
    [ -n "$window" ] || window=$(xdotool search --onlyvisible --name '^QUIVOLEX Calculator$' \
      2>/dev/null | head -n 1) || true
    if [ $((SECONDS - started)) -gt 30 ]; then
      echo "measure: the calculator's window did not become active" >&2
      kill "$pid"
      exit 1
    fi
    sleep 0.1
  done
  sleep 1
  idle_before=$(processor_ticks "$pid")
  sleep "$key_seconds"
  idle_after=$(processor_ticks "$pid")
  before=$(processor_ticks "$pid")
  # shellcheck disable=SC2046
  xdotool key --delay 10 $(yes space | head -n "$presses")
  sleep 1
  after=$(processor_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v used=$((after - before)) -v idle=$((idle_after - idle_before)) -v n="$presses" \
    -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.4f\n", (used - idle) * 1000 / hz / n }'
}

# Whether the session's accessibility bus has its launcher running: "true" or "false".
bus_running() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | tr -d ' '
}

# Stops the accessibility bus this script started, if it runs, and waits until it is gone.
bus_off() {
  local launcher started=$SECONDS
  [ "$(bus_running)" = true ] || return 0
  launcher=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '{ print $2 }')
  kill "$launcher"
  while [ "$(bus_running)" = true ]; do
    if [ $((SECONDS - started)) -gt 30 ]; then
      echo "measure: the accessibility bus did not stop" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# Starts the accessibility bus, as a desktop session does, and checks that no assistive
# technology is on.
bus_on() {
  local status
  status=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled) || {
    echo "measure: the accessibility bus did not start (at-spi2-core)" >&2
    exit 1
  }
  case "$status" in
    *false*) ;;
    *) echo "measure: assistive technology is on in the measuring session" >&2; exit 1 ;;
  esac
}

# The key presses take about 10 ms each; the idle share is measured over as long, plus the settling.
key_seconds=$(awk -v n="$presses" 'BEGIN { printf "%.1f", n * 0.01 + 1 }')

echo "Start-up on $DISPLAY (Xvfb 800x600, openbox), $runs runs after a warm-up, idle over $idle s"
echo "Each run without the accessibility bus, then with it; $presses key presses, 3 times each"
run "$work/warm-floor" -- "$floor"
run "$work/warm-calc" --until "QUIVOLEX Calculator" --sample "$pause_sample" -- "$program"
for i in $(seq "$runs"); do
  for label in off on; do
    "bus_$label"
    run "$work/floor.$label.$i" -- "$floor"
    run "$work/calc.$label.$i" --until "QUIVOLEX Calculator" --sample "$pause_sample" -- \
      "$program"
  done
done
for i in $(seq 3); do
  for label in off on; do
    "bus_$label"
    key_cost >>"$work/keys.$label"
  done
done
bus_off

# Reads one run's log into one row of figures:
#   floor: start_ms rss_kib anonymous_kib idle_cpu_ms
#   calculator: splash_ms main_ms sample_ms cpu_splash cpu_sample cpu_main rss anon idle
# A missing fact reads "nan", which shows in the per-run table and fails the medians loudly.
parse() {
  awk '
    function value(field,   parts) { split(field, parts, "="); return parts[2] }
    /^map / {
      t = value($3); cpu = value($4)
      if (first == "") { first = t; first_cpu = cpu }
      if (index($0, "title=\"QUIVOLEX Calculator\"") && main == "") { main = t; main_cpu = cpu }
    }
    /^sample / { off = value($2); off_cpu = value($3) }
    /^memory / { rss = value($2); anon = value($3) }
    /^idle / { idle_cpu = value($3) }
    END {
      if (off == "") { off = "nan"; off_cpu = "nan" }
      if (main == "") { main = "nan"; main_cpu = "nan" }
      print first, main, off, first_cpu, off_cpu, main_cpu, rss, anon, idle_cpu
    }' "$1"
}

for label in off on; do
  for i in $(seq "$runs"); do
    parse "$work/floor.$label.$i" | awk '{ print $1, $7, $8, $9 }' >>"$work/floor.$label.rows"
    parse "$work/calc.$label.$i" >>"$work/calc.$label.rows"
  done
done

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[++n] = $1 } END { m = int((n + 1) / 2); print (n % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }'
}

# The per-run figures, then their medians, with the accessibility bus running.
paste -d' ' "$work/calc.on.rows" "$work/floor.on.rows" | awk -v runs="$runs" '
  BEGIN {
    printf "\n%-4s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n", "run", "splash ms", "floor ms",
      "on->main", "pause cpu", "on->main", "anon KiB", "rss KiB", "floor rss", "idle cpu"
    printf "%-4s %10s %10s %10s %10s %10s %10s %10s %10s %10s\n", "", "", "", "ms", "ms/1.9s",
      "cpu ms", "", "", "KiB", "ms"
  }
  {
    n++
    splash[n] = $1; onmain[n] = $2 - $1; pause[n] = $5 - $4; cpumain[n] = $6 - $4
    anon[n] = $8; rss[n] = $7; idle[n] = $9
    fstart[n] = $10; frss[n] = $11; fanon[n] = $12; fidle[n] = $13
    printf "%-4d %10.1f %10.1f %10.1f %10.3f %10.3f %10d %10d %10d %10.3f\n", n, splash[n],
      fstart[n], onmain[n], pause[n], cpumain[n], anon[n], rss[n], frss[n], idle[n]
  }
  function median(a,   i, j, t, m, b) {
    for (i = 1; i <= n; i++) b[i] = a[i]
    for (i = 2; i <= n; i++) { t = b[i]; for (j = i - 1; j >= 1 && b[j] > t; j--) b[j + 1] = b[j]; b[j + 1] = t }
    m = int((n + 1) / 2)
    return (n % 2) ? b[m] : (b[m] + b[m + 1]) / 2
  }
  END {
    ms = median(splash); mf = median(fstart); mo = median(onmain); mp = median(pause)
    mc = median(cpumain); ma = median(anon) / 1024; mr = median(rss) / 1024
    mfr = median(frss) / 1024; mfa = median(fanon) / 1024; mi = median(idle); mfi = median(fidle)
    printf "\nMedians over %d runs                                 figure        target\n", n
    printf "start to splash on screen                       %9.1f ms    <= floor (%.1f ms)\n", ms, mf
    printf "floor: start to its window                      %9.1f ms\n", mf
    printf "splash on screen to main window on screen       %9.1f ms    2000 to 2050 ms\n", mo
    printf "processor time in the pause (its first 1.9 s)   %9.3f ms    <= 10 ms\n", mp
    printf "processor time, splash on to main window on     %9.3f ms\n", mc
    printf "private anonymous memory, running               %9.2f MiB   <= 4 MiB (floor %.2f)\n", ma, mfa
    printf "resident memory, running                        %9.2f MiB   <= floor + 3 = %.2f MiB\n", mr, mfr + 3
    printf "floor: resident memory                          %9.2f MiB\n", mfr
    printf "processor time while idle                       %9.3f ms    0 (floor %.3f ms)\n", mi, mfi
  }'
printf "processor time per key press                    %9.4f ms\n" \
  "$(median <"$work/keys.on")"

# What the accessibility bus costs the calculator, whose screen reader bridge is on while the bus
# runs: the same figures without the bus and with it, no screen reader listening.
echo
echo "The accessibility bus off -> on, no screen reader listening (medians)"
for label in off on; do
  awk -v label="$label" '{
      splash = $1; cpu_splash = $4; cpu_main = $6; anon = $8
      print splash, cpu_splash, cpu_main, anon
    }' "$work/calc.$label.rows" >"$work/bridge.$label"
done
for column in 1 2 3 4; do
  off=$(cut -d' ' -f"$column" "$work/bridge.off" | median)
  on=$(cut -d' ' -f"$column" "$work/bridge.on" | median)
  case $column in
    1) what="start to splash on screen (ms)" ;;
    2) what="processor time, start to splash on (ms)" ;;
    3) what="processor time, start to main window on (ms)" ;;
    4) what="private anonymous memory, running (KiB)" ;;
  esac
  awk -v what="$what" -v off="$off" -v on="$on" \
    'BEGIN { printf "%-48s %10.3f -> %10.3f  (%+.3f)\n", what, off, on, on - off }'
done
off=$(median <"$work/keys.off")
on=$(median <"$work/keys.on")
awk -v off="$off" -v on="$on" \
  'BEGIN { printf "%-48s %10.4f -> %10.4f  (%+.4f)\n", "processor time per key press (ms)", off, on, on - off }'
