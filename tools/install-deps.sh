#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages that one of the Makefile's paths needs:
#   build   building the program and running it (make run, make build)
#   test    that and every test suite (make test)
#   bench   that and the engine's benchmarks (make bench)
# Installs nothing when every package is already there; uses sudo when not root.
# The fonts of the scripts that Liberation Sans lacks (Chinese, Japanese and Korean; Hebrew), and
# the face with the Japanese forms of the Han characters, are for the language suite, which
# measures each text as it is drawn; the program itself only recommends them, so `make run` stays
# without them.
# Every name is one that each supported release (Debian 12, 13 and testing) has: where a package carries a
# version in its name, its version-free name from Debian's defaults stands for it (libclang-rt-dev
# for the runtime of the release's clang, with the sanitizers and libFuzzer). Where releases name
# one need differently, the names stand together as first|second: the first that the release
# offers is installed, unless one of them already is (KWin 6's global shortcut service is
# kglobalacceld, KWin 5's libkf5globalaccel-bin). A name that ends in ? is installed where the
# release offers it, and left out where not (Mutter's development kit, the only way a Mutter
# without a nested mode shows its screen to the tests, is packaged from GNOME 50 on).
set -euo pipefail

build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxcb1-dev libxcb-ewmh-dev libx11-dev qt6-l10n-tools qt6-tools-dev
  fonts-liberation qt6-translations-l10n qt6-wayland
)
bench_packages=(libbenchmark-dev)
test_packages=(
  "${bench_packages[@]}" clang libclang-rt-dev locales
  xvfb xauth openbox x11-utils xdotool imagemagick
  at-spi2-core dbus-daemon dbus-x11 python3
  fonts-wqy-microhei fonts-ipaexfont-gothic fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file
  lintian reuse rpm weston wayland-utils xwayland orca xclip
  mutter
  kwin-x11
  xfwm4
  sway kwin-wayland x11-xserver-utils
  "mutter-dev-bin?" pipewire wireplumber
  kwin-style-breeze
  "kglobalacceld|libkf5globalaccel-bin"
)

case "${1:-build}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  bench) wanted=("${build_packages[@]}" "${bench_packages[@]}") ;;
  *) echo "usage: $0 [build|test|bench]" >&2; exit 2 ;;
esac

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)" = installed ]
}

offered() {
  apt-cache show "$1" >/dev/null 2>&1
}

# Where the release offers a package is known for sure only once the package lists are up to
# date: a package that is wanted where offered is looked for again after the update.
missing=()
optional=()
for need in "${wanted[@]}"; do
  if [ "${need%\?}" != "$need" ]; then
    need=${need%\?}
    installed "$need" && continue
    optional+=("$need")
    ! offered "$need" || missing+=("$need?")
    continue
  fi
  IFS='|' read -r -a names <<<"$need"
  met=0
  for package in "${names[@]}"; do
    if installed "$package"; then met=1; fi
  done
  [ "$met" = 1 ] || missing+=("$need")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
packages=()
for package in "${optional[@]}"; do
  ! offered "$package" || packages+=("$package")
done
for need in "${missing[@]}"; do
  [ "${need%\?}" = "$need" ] || continue
  IFS='|' read -r -a names <<<"$need"
  chosen=${names[0]}
  for package in "${names[@]}"; do
    if offered "$package"; then chosen=$package; break; fi
  done
  packages+=("$chosen")
done
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}" </dev/null
