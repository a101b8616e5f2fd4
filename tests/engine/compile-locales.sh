#!/bin/sh

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Compiles the glibc locales NAME.UTF-8 into DIR, each only when DIR does not hold it yet:
#
#   compile-locales.sh DIR NAME...
#
# Each is compiled beside its place and then moved in, so an interrupted run leaves no half-made
# locale that a later run would take as done. localedef -c writes the locale despite warnings
# (and says so in its status), so success is the locale's LC_NUMERIC being there. glibc's locale
# sources come with the Debian package "locales".
set -eu
dir=$1
shift
mkdir -p "$dir"
for name in "$@"; do
  target="$dir/$name.UTF-8"
  [ -d "$target" ] && continue
  part="$target.part"
  rm -rf "$part"
  localedef -c -i "$name" -f UTF-8 "$part" || true
  if [ ! -f "$part/LC_NUMERIC" ]; then
    rm -rf "$part"
    echo "localedef could not compile $name.UTF-8 (is the package \"locales\" installed?)" >&2
    exit 1
  fi
  mv "$part" "$target"
  echo "compiled $target"
done
