#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Fails when the Japanese windows draw 値 as the Chinese ones do: the language suite draws it in
# the message boxes' font once in Japanese and once in Simplified Chinese, and the two pictures
# (kept in <folder> to be looked at) must differ, the Japanese form against the Chinese one.
#   tests/i18n/han-forms.sh <user_language_test> <folder>
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: $0 <user_language_test> <folder>" >&2; exit 2; }
test_program=$1
folder=$2
mkdir -p "$folder"

for language in ja zh_CN; do
  picture="$folder/$language.png"
  rm -f "$picture"
  LANG=$language.UTF-8 QUIVOLEX_EXPECTED_LANGUAGE=$language QUIVOLEX_HAN_PICTURE=$picture \
    "$test_program" hanCharacterOfTheMessageBox >"$folder/$language.log" 2>&1 ||
    { cat "$folder/$language.log"; echo "FAIL: no picture of 値 in $language"; exit 1; }
done
if cmp -s "$folder/ja.png" "$folder/zh_CN.png"; then
  echo "FAIL: 値 is drawn in the same form in Japanese and in Chinese ($folder)"
  exit 1
fi
echo "PASS: 値 has its own form in Japanese and in Chinese ($folder/ja.png, $folder/zh_CN.png)"
