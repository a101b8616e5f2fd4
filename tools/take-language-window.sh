# shellcheck shell=bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Sourced by the tools/take-*-pictures.sh scripts, which take one picture a language, each on a
# display of its own, and put them side by side.

# The languages, English first, in the order of the pictures.
# shellcheck disable=SC2034 # the sourcing scripts read it
languages=(C de fr es it pt_BR nl pl cs ru uk tr zh_CN ja ko he)

#   take_arguments tool default-output.png [program] [output.png]
#
# sets `program` (build/release/ui/quivolex-calculator of the tree in `root` unless named),
# `output`, and `work`, a folder for the pictures of the languages, removed when the script ends.
take_arguments() {
  local tool=$1 default_output=$2
  program=$(realpath "${3:-$root/build/release/ui/quivolex-calculator}")
  output=$(realpath -m "${4:-$default_output}")
  [ -x "$program" ] || { echo "$tool: $program is not a built program" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# On the display of one picture:
#
#   start_in_language program language tool-name
#
# starts the program in the language (C for the program's own English), with no other locale
# variable in the way, waits for its main window and makes it the active one; sets `pid`, `window`
# and `windows_shown`, and stops the program when the script ends. A main window that does not
# appear ends the script.
start_in_language() {
  local program=$1 language=$2 tool=$3 locale candidate height
  if [ "$language" = C ]; then locale=C.UTF-8; else locale=$language.UTF-8; fi
  start_log=$(mktemp)
  env LC_ALL= LANGUAGE= LANG="$locale" "$program" >"$start_log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -f "$start_log"' EXIT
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
    cat "$start_log" >&2
    echo "$tool: no main window in $language" >&2
    exit 1
  fi
  sleep 1
  windows_shown=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
  xdotool windowactivate --sync "$window" 2>/dev/null || true
}

#   picture_after output.png failure [crop]
#
# waits for the program to show one window more than it had at the start (an open menu, a message
# box: each is a window of its own), then saves the part of the screen that holds the main window
# and the new one (ImageMagick's geometry `crop`, by default the main window's neighbourhood).
# Where no new window shows, the script ends with the failure.
picture_after() {
  local output=$1 failure=$2 crop=${3:-564x400+180+150}
  for _ in $(seq 30); do
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt "$windows_shown" ] && break
    sleep 0.1
  done
  if [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -le "$windows_shown" ]; then
    echo "$failure" >&2
    exit 1
  fi
  sleep 0.5
  import -window root -crop "$crop" +repage -strip "png:$output"
}

#   take_each_language script suffix what-opened
#
# takes the picture of every language, each on a private X server of its own, by running
# `script --on-display program language picture.png` there, and puts them side by side in `output`
# (see side_by_side), each labelled k-<language>-<suffix>.
take_each_language() {
  local script=$1 suffix=$2 opened=$3 language picture pictures=()
  for language in "${languages[@]}"; do
    picture="$work/k-$language-$suffix.png"
    "$root/tools/with-xvfb.sh" --size 800x600 -- \
      "$script" --on-display "$program" "$language" "$picture"
    echo "$language: $opened"
    pictures+=(-label "k-$language-$suffix" "$picture")
  done
  side_by_side "${pictures[@]}"
}

#   side_by_side -label name picture.png ...
#
# puts the pictures of the languages, each with its label, side by side in `output`, four a row.
side_by_side() {
  mkdir -p "$(dirname "$output")"
  montage "$@" -tile 4x -geometry +2+2 -background white -strip "png:$output"
  echo "wrote $output ($(identify -format '%w x %h' "$output"))"
}
