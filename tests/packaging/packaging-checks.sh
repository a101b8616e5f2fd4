#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# The install and package checks, one per call:
#
#   packaging-checks.sh CHECK
#
# with CHECK one of the names in `checks` below. They read the build tree, the stage, the package
# directory and the names from QUIVOLEX_BUILD_DIR, QUIVOLEX_SOURCE_DIR, QUIVOLEX_STAGE,
# QUIVOLEX_PACKAGES, QUIVOLEX_APP_ID, QUIVOLEX_PROGRAM and QUIVOLEX_VERSION (set by CTest). The stage
# is `cmake --install` with DESTDIR and prefix /usr, and the packages are built once into their
# directory by `packages`; nothing is ever installed onto this machine.
set -euo pipefail
# In a pipeline grep reads all its input (no -q), so the command before it never dies of a closed
# pipe, which pipefail would count as a failure.

checks=(stage unstage packages unpackage installed_files hardening manual_page desktop_entry metainfo
        debian_package lintian rpm_package program_starts)

build_dir=${QUIVOLEX_BUILD_DIR:?}
source_dir=${QUIVOLEX_SOURCE_DIR:?}
stage=${QUIVOLEX_STAGE:?}
packages=${QUIVOLEX_PACKAGES:?}
app_id=${QUIVOLEX_APP_ID:?}
program=${QUIVOLEX_PROGRAM:?}
version=${QUIVOLEX_VERSION:?}
icon_sizes=(16 32 48 64 128 256)
main_window_title='QUIVOLEX Calculator'
# The languages the desktop entry and the metainfo are translated into.
languages=(de es fr)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files an install puts on the system, relative to /, sorted: those of every system, then
# those of the Debian package and those of the RPM (`expected_files all|deb|rpm`).
expected_files() {
  {
    echo "usr/bin/$program"
    echo "usr/share/applications/$app_id.desktop"
    echo "usr/share/metainfo/$app_id.metainfo.xml"
    echo "usr/share/man/man1/$program.1.gz"
    for size in "${icon_sizes[@]}"; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    if [ "$1" != rpm ]; then
      echo "usr/share/doc/$program/copyright"
      echo "usr/share/doc/$program/changelog.Debian.gz"
      echo "usr/share/lintian/overrides/$program"
    fi
    if [ "$1" != deb ]; then
      echo "usr/share/licenses/$program/MIT.txt"
      echo "usr/share/licenses/$program/CC0-1.0.txt"
    fi
  } | LC_ALL=C sort
}

# The one package file of a kind (deb, rpm) that `packages` built.
package_file() {
  local files=("$packages"/*."$1")
  if [ ${#files[@]} -ne 1 ] || [ ! -f "${files[0]}" ]; then
    fail "cpack made no single .$1: ${files[*]}"
  fi
  echo "${files[0]}"
}

# The library dependencies dpkg-shlibdeps gives the program in a .deb, on this machine's packages.
shlibs_depends() {
  local work
  work=$(mktemp -d)
  mkdir "$work/debian"
  touch "$work/debian/control"
  dpkg-deb -x "$1" "$work/root"
  (cd "$work" && dpkg-shlibdeps -O "root/usr/bin/$program" 2>/dev/null) | sed -n 's/^shlibs:Depends=//p'
  rm -rf "$work"
}

# The value of one key in the [Desktop Entry] group of a desktop file.
desktop_key() {
  sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1"
}

# The texts of the elements at a path below the component of a metainfo file that are in one
# language (the untranslated ones for ""), one a line with its white space collapsed.
metainfo_texts() {
  python3 - "$@" <<'EOF'
import sys
import xml.etree.ElementTree as tree
path, element, language = sys.argv[1:]
lang = "{http://www.w3.org/XML/1998/namespace}lang"
for e in tree.parse(path).getroot().findall(element):
    if e.get(lang, "") == language:
        print(" ".join((e.text or "").split()))
EOF
}

check_stage() {
  rm -rf "$stage"
  DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr
}

check_unstage() {
  rm -rf "$stage"
}

check_packages() {
  rm -rf "$packages"
  mkdir -p "$packages"
  local generator
  for generator in DEB RPM; do
    (cd "$packages" && cpack -G "$generator" --config "$build_dir/CPackConfig.cmake" -B "$packages") \
      >"$packages/cpack-$generator.log" 2>&1 \
      || { cat "$packages/cpack-$generator.log" >&2; fail "cpack could not build the $generator package"; }
  done
  ls -l "$packages"/*.deb "$packages"/*.rpm
}

check_unpackage() {
  rm -rf "$packages"
}

check_installed_files() {
  local actual
  actual=$(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
  diff -u <(expected_files all) <(echo "$actual") || fail "the install puts other files than expected"

  [ -x "$stage/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  file -b "$stage/usr/bin/$program" | grep '^ELF' >/dev/null || fail "usr/bin/$program is not an ELF program"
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

  # Compressed documents are made by gzip -9n: no file name or time stamp inside, so every build
  # gives the same bytes.
  local compressed
  for compressed in "usr/share/man/man1/$program.1.gz" "usr/share/doc/$program/changelog.Debian.gz"; do
    description=$(file -b "$stage/$compressed")
    [[ $description == "gzip compressed data, max compression, from Unix, original size"* ]] \
      || fail "$compressed is not compressed by gzip -9n: $description"
  done
  echo "installed files: OK"
}

# The release program is hardened as distributions build theirs.
check_hardening() {
  local binary="$stage/usr/bin/$program"
  readelf -h "$binary" | grep 'Type: *DYN' >/dev/null || fail "$program is not a position-independent program"
  readelf -lW "$binary" | grep GNU_RELRO >/dev/null || fail "$program has no read-only relocations (RELRO)"
  readelf -d "$binary" | grep 'FLAGS.*BIND_NOW\|FLAGS_1.*NOW' >/dev/null \
    || fail "$program does not resolve its symbols at start (BIND_NOW)"
  nm -D "$binary" | grep ' U __stack_chk_fail' >/dev/null || fail "$program has no stack protection"
  echo "hardening: OK"
}

# The manual page renders without a complaint from man and groff, as lintian reads it, and holds
# the sections a reader looks for, the program's own options among them.
check_manual_page() {
  local page="$stage/usr/share/man/man1/$program.1.gz"
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about the manual page: $warnings"

  local text section
  text=$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT 'EXIT STATUS' 'SEE ALSO'; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no $section section"
  done
  local option
  for option in --help --version; do
    grep -q -- "$option" <<<"$text" || fail "the manual page does not tell of $option"
  done
  grep -Eq "^ *$program +- " <<<"$text" || fail "the NAME section does not name $program"
  grep -q "QUIVOLEX Calculator $version" <<<"$text" || fail "the manual page is not of version $version"
  local variable
  for variable in LC_ALL LC_NUMERIC LANG QT_QPA_PLATFORM; do
    grep -q "$variable" <<<"$text" || fail "the manual page does not tell of $variable"
  done
  echo "manual page: OK"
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
  local key language
  for key in Name GenericName Comment Keywords; do
    [ -n "$(desktop_key "$entry" "$key")" ] || fail "$key is missing"
    for language in "${languages[@]}"; do
      [ -n "$(desktop_key "$entry" "${key}\\[$language\\]")" ] || fail "${key}[$language] is missing"
    done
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

  # A software centre finds the component by the program it provides: the binaries named there
  # are exactly the programs the install puts in usr/bin.
  local provided installed
  provided=$(metainfo_texts "$metainfo" provides/binary "" | LC_ALL=C sort | paste -sd ' ')
  installed=$(find "$stage/usr/bin" -mindepth 1 -maxdepth 1 -type f -perm -u+x -printf '%f\n' |
    LC_ALL=C sort | paste -sd ' ')
  [ -n "$installed" ] || fail "the install puts no program in usr/bin"
  [ "$provided" = "$installed" ] \
    || fail "the metainfo provides the binary '$provided', the install puts '$installed' in usr/bin"

  # Every text the software centre shows is there in each language: the name, the summary, each
  # paragraph and list item of the description, and the screenshot's caption.
  local element untranslated translated language
  for element in name summary description/p description/ul/li screenshots/screenshot/caption; do
    untranslated=$(metainfo_texts "$metainfo" "$element" "" | wc -l)
    [ "$untranslated" -gt 0 ] || fail "the metainfo has no $element"
    for language in "${languages[@]}"; do
      translated=$(metainfo_texts "$metainfo" "$element" "$language" | wc -l)
      [ "$translated" = "$untranslated" ] \
        || fail "the metainfo has $translated $element in '$language' for $untranslated in English"
    done
  done
  echo "metainfo: OK"
}

check_debian_package() {
  local deb arch
  deb=$(package_file deb)
  arch=$(dpkg --print-architecture)
  [ "$(basename "$deb")" = "${program}_${version}-1_${arch}.deb" ] \
    || fail "the package file is named $(basename "$deb")"

  dpkg-deb -I "$deb"
  [ "$(dpkg-deb -f "$deb" Package)" = "$program" ] || fail "wrong Package"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "wrong Version"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "wrong Architecture"
  [ "$(dpkg-deb -f "$deb" Section)" = "utils" ] || fail "wrong Section"
  dpkg-deb -f "$deb" Maintainer | grep '@example\.com>$' >/dev/null || fail "no Maintainer address"
  [ -n "$(dpkg-deb -f "$deb" Installed-Size)" ] || fail "no Installed-Size"

  # The libraries are named as dpkg-shlibdeps names them on this release, from the packages that
  # hold them here and with the versions their symbols need (Debian renames library packages, as
  # libqt6core6 became libqt6core6t64); Qt's X11 platform plugin, which the program does not link,
  # by the package that holds it. The fonts are named by the package itself, and so are Qt's
  # Wayland plugin, Qt's translations (the message box's button) and the fonts of the scripts
  # Liberation Sans lacks, recommended.
  local depends package shlibs plugin_owner
  depends=$(dpkg-deb -f "$deb" Depends)
  shlibs=$(shlibs_depends "$deb")
  [[ $shlibs == *"(>= "* ]] || fail "dpkg-shlibdeps found no versioned library: $shlibs"
  while read -r package; do
    grep -Fxq "$package" <<<"${depends//, /$'\n'}" \
      || fail "Depends lacks '$package' (dpkg-shlibdeps): $depends"
  done <<<"${shlibs//, /$'\n'}"
  plugin_owner=$(dpkg-query -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins/platforms/libqxcb.so" |
    sed 's/:.*//')
  grep -Eq "(^|, )$plugin_owner \(>= [^)]+\)" <<<"$depends" \
    || fail "Depends lacks a versioned $plugin_owner, which holds the X11 platform plugin: $depends"
  for package in fonts-liberation; do
    grep -Eq "(^|, )$package(,|$| )" <<<"$depends" || fail "Depends lacks $package: $depends"
  done
  local recommends="qt6-wayland, qt6-translations-l10n, fonts-wqy-microhei, fonts-ipaexfont-gothic, fonts-dejavu-core"
  [ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] \
    || fail "Recommends is '$(dpkg-deb -f "$deb" Recommends)', not $recommends"

  local contents
  contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
  diff -u <(expected_files deb) <(echo "$contents") || fail "the package holds other files than expected"

  # The changelog's newest entry is this very version of the package.
  local changelog_version
  changelog_version=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/doc/$program/changelog.Debian.gz" \
    | gzip -d | dpkg-parsechangelog -l - -S Version)
  [ "$changelog_version" = "$version-1" ] \
    || fail "the changelog's newest entry is $changelog_version, the package $version-1"
  echo "debian package: OK"
}

# Lintian, Debian's package checker, finds no error and no warning.
check_lintian() {
  local deb output
  deb=$(package_file deb)
  output=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) \
    || { echo "$output" >&2; fail "lintian rejects the package"; }
  echo "$output"
  ! grep -E '^[EW]: ' <<<"$output" || fail "lintian reports errors or warnings"
  echo "lintian: OK"
}

# The RPM, read by Debian's rpm: named as rpmbuild names packages, requiring the fonts and Qt's
# platform plugins by their Fedora names besides the libraries rpmbuild found, and owning only its
# own files and the one directory of its own.
check_rpm_package() {
  local rpm_file arch name
  rpm_file=$(package_file rpm)
  rpm -qip "$rpm_file"
  arch=$(rpm -qp --qf '%{ARCH}' "$rpm_file")
  name=$(rpm -qp --qf '%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}' "$rpm_file")
  [ "$name" = "$program-$version-1.$arch" ] || fail "the package is $name"
  [ "$(basename "$rpm_file")" = "$name.rpm" ] || fail "the package file is named $(basename "$rpm_file")"
  [ "$(rpm -qp --qf '%{LICENSE}' "$rpm_file")" = "MIT AND CC0-1.0" ] || fail "wrong License"
  [ "$(rpm -qp --qf '%{URL}' "$rpm_file")" = "https://www.example.com/quivolex-calculator/" ] \
    || fail "wrong URL"
  rpm -qp --qf '%{DESCRIPTION}' "$rpm_file" | grep '^QUIVOLEX Calculator is a small desktop calculator' >/dev/null \
    || fail "the package has no description of its own"
  [ -n "$(rpm -qp --changelog "$rpm_file")" ] || fail "the package has no changelog"

  local requires package
  requires=$(rpm -qp --requires "$rpm_file")
  echo "$requires"
  for package in liberation-sans-fonts qt6-qtbase-gui 'libQt6Core.so.6()(64bit)' 'libQt6Gui.so.6()(64bit)' \
                 'libQt6Widgets.so.6()(64bit)' 'libc.so.6()(64bit)' 'libstdc++.so.6()(64bit)'; do
    grep -qxF "$package" <<<"$requires" || fail "Requires lacks $package"
  done
  [ "$(rpm -qp --recommends "$rpm_file" | LC_ALL=C sort | paste -sd ' ')" = \
    "dejavu-sans-fonts ipa-ex-gothic-fonts qt6-qttranslations qt6-qtwayland wqy-microhei-fonts" ] \
    || fail "Recommends is not qt6-qtwayland, qt6-qttranslations and the fonts: $(rpm -qp --recommends "$rpm_file")"

  # Every path the package owns, directories included: shared directories such as
  # /usr/share/applications or the icon theme's belong to other packages.
  local owned
  owned=$(rpm -qlp "$rpm_file" | sed 's|^/||' | LC_ALL=C sort)
  diff -u <({ expected_files rpm; echo "usr/share/licenses/$program"; } | LC_ALL=C sort) <(echo "$owned") \
    || fail "the package owns other paths than its own"
  local licences
  licences=$(rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$rpm_file" | sed -n 's|^l /|/|p' | LC_ALL=C sort)
  [ "$licences" = "$(printf '/usr/share/licenses/%s/%s\n' "$program" CC0-1.0.txt "$program" MIT.txt)" ] \
    || fail "the licence texts are not marked as licences: $licences"
  echo "rpm package: OK"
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

if [ "${1:-}" = program_starts_on_display ]; then
  program_starts_on_display
elif [ $# -eq 1 ] && [[ " ${checks[*]} " == *" $1 "* ]]; then
  "check_$1"
else
  echo "usage: $0 ${checks[*]}" | sed 's/ /|/2g' >&2
  exit 2
fi
