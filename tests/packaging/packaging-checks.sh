#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# The install checks, one per call:
#
#   packaging-checks.sh stage|unstage|installed_files|desktop_entry|metainfo|debian_package|program_starts
#
# They read the build tree, the stage and the names from QUIVOLEX_BUILD_DIR, QUIVOLEX_SOURCE_DIR,
# QUIVOLEX_STAGE, QUIVOLEX_APP_ID, QUIVOLEX_PROGRAM and QUIVOLEX_VERSION (set by CTest). The stage is
# `cmake --install` with DESTDIR and prefix /usr; nothing is ever installed onto this machine.
set -euo pipefail

build_dir=${QUIVOLEX_BUILD_DIR:?}
source_dir=${QUIVOLEX_SOURCE_DIR:?}
stage=${QUIVOLEX_STAGE:?}
app_id=${QUIVOLEX_APP_ID:?}
program=${QUIVOLEX_PROGRAM:?}
version=${QUIVOLEX_VERSION:?}
icon_sizes=(16 32 48 64 128 256)
main_window_title='QUIVOLEX Calculator'

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files the install must put on the system, relative to /, sorted.
expected_files() {
  {
    echo "usr/bin/$program"
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
    echo "usr/share/doc/$program/copyright"
    for size in "${icon_sizes[@]}"; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
  } | LC_ALL=C sort
}

# The value of one key in the [Desktop Entry] group of a desktop file.
desktop_key() {
  sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1"
}

check_stage() {
  rm -rf "$stage"
  DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr
}

check_unstage() {
  rm -rf "$stage"
}

check_installed_files() {
  local actual
  actual=$(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
  diff -u <(expected_files) <(echo "$actual") || fail "the install puts other files than expected"

  [ -x "$stage/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  file -b "$stage/usr/bin/$program" | grep -q '^ELF' || fail "usr/bin/$program is not an ELF program"
  # An installed program looks for its libraries in the system's directories only.
  if readelf -d "$stage/usr/bin/$program" | grep -E '\((RPATH|RUNPATH)\)'; then
    fail "usr/bin/$program carries a library search path"
  fi

  # Each icon is a PNG of exactly the size its theme directory announces.
  local size icon description
  for size in "${icon_sizes[@]}"; do
    icon="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    description=$(file -b "$icon")
    [[ $description == "PNG image data, $size x $size,"* ]] \
      || fail "$icon should be a $size x $size PNG, is: $description"
  done
  echo "installed files: OK"
}

check_desktop_entry() {
  local entry="$stage/usr/share/applications/$app_id.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"

  local exec icon categories
  exec=$(desktop_key "$entry" Exec)
  [ "$exec" = "$program" ] || fail "Exec should be the bare program name '$program', is '$exec'"
  [ -x "$stage/usr/bin/$exec" ] || fail "Exec '$exec' is not an installed program"

  icon=$(desktop_key "$entry" Icon)
  [ "$icon" = "$app_id" ] || fail "Icon should be '$app_id', is '$icon'"
  [ -f "$stage/usr/share/icons/hicolor/48x48/apps/$icon.png" ] \
    || fail "Icon '$icon' has no 48 px image in the hicolor theme"

  categories=$(desktop_key "$entry" Categories)
  [ "$categories" = "Utility;Calculator;" ] || fail "Categories are '$categories'"
  for key in Name GenericName Comment; do
    [ -n "$(desktop_key "$entry" "$key")" ] || fail "$key is missing"
  done
  echo "desktop entry: OK"
}

check_metainfo() {
  local metainfo="$stage/usr/share/metainfo/$app_id.metainfo.xml"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  # The tree check also finds the desktop entry the launchable names and the component's icon.
  appstreamcli validate-tree --no-net "$stage/usr" || fail "appstreamcli rejects the installed tree"

  grep -q "<component type=\"desktop-application\">" "$metainfo" \
    || fail "the component is not a desktop-application"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "the component id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the launchable is not $app_id.desktop"
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" \
    || fail "no release $version with a date"
  grep -q "<screenshot type=\"default\">" "$metainfo" || fail "no default screenshot"
  echo "metainfo: OK"
}

check_debian_package() {
  local work
  work=$(mktemp -d)
  # shellcheck disable=SC2064  # the directory is fixed now; the variable is gone at exit
  trap "rm -rf '$work'" EXIT
  (cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work") >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }

  local debs=("$work"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
  fi
  local deb=${debs[0]}
  local arch
  arch=$(dpkg --print-architecture)
  [ "$(basename "$deb")" = "${program}_${version}-1_${arch}.deb" ] \
    || fail "the package file is named $(basename "$deb")"

  dpkg-deb -I "$deb"
  [ "$(dpkg-deb -f "$deb" Package)" = "$program" ] || fail "wrong Package"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "wrong Version"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "wrong Architecture"
  [ "$(dpkg-deb -f "$deb" Section)" = "utils" ] || fail "wrong Section"
  dpkg-deb -f "$deb" Maintainer | grep -q '@example\.com>$' || fail "no Maintainer address"
  [ -n "$(dpkg-deb -f "$deb" Installed-Size)" ] || fail "no Installed-Size"

  # The libraries come from dpkg-shlibdeps, with the versions it found; the fonts and the Qt
  # platform plugins are named by the package itself.
  local depends package
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "(^|, )${package//+/\\+} \(>= [^)]+\)" <<<"$depends" \
      || fail "Depends lacks a versioned $package: $depends"
  done
  for package in fonts-liberation qt6-qpa-plugins; do
    grep -Eq "(^|, )$package(,|$| )" <<<"$depends" || fail "Depends lacks $package: $depends"
  done

  local contents
  contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
  diff -u <(expected_files) <(echo "$contents") || fail "the package holds other files than the install"
  echo "debian package: OK"
}

# Runs on the private X server: starts the staged program and waits for its main window.
program_starts_on_display() {
  local log
  log=$(mktemp)
  "$stage/usr/bin/$program" >"$log" 2>&1 &
  local pid=$!
  # The splash stands for two seconds before the main window opens.
  local window="" tries
  for tries in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "the installed program ended without a main window"; }
    window=$(xdotool search --onlyvisible --name "^$main_window_title\$" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    cat "$log" >&2
    fail "the installed program showed no window titled '$main_window_title' within $((tries / 10)) s"
  fi

  # X11 shells match the window to its desktop entry by the class in WM_CLASS.
  local wm_class startup_wm_class
  wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  startup_wm_class=$(desktop_key "$stage/usr/share/applications/$app_id.desktop" StartupWMClass)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$log"
  [ "$wm_class" = "$startup_wm_class" ] \
    || fail "the window's WM_CLASS class '$wm_class' is not the entry's StartupWMClass '$startup_wm_class'"
  echo "program starts: window $window, class $wm_class: OK"
}

check_program_starts() {
  "$source_dir/tools/with-xvfb.sh" -- "$0" program_starts_on_display
}

case "${1:-}" in
  stage | unstage | installed_files | desktop_entry | metainfo | debian_package | program_starts)
    "check_$1" ;;
  program_starts_on_display) program_starts_on_display ;;
  *) echo "usage: $0 stage|unstage|installed_files|desktop_entry|metainfo|debian_package|program_starts" >&2
     exit 2 ;;
esac
