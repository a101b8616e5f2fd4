#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Two builds of one commit give the same .deb and .rpm, byte for byte. The commit checked out in the
# source tree is cloned twice, into folders of different names, with the first clone's files dated
# an hour earlier, as if it had been checked out then; each clone configures the release preset
# without tests or benchmarks, builds the program and runs cpack, the second after the first has
# ended. SOURCE_DATE_EPOCH is left unset, so each build takes it from the last commit, and every
# time in the packages must be that commit's.
#
#   reproducible-packages.sh <source-root> <work-dir> [jobs]
#
# The work directory is made anew and removed again when the packages match. Exits 77 (skipped)
# when the source tree is not a git checkout.
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: $0 <source-root> <work-dir> [jobs]" >&2; exit 2; }
source_root=$1
work=$2
jobs=${3:-4}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

commit=$(git -C "$source_root" rev-parse HEAD 2>/dev/null) \
  || { echo "SKIP: $source_root is not a git checkout"; exit 77; }
commit_time=$(git -C "$source_root" log -1 --format=%ct "$commit")
unset SOURCE_DATE_EPOCH

rm -rf "$work"
mkdir -p "$work"

# Builds the packages from a fresh clone in $work/$1 and leaves them in $work/$1/packages.
build() {
  local tree="$work/$1"
  git clone --quiet --no-checkout "$source_root" "$tree"
  git -C "$tree" checkout --quiet --detach "$commit"
  if [ "$1" = first ]; then
    find "$tree" -path "$tree/.git" -prune -o -exec touch -h -d "-1 hour" {} +
  fi
  (
    cd "$tree"
    cmake --preset release -DQUIVOLEX_BUILD_TESTS=OFF -DQUIVOLEX_BUILD_BENCHMARKS=OFF
    cmake --build --preset release -j "$jobs"
    mkdir packages
    cd packages
    cpack -G DEB --config "$tree/build/release/CPackConfig.cmake"
    cpack -G RPM --config "$tree/build/release/CPackConfig.cmake"
  ) >"$work/$1.log" 2>&1 || { cat "$work/$1.log" >&2; fail "the $1 build failed"; }
}

build first
build second-build-folder

same=true
for kind in deb rpm; do
  first=("$work"/first/packages/*."$kind")
  second=("$work"/second-build-folder/packages/*."$kind")
  [ ${#first[@]} -eq 1 ] && [ -f "${first[0]}" ] || fail "the first build made no single .$kind"
  [ "$(basename "${first[0]}")" = "$(basename "${second[0]}")" ] \
    || fail "the builds named their .$kind differently: ${first[0]} ${second[0]}"
  if cmp "${first[0]}" "${second[0]}"; then
    echo "same bytes: $(basename "${first[0]}") ($(stat -c %s "${first[0]}") bytes)"
  else
    same=false
    echo "the two .$kind files differ; their members, with owners and times:" >&2
    if [ "$kind" = deb ]; then
      diff <(dpkg-deb -c "${first[0]}") <(dpkg-deb -c "${second[0]}") >&2 || true
      diff <(ar tv "${first[0]}") <(ar tv "${second[0]}") >&2 || true
    else
      diff <(rpm -qp --dump "${first[0]}") <(rpm -qp --dump "${second[0]}") >&2 || true
      diff <(rpm -qip "${first[0]}") <(rpm -qip "${second[0]}") >&2 || true
    fi
  fi
done
$same || fail "two builds of commit $commit gave different packages (kept in $work)"

# Every time in the packages is the commit's, and root owns every file of the .deb.
deb=("$work"/first/packages/*.deb)
rpm_file=("$work"/first/packages/*.rpm)
expected_time=$(date -u -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')
deb_times=$(dpkg-deb --fsys-tarfile "${deb[0]}" | TZ=UTC tar -tv --full-time | awk '{print $4 " " $5}' | sort -u)
[ "$deb_times" = "$expected_time" ] || fail "the .deb's files are not all dated $expected_time: $deb_times"
deb_owners=$(dpkg-deb --fsys-tarfile "${deb[0]}" | tar -tv --numeric-owner | awk '{print $2}' | sort -u)
[ "$deb_owners" = "0/0" ] || fail "the .deb's files are not all owned by root: $deb_owners"
rpm_times=$(rpm -qp --qf '[%{FILEMTIMES}\n]%{BUILDTIME}\n' "${rpm_file[0]}" | sort -u)
[ "$rpm_times" = "$commit_time" ] || fail "the .rpm's times are not all $commit_time: $rpm_times"
echo "every time in the packages is the commit's: $expected_time UTC"

rm -rf "$work"
