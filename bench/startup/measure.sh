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
#   - the running calculator's memory (smaps_rollup) against the floor's, and its idle processor time.
#
#   bench/startup/measure.sh [BUILD_DIR] [--runs N] [--idle SECONDS]
#
# BUILD_DIR defaults to build/release and must be built with the benchmarks (the release preset).
# Each run starts the program afresh; floor and calculator runs alternate, after one warm-up run of
# each that is not counted (it fills the font and disk caches).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

build_dir=build/release
runs=7
idle=3
pause_sample=1.9
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    -h|--help) sed -n '7,20p' "$0"; exit 0 ;;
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

# Everything below runs on its own X server; the wrapper calls this script again inside it.
if [ -z "${QUIVOLEX_MEASURE_INSIDE:-}" ]; then
  export QUIVOLEX_MEASURE_INSIDE=1
  exec "$root/tools/with-xvfb.sh" --size 800x600 -- "$0" "$build_dir" --runs "$runs" --idle "$idle"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: the waiter's log, or a message and a failure when the window never came.
run() {
  local log=$1; shift
  if ! "$waiter" --timeout 30 --settle 1 --idle "$idle" "$@" >"$log" 2>"$log.err"; then
    echo "measure: run failed ($*):" >&2
    cat "$log" "$log.err" >&2
    exit 1
  fi
}

echo "Start-up on $DISPLAY (Xvfb 800x600, openbox), $runs runs after a warm-up, idle over $idle s"
run "$work/warm-floor" -- "$floor"
run "$work/warm-calc" --until "QUIVOLEX Calculator" --sample "$pause_sample" -- "$program"
for i in $(seq "$runs"); do
  run "$work/floor.$i" -- "$floor"
  run "$work/calc.$i" --until "QUIVOLEX Calculator" --sample "$pause_sample" -- "$program"
done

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

for i in $(seq "$runs"); do
  parse "$work/floor.$i" | awk '{ print $1, $7, $8, $9 }' >>"$work/floor.rows"
  parse "$work/calc.$i" >>"$work/calc.rows"
done

# The per-run figures, then their medians.
paste -d' ' "$work/calc.rows" "$work/floor.rows" | awk -v runs="$runs" '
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
