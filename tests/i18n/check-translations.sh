#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Fails when a translation file lacks a text of the program, holds an unfinished one, or keeps
# one the program no longer has. Each file is brought up to date with the sources in a scratch
# copy (lupdate marks a text it adds as unfinished, and one that is gone as vanished); the
# committed file is left as it is.
# The windows' texts are read from ui/ below the source root, which is also where their includes
# start (so that a class's namespace is known).
#   tests/i18n/check-translations.sh <lupdate> <source-root> <file.ts>...
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: $0 <lupdate> <source-root> <file.ts>..." >&2; exit 2; }
lupdate=$1
root=$2
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$@"; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -I "$root" "$root/ui" -ts "$copy"
  messages=$(grep -c '<message>' "$copy" || true)
  problems=$(grep -B3 -E 'type="(unfinished|vanished|obsolete)"|<translation */>' "$copy" |
             grep -o '<source>.*</source>' || true)
  if [ "$messages" -eq 0 ]; then
    echo "FAIL $(basename "$ts"): no texts of the program found in $root/ui"
    status=1
  elif [ -n "$problems" ]; then
    echo "FAIL $(basename "$ts"): texts missing, unfinished or no longer used:"
    printf '  %s\n' "$problems"
    status=1
  else
    echo "PASS $(basename "$ts"): all $messages texts translated"
  fi
done
exit $status
