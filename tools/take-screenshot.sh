#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Remakes the README's screenshot: starts the built program on a private X server (tools/with-xvfb.sh),
# waits for the main window that follows the two-second splash, and saves that window as a PNG.
# Builds nothing itself.
#
#   tools/take-screenshot.sh [program] [output.png]
#
# The defaults are build/release/ui/quivolex-calculator and docs/screenshot.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
title='QUIVOLEX Calculator'

if [ "${1:-}" = --on-display ]; then
  program=$2
  output=$3
  log=$(mktemp)
  # The screenshot shows the display's separator as most readers know it.
  LC_ALL=C.UTF-8 "$program" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
  # The main window follows the two-second splash.
  window=""
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    cat "$log" >&2
    echo "take-screenshot: no window titled '$title' appeared" >&2
    exit 1
  fi
  # Give the window manager and the program a moment to place and paint the window.
  sleep 1
  # -strip leaves out the time stamps, so the same window makes the same file.
  import -window "$window" -strip "png:$output"
  exit 0
fi

program=$(realpath "${1:-$root/build/release/ui/quivolex-calculator}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")
[ -x "$program" ] || { echo "take-screenshot: $program is not a built program" >&2; exit 1; }
mkdir -p "$(dirname "$output")"
"$root/tools/with-xvfb.sh" -- "$0" --on-display "$program" "$output"
echo "wrote $output ($(identify -format '%w x %h' "$output"))"
