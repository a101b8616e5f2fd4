#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Tries the README's set-up commands as a new user meets them: in a pristine root of a Debian
# release (debootstrap minbase, with only make, git, sudo and ca-certificates added) holding a
# fresh clone of the project.
#   tools/try-fresh-root.sh [options] [RELEASE]
# RELEASE is bookworm (Debian 12, the default), trixie (Debian 13) or forky (Debian testing).
#   make run    as an ordinary user with sudo, on Qt's offscreen platform; passes when the
#               calculator is still running 15 s after it started
#   make test   as CI runs it: as root, CI=true, no standard input, no display
# Each command gets its own fresh root, unpacked from a pristine root tarball that debootstrap
# makes once and that later runs reuse. Must run as root (debootstrap, chroot, mount).
set -euo pipefail

usage() {
  cat <<EOF
usage: $0 [options] [RELEASE]
  RELEASE          the Debian release of the roots: bookworm (Debian 12, default), trixie (13)
                   or forky (testing)
  --run            try make run (default: both, make run first)
  --test           try make test
  --repo PATH      the git repository to clone (default: the one holding this script)
  --commit REV     the commit to try (default: HEAD of --repo; uncommitted changes are not seen)
  --roots DIR      where the roots, the pristine tarball and the logs live
                   (default: /var/tmp/quivolex-fresh-roots)
  --mirror URL     the Debian mirror (default: the one this machine's apt sources name)
  --new-base       make the pristine root tarball again even when one is there
  --make-args ARGS more arguments for make, split at spaces (e.g. "-j8")
  --keep           leave the roots in place after the trial (they are removed otherwise)
EOF
}

# The first Debian archive among this machine's apt sources (deb822 or one-line form).
host_mirror() {
  local uri
  uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -n 's|^URIs:[[:space:]]*\(http[^[:space:]]*/debian\)/*$|\1|p' | head -n 1)
  [ -n "$uri" ] || uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's|^deb[[:space:]]\+\(http[^[:space:]]*/debian\)/*[[:space:]].*|\1|p' | head -n 1)
  echo "${uri:-http://deb.debian.org/debian}"
}
mounted=()
current_root=

seconds_since() { echo $(($(date +%s) - $1)); }

# Prints a trial's verdict and keeps it for the summary at the end.
verdict() { echo "$*" | tee -a "$roots/$release-summary"; }

# Ends every process whose root directory is inside $1 (what the trial started there), by id.
end_processes_in() {
  local root=$1 link pid pids attempt
  for attempt in 1 2 3 4 5; do
    pids=()
    for link in /proc/[0-9]*/root; do
      pid=${link#/proc/}
      pid=${pid%/root}
      [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && pids+=("$pid")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    if [ "$attempt" -lt 4 ]; then kill -TERM "${pids[@]}" 2>/dev/null || true
    else kill -KILL "${pids[@]}" 2>/dev/null || true; fi
    sleep 1
  done
}

unmount_all() {
  local i
  [ -n "$current_root" ] && end_processes_in "$current_root"
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  mounted=()
}

cleanup() {
  local status=$?
  unmount_all
  if [ -n "$current_root" ] && ! $keep && [ -d "$current_root" ]; then
    rm -rf --one-file-system "$current_root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_into() {
  local root=$1
  mount -t proc proc "$root/proc"
  mounted+=("$root/proc")
  mount -t sysfs sysfs "$root/sys"
  mounted+=("$root/sys")
  mount --bind /dev "$root/dev"
  mounted+=("$root/dev")
  mount --bind /dev/pts "$root/dev/pts"
  mounted+=("$root/dev/pts")
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mounted+=("$root/dev/shm")
  mount -t tmpfs -o mode=1777 tmp "$root/tmp"
  mounted+=("$root/tmp")
}

make_base() {
  local build=$roots/base-$release
  echo "== Making the pristine $release root from $mirror"
  rm -rf --one-file-system "$build"
  current_root=$build
  # A debootstrap older than the release has no script by its name; every release after the
  # newest it knows is made as unstable is.
  local script=/usr/share/debootstrap/scripts/$release
  [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
  debootstrap --variant=minbase --include=make,git,sudo,ca-certificates \
    "$release" "$build" "$mirror" "$script"
  # The archives an installed Debian follows: the release, its updates and its security fixes.
  cat >"$build/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb ${mirror}-security $release-security main
EOF
  # The testing archive's Release files are valid for a week only; a mirror that keeps a snapshot
  # of it serves them past that date. The trial's root takes them all the same (this setting is
  # the trial's, not one the project's install steps make).
  if [ "$release" = forky ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$build/etc/apt/apt.conf.d/90trial-snapshot-mirror"
  fi
  chroot "$build" apt-get clean
  tar -C "$build" -cf "$base_tar.part" .
  mv "$base_tar.part" "$base_tar"
  rm -rf --one-file-system "$build"
  current_root=
}

# Runs a command in the root $1 as on a machine of its own: in a session and a process namespace
# of its own, so that nothing else running on this machine (another trial, another user's screen
# reader) is seen, and whatever the command leaves running ends with it.
in_root() {
  local root=$1
  shift
  setsid unshare --pid --fork --kill-child --mount-proc="$root/proc" chroot "$root" "$@"
}

# Unpacks a fresh root for the command $1 and clones the project into it (for user $2).
fresh_root() {
  local user=$2 root=$roots/root-$release-$1 home
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  current_root=$root
  tar -C "$root" -xf "$base_tar"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  if [ "$user" = root ]; then
    home=$root/root
  else
    chroot "$root" useradd --create-home --shell /bin/bash "$user"
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chmod 0440 "$root/etc/sudoers.d/$user"
    home=$root/home/$user
  fi
  git clone --quiet --no-hardlinks "$repo" "$home/quivolex"
  git -C "$home/quivolex" checkout --quiet --detach "$commit"
  chroot "$root" chown -R "$user:" "${home#"$root"}/quivolex"
  mount_into "$root"
}

# make run as user "tester": passes when the calculator is still running 15 s after it started.
try_run() {
  local root=$roots/root-$release-run log=$roots/$release-run.log exe start up make_pid program="" waited link
  fresh_root run tester
  exe=$root/home/tester/quivolex/build/release/ui/quivolex-calculator
  echo "== make run in $root (log: $log)"
  start=$(date +%s)
  in_root "$root" runuser -u tester -- env -i HOME=/home/tester USER=tester \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    bash -c 'cd ~/quivolex && exec make "$@" run' make "${make_args[@]}" </dev/null >"$log" 2>&1 &
  make_pid=$!
  while [ -z "$program" ]; do
    if ! kill -0 "$make_pid" 2>/dev/null; then
      tail -n 40 "$log"
      verdict "FAIL: $release: make run ended before the calculator started (after $(seconds_since "$start")s)"
      return 1
    fi
    sleep 1
    for link in /proc/[0-9]*/exe; do
      if [ "$(readlink "$link" 2>/dev/null)" = "$exe" ]; then
        program=${link#/proc/}
        program=${program%/exe}
        break
      fi
    done
  done
  up=$(seconds_since "$start")
  echo "make run: the calculator started after ${up}s (process $program)"
  for ((waited = 0; waited < 15; waited++)); do
    sleep 1
    if ! kill -0 "$program" 2>/dev/null; then
      tail -n 40 "$log"
      verdict "FAIL: $release: make run: the calculator ended $((waited + 1))s after it started"
      return 1
    fi
  done
  echo "make run: the calculator is still running 15s after it started; stopping it"
  kill -TERM "$program"
  wait "$make_pid" || true
  verdict "PASS: $release: make run: the calculator started after ${up}s and still ran 15s later"
}

# make test as CI runs it: as root, CI=true, no standard input, no display.
try_test() {
  local root=$roots/root-$release-test log=$roots/$release-test.log start status
  fresh_root test root
  echo "== make test in $root (log: $log)"
  start=$(date +%s)
  in_root "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CI=true bash -c 'cd ~/quivolex && exec make "$@" test' make "${make_args[@]}" </dev/null > >(tee "$log") 2>&1 &
  status=0
  wait $! || status=$?
  if [ "$status" -eq 0 ]; then
    verdict "PASS: $release: make test: passed in $(seconds_since "$start")s"
  else
    verdict "FAIL: $release: make test: ended with status $status after $(seconds_since "$start")s"
  fi
  return "$status"
}

# Ends the running trial when the script is stopped (Ctrl-C or kill).
stop_trial() {
  echo "$0: stopped; ending the trial" >&2
  [ -n "$trial" ] && kill -TERM "$trial" 2>/dev/null && wait "$trial"
  exit 130
}

main() {
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  repo=$(git -C "$here" rev-parse --show-toplevel)
  commit=HEAD
  roots=/var/tmp/quivolex-fresh-roots
  mirror=
  new_base=false
  keep=false
  make_args=()
  commands=()
  release=bookworm
  while [ $# -gt 0 ]; do
    case "$1" in
      --run) commands+=(run) ;;
      --test) commands+=(test) ;;
      --repo) repo=$2; shift ;;
      --commit) commit=$2; shift ;;
      --roots) roots=$2; shift ;;
      --mirror) mirror=$2; shift ;;
      --new-base) new_base=true ;;
      --make-args) read -r -a make_args <<<"$2"; shift ;;
      --keep) keep=true ;;
      -h | --help) usage; exit 0 ;;
      bookworm | trixie | forky) release=$1 ;;
      *) usage >&2; exit 2 ;;
    esac
    shift
  done
  [ ${#commands[@]} -gt 0 ] || commands=(run test)
  [ "$(id -u)" -eq 0 ] || { echo "$0: must run as root" >&2; exit 2; }
  # The trial's own tools, which a newcomer's machine may lack.
  if ! command -v debootstrap >/dev/null || ! command -v unshare >/dev/null; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      debootstrap util-linux </dev/null
  fi
  commit=$(git -C "$repo" rev-parse --verify "$commit^{commit}")

  [ -n "$mirror" ] || mirror=$(host_mirror)

  mkdir -p "$roots"
  roots=$(cd "$roots" && pwd)
  base_tar=$roots/$release-minbase.tar

  echo "Trying commit $commit of $repo on $release: ${commands[*]}${make_args[*]:+ (make ${make_args[*]})}"
  if $new_base || [ ! -f "$base_tar" ]; then
    base_start=$(date +%s)
    make_base
    echo "pristine root made in $(seconds_since "$base_start")s: $base_tar"
  fi

  # Each command in a subshell of its own, so that a failure ends that trial (its trap unmounts and
  # removes its root) and the next one still runs. The subshells run in the background and are
  # awaited with wait, which a signal interrupts, so that Ctrl-C or kill reaches the trial at once.
  trial=
  : >"$roots/$release-summary"
  trap stop_trial INT TERM
  failed=0
  for command in "${commands[@]}"; do
    (
      trap cleanup EXIT
      trap 'exit 130' INT TERM
      "try_$command"
    ) &
    trial=$!
    wait "$trial" || failed=1
    trial=
  done
  echo "== Summary ($release, commit $commit${make_args[*]:+, make ${make_args[*]}})"
  cat "$roots/$release-summary"
  return "$failed"
}

# One line, read whole before it runs, so that editing this file during a trial cannot change it.
main "$@"; exit
