#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Phrasello authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader sees of a running Phrasello through AT-SPI: each accessible's
role, name, states and place on the screen. Needs python3-gi and gir1.2-atspi-2.0; see
docs/accessibility.md for running it under a virtual X server with its own accessibility bus."""
import sys

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SHOWN_STATES = {Atspi.StateType.FOCUSED: "focused", Atspi.StateType.CHECKED: "checked",
                Atspi.StateType.FOCUSABLE: "focusable", Atspi.StateType.ENABLED: "enabled"}


def describe(node, depth):
    states = node.get_state_set()
    flags = [word for state, word in SHOWN_STATES.items() if states.contains(state)]
    box = node.get_extents(Atspi.CoordType.SCREEN)
    print(f"{'  ' * depth}{node.get_role_name()} \"{node.get_name()}\" [{' '.join(flags)}] "
          f"{box.x},{box.y} {box.width}x{box.height}")
    for i in range(node.get_child_count()):
        describe(node.get_child_at_index(i), depth + 1)


def main():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name().lower().startswith("phrasello"):
            describe(app, 0)
            return 0
    print("Phrasello is not on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
