#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Runs a test command in a sanitizer build and fails it when any process below it wrote a
# sanitizer report, whatever the command's own exit status says.
#
#   tests/sanitizers/fail-on-report.sh command [args...]
#
# A test that starts the program as a child sees only what the child's exit status tells it, and
# nothing when it has to kill the child: a report written on the way would be lost. So
# the reports of every process go to files in a directory of this run (the sanitizers' log_path),
# and after the command ends they are printed, and any of them fails the run.
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 command..." >&2; exit 2; }

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
# The options given by the test's environment stay; only where the reports go is added.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$reports/asan"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}log_path=$reports/lsan"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$reports/ubsan"

status=0
"$@" || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
  for report in "${found[@]}"; do
    echo "fail-on-report: sanitizer report ${report##*/}:" >&2
    cat "$report" >&2
  done
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
