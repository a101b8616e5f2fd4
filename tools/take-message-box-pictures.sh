#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Remakes docs/languages/divide-by-zero.png: the main window with the "Can't divide by zero" box
# over it, title bar and OK button included, in English and in every language of ui/translations/,
# one picture a language, side by side. The keys are pressed from the keyboard as a user without a
# mouse presses them (Tab to the key, Space presses it: 5, /, 0, =); a picture in which no box
# opened fails the run. Each window runs on a private X server with a window manager
# (tools/with-xvfb.sh), whose platform theme gives the dialog buttons their icons. Builds nothing
# itself.
#
#   tools/take-message-box-pictures.sh [program] [output.png]
#
# The defaults are build/release/ui/quivolex-calculator and docs/languages/divide-by-zero.png.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tools/take-language-window.sh
. "$root/tools/take-language-window.sh"

if [ "${1:-}" = --on-display ]; then
  program=$2
  language=$3
  output=$4
  start_in_language "$program" "$language" take-message-box-pictures
  # The focus starts on 0 and goes round the keys in their order: 0 to 9, C, CE, +, -, X, /, =, %
  # and the decimal separator.
  press_after_tabs() {
    xdotool key --window "$window" --clearmodifiers --delay 20 --repeat "$1" Tab
    xdotool key --window "$window" --clearmodifiers space
  }
  press_after_tabs 5  # 5
  press_after_tabs 10 # /
  press_after_tabs 4  # 0
  press_after_tabs 16 # =
  picture_after "$output" "take-message-box-pictures: 5 / 0 = opened no box in $language"
  exit 0
fi

take_arguments take-message-box-pictures "$root/docs/languages/divide-by-zero.png" "$@"
take_each_language "$0" div0 "the box opened"
