#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Fuzzes the engine for a bounded time, starting from the seed inputs.
#   tests/fuzz/run-fuzzer.sh <fuzzer-binary> <seconds>
# New inputs go to a corpus directory beside the binary, so later runs start where this one
# ended; a crashing input is written beside the binary too, and the script then fails.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <fuzzer-binary> <seconds>" >&2
  exit 2
fi
fuzzer=$(realpath "$1")
seconds=$2
seeds=$(realpath "$(dirname "$0")/seeds")
out=$(dirname "$fuzzer")
mkdir -p "$out/corpus" "$out/artifacts"

exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$out/artifacts/" "$out/corpus" "$seeds"
