#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

"""Turns Orca's braille, sound and key echo off in its GSettings, for the screen reader tests.

    orca_settings.py

Orca 51 keeps its settings in GSettings, under one path for each profile, and no longer takes
them as command-line options (it ignores the options --disable and -u that Orca 43 and 48 take,
which the tests still give). Where Orca's schemas are not installed (Orca 43, 48) there is
nothing to do. Writes through the session's dconf service, which keeps the settings in the
caller's private home.
"""

import sys

from gi.repository import Gio

PROFILE_PATH = "/org/gnome/orca/default/"
OFF = (
    ("org.gnome.Orca.Braille", "braille/", "enabled"),
    ("org.gnome.Orca.Sound", "sound/", "enabled"),
    ("org.gnome.Orca.TypingEcho", "typing-echo/", "key-echo"),
)


def main():
    source = Gio.SettingsSchemaSource.get_default()
    for schema_id, path, key in OFF:
        if source is None or source.lookup(schema_id, True) is None:
            continue
        settings = Gio.Settings.new_with_path(schema_id, PROFILE_PATH + path)
        if not settings.set_boolean(key, False):
            print(f"orca_settings: {schema_id} {key} cannot be set", file=sys.stderr)
            return 1
    Gio.Settings.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
