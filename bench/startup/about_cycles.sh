#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Memory over many openings and closings of the About window: the resident size of the running
# calculator before the first opening, after the first closing and after the last, on a private X
# server with a window manager and on the offscreen platform.
#
#   bench/startup/about_cycles.sh [BUILD_DIR] [--cycles N]
#
# BUILD_DIR (the repository's build/release unless given) must be built with the benchmarks (the release preset).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

build_dir=$root/build/release
cycles=1000
while [ $# -gt 0 ]; do
  case "$1" in
    --cycles) cycles=$2; shift 2 ;;
    -h|--help) sed -n '7,13p' "$0"; exit 0 ;;
    *) build_dir=$(cd "$1" && pwd); shift ;;
  esac
done
driver="$build_dir/bench/startup/about_cycles"
[ -x "$driver" ] || {
  echo "about_cycles: $driver is missing; build with the benchmarks on (the release preset)" >&2
  exit 1
}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
export LC_ALL=C.UTF-8

echo "== Xvfb 800x600 with openbox"
"$root/tools/with-xvfb.sh" --size 800x600 -- "$driver" "$cycles"
echo "== offscreen 800x600"
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/ui/offscreen-800x600.json" "$driver" "$cycles"
