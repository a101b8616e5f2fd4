#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

"""What the session's accessibility bus says, for the screen reader tests.

    accessibility_bus.py status           prints "IsEnabled=... ScreenReaderEnabled=...", each
                                          flag the bus has (newer buses have no
                                          ScreenReaderEnabled)
    accessibility_bus.py listening        succeeds once a screen reader listens for focus changes
    accessibility_bus.py registered NAME  succeeds once the program NAME is on the bus

Asking for the bus's address starts the accessibility bus when it is not running yet, as a
desktop session does. A screen reader listens once it has registered its event listeners with
the accessibility registry: from then on it hears every program's events, whichever started
first. Runs with Debian's Python, which has the GObject bindings a screen reader needs anyway.
"""

import sys

from gi.repository import Gio, GLib

TIMEOUT_MS = 30000
FOCUS_CHANGES = "Object:StateChanged:Focused"


def session_call(interface, method, parameters, reply_type):
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    return session.call_sync("org.a11y.Bus", "/org/a11y/bus", interface, method, parameters,
                             GLib.VariantType(reply_type), Gio.DBusCallFlags.NONE, TIMEOUT_MS,
                             None).unpack()


def status():
    session_call("org.a11y.Bus", "GetAddress", None, "(s)")
    (properties,) = session_call("org.freedesktop.DBus.Properties", "GetAll",
                                 GLib.Variant("(s)", ("org.a11y.Status",)), "(a{sv})")
    flags = []
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        if name in properties:
            flags.append(f"{name}={'true' if properties[name] else 'false'}")
    print(" ".join(flags))
    return 0


def accessibility_bus():
    (address,) = session_call("org.a11y.Bus", "GetAddress", None, "(s)")
    return Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)


def listening():
    bus = accessibility_bus()
    (events,) = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                              GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE, TIMEOUT_MS,
                              None).unpack()
    return 0 if any(event == FOCUS_CHANGES for _, event in events) else 1


def registered(name):
    bus = accessibility_bus()
    root = "/org/a11y/atspi/accessible/root"
    (applications,) = bus.call_sync("org.a11y.atspi.Registry", root, "org.a11y.atspi.Accessible",
                                    "GetChildren", None, GLib.VariantType("(a(so))"),
                                    Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
    for service, path in applications:
        (application_name,) = bus.call_sync(
            service, path, "org.freedesktop.DBus.Properties", "Get",
            GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), GLib.VariantType("(v)"),
            Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
        if application_name == name:
            return 0
    return 1


def main(argv):
    commands = {"status": (status, 0), "listening": (listening, 0), "registered": (registered, 1)}
    command, arguments = commands.get(argv[1] if len(argv) > 1 else "", (None, -1))
    if command is None or len(argv) != 2 + arguments:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        return command(*argv[2:])
    except GLib.Error as error:
        print(f"accessibility_bus: {error.message}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
