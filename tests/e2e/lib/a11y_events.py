"""Prints the accessibility events named on the command line as a screen
reader receives them, through libatspi, one a line, tab-separated: the
event's type, its first detail, the role and name of the object it came from,
and the role and name of that object's window; each role as its number in
AT-SPI's enumeration, which stays when libatspi renames a role. Prints "listening" once the
listeners are registered; runs until it is stopped."""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def role_and_name(accessible):
    try:
        return str(int(accessible.get_role())), accessible.get_name() or ""
    except GLib.Error:
        return "?", "?"


def window_of(accessible):
    """The object's top-level window: the ancestor whose parent is the application."""
    try:
        while accessible is not None:
            parent = accessible.get_parent()
            if parent is None or parent.get_role() == Atspi.Role.APPLICATION:
                return accessible
            accessible = parent
    except GLib.Error:
        pass
    return None


def heard(event):
    role, name = role_and_name(event.source)
    window = window_of(event.source)
    window_role, window_name = role_and_name(window) if window is not None else ("", "")
    fields = [event.type, str(event.detail1), role, name, window_role, window_name]
    print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields), flush=True)


listener = Atspi.EventListener.new(heard)
for event_type in sys.argv[1:]:
    listener.register(event_type)
print("listening", flush=True)
Atspi.event_main()
