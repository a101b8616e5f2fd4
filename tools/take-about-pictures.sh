#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Remakes docs/languages/about.png: the About window over the main window, title bar included, in
# English and in every language of ui/translations/, one picture a language, side by side. About
# is opened with Ctrl+A, as from the keyboard; a picture in which no About window opened fails the
# run. Each window runs on a private X server with a window manager (tools/with-xvfb.sh). Builds
# nothing itself.
#
#   tools/take-about-pictures.sh [program] [output.png]
#
# The defaults are build/release/ui/quivolex-calculator and docs/languages/about.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/take-language-window.sh
. "$root/tools/take-language-window.sh"

if [ "${1:-}" = --on-display ]; then
  program=$2
  language=$3
  output=$4
  start_in_language "$program" "$language" take-about-pictures
  xdotool key --window "$window" --clearmodifiers ctrl+a
  # About stands centred on the screen, its title bar above the main window's.
  picture_after "$output" "take-about-pictures: Ctrl+A opened no About window in $language" \
    564x400+180+100
  exit 0
fi

take_arguments take-about-pictures "$root/docs/languages/about.png" "$@"
take_each_language "$0" about "About opened"
