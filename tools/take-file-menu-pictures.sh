#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Remakes docs/languages/file-menu.png: the main window with its File menu open, in English and in
# every language of ui/translations/, one picture a language, side by side. Each language's menu is
# opened with its own access key (Alt+D for "&Datei", Alt+Ф for "&Файл", Alt+F for "ファイル(&F)"),
# read from its translation file, as a user of that language opens it; a picture in which no menu
# opened fails the run. Each window runs on a private X server with a window manager
# (tools/with-xvfb.sh). Builds nothing itself.
#
#   tools/take-file-menu-pictures.sh [program] [output.png]
#
# The defaults are build/release/ui/quivolex-calculator and docs/languages/file-menu.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# The keysym xdotool types for an access key: the letter itself where it is Latin, else its name.
keysym_for() {
  case "$1" in
    [a-z0-9]) echo "$1" ;;
    *) python3 -c 'import sys, unicodedata
name = unicodedata.name(sys.argv[1].upper())
parts = name.split()
# CYRILLIC CAPITAL LETTER EF -> Cyrillic_ef, as X names the letter.
print(parts[0].capitalize() + "_" + parts[-1].lower())' "$1" ;;
  esac
}

if [ "${1:-}" = --on-display ]; then
  program=$2
  language=$3
  key=$4
  output=$5
  log=$(mktemp)
  if [ "$language" = C ]; then locale=C.UTF-8; else locale=$language.UTF-8; fi
  env LC_ALL= LANGUAGE= LANG="$locale" "$program" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
  # The main window follows the two-second splash: the program's one window taller than 200 pixels.
  window=""
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    for candidate in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      height=$(xwininfo -id "$candidate" | sed -n 's/^ *Height: //p')
      [ "${height:-0}" -gt 200 ] && window=$candidate
    done
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    cat "$log" >&2
    echo "take-file-menu-pictures: no main window in $language" >&2
    exit 1
  fi
  sleep 1
  shown_before=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" --clearmodifiers "alt+$(keysym_for "$key")"
  # The open menu is a window of its own.
  for _ in $(seq 30); do
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt "$shown_before" ] && break
    sleep 0.1
  done
  if [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -le "$shown_before" ]; then
    echo "take-file-menu-pictures: Alt+$key opened no menu in $language" >&2
    exit 1
  fi
  sleep 0.5
  import -window root -crop 564x400+180+150 +repage -strip "png:$output"
  exit 0
fi

program=$(realpath "${1:-$root/build/release/ui/quivolex-calculator}")
output=$(realpath -m "${2:-$root/docs/languages/file-menu.png}")
[ -x "$program" ] || { echo "take-file-menu-pictures: $program is not a built program" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# English first, then the languages in the order the existing picture has them.
languages=(C de fr es it pt_BR nl pl cs ru uk tr zh_CN ja ko he)
pictures=()
for language in "${languages[@]}"; do
  if [ "$language" = C ]; then
    caption='&File'
  else
    ts="$root/ui/translations/quivolex_$language.ts"
    caption=$(python3 -c 'import sys, xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).getroot().iter("message"):
    if message.findtext("source") == "&File":
        print(message.findtext("translation"))' "$ts")
  fi
  key=$(python3 -c 'import sys; c = sys.argv[1]; print(c[c.index("&") + 1].lower())' "$caption")
  picture="$work/k-$language-file.png"
  "$root/tools/with-xvfb.sh" --size 800x600 -- \
    "$0" --on-display "$program" "$language" "$key" "$picture"
  echo "$language: Alt+$key opened the File menu"
  pictures+=(-label "k-$language-file" "$picture")
done
mkdir -p "$(dirname "$output")"
montage "${pictures[@]}" -tile 4x -geometry +2+2 -background white -strip "png:$output"
echo "wrote $output ($(identify -format '%w x %h' "$output"))"
