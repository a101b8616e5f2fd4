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
# shellcheck source=tools/take-language-window.sh
. "$root/tools/take-language-window.sh"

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
  start_in_language "$program" "$language" take-file-menu-pictures
  xdotool key --window "$window" --clearmodifiers "alt+$(keysym_for "$key")"
  picture_after "$output" "take-file-menu-pictures: Alt+$key opened no menu in $language"
  exit 0
fi

take_arguments take-file-menu-pictures "$root/docs/languages/file-menu.png" "$@"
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
side_by_side "${pictures[@]}"
