#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# Ends with status 0 as soon as a window of the class named shows on DISPLAY, and with 1 when none
# has shown within two seconds. It looks fifty times a second; xdotool's own --sync looks twice.
#
#   tools/window-shows.sh CLASS
set -euo pipefail

for _ in $(seq 100); do
  xdotool search --onlyvisible --classname "$1" >/dev/null 2>&1 && exit 0
  sleep 0.02
done
exit 1
