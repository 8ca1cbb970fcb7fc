#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the program, read through AT-SPI (pyatspi), as e2e_cases.sh asks.

usage:
  accessible_tree.py dump APP                      the tree of APP's windows, for the log
  accessible_tree.py has APP WINDOW ROLE=NAME...   WINDOW shows each control, by role and name
  accessible_tree.py row APP WINDOW ROLE=NAME INDEX TEXT
                                                   row INDEX (-1: any) of the list, table or tree
                                                   ROLE=NAME reads TEXT, as a row or a cell
  accessible_tree.py listen APP EVENT NAME      prints "listening" once it listens, then
                                                   waits until APP raises EVENT (focus, name)
                                                   for an object whose name begins with NAME
Exit status 0 when what is asked holds, 1 with the reason on standard error otherwise.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 20


def application(name):
    """The application named NAME on the bus, once it has registered."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"no application {name!r} on the accessibility bus")


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(node, depth=0):
    """Every object below NODE, but not the rows of lists (a listing may hold millions)."""
    for child in children(node):
        yield child, depth
        if child.getRoleName() not in ("list", "table", "tree table", "tree"):
            yield from descendants(child, depth + 1)


def window(app, title):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for child in children(app):
            if child.name == title:
                return child
        time.sleep(0.1)
    sys.exit(f"no window {title!r}: {[c.name for c in children(app)]}")


def find(top, role, name):
    for node, _ in descendants(top):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def dump(app):
    print(f"[application] {app.name!r}")
    for top in children(app):
        print(f"  [{top.getRoleName()}] {top.name!r}")
        for node, depth in descendants(top):
            rows = f" ({node.childCount} rows)" if node.getRoleName() == "list" else ""
            print("    " + "  " * depth + f"[{node.getRoleName()}] {node.name!r}{rows}")


def has(app, title, wanted):
    top = window(app, title)
    missing = []
    for pair in wanted:
        role, name = pair.split("=", 1)
        if find(top, role, name) is None:
            missing.append(pair)
    if missing:
        dump(app)
        sys.exit(f"{title!r} lacks {missing}")


ROW_ROLES = ("list item", "table cell")


def rows_read(container, index):
    """The names of row INDEX of CONTAINER, or of all its rows and cells for -1."""
    if index >= 0:
        if container.childCount <= index:
            return []
        item = container.getChildAtIndex(index)
        return [item.name] if item is not None and item.getRoleName() in ROW_ROLES else []
    return [c.name for c in children(container) if c.getRoleName() in ROW_ROLES]


def roles_of(container):
    return sorted({c.getRoleName() for c in children(container)})


def row(app, title, container, index, text):
    top = window(app, title)
    role, name = container.split("=", 1)
    deadline = time.monotonic() + WAIT_SECONDS
    read = []
    found = None
    while time.monotonic() < deadline:
        found = find(top, role, name)
        read = rows_read(found, index) if found is not None else []
        if text in read:
            return
        time.sleep(0.1)
    kinds = roles_of(found) if found is not None else "no such control"
    if found is None:
        dump(app)
    sys.exit(f"row {index} of {container!r} in {title!r} reads {read[:20]!r}, not {text!r}"
             f" (children: {kinds})")


EVENTS = {
    "focus": "object:state-changed:focused",
    "name": "object:property-change:accessible-name",
}


def listen(app_name, event, name):
    """Waits until APP_NAME raises EVENT for an object named NAME; the caller acts meanwhile."""
    heard = []

    def listener(e):
        if e.host_application is None or e.host_application.name != app_name:
            return
        if event == "focus" and not e.detail1:
            return
        if e.source is not None and e.source.name and e.source.name.startswith(name):
            heard.append(e.source.getRoleName())
            pyatspi.Registry.stop()

    def listening():
        print("listening", flush=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(listener, EVENTS[event])
    GLib.idle_add(listening)
    GLib.timeout_add_seconds(WAIT_SECONDS, give_up)
    pyatspi.Registry.start()
    if not heard:
        sys.exit(f"{app_name} raised no {event} event for {name!r}")
    print(f"heard {event} of {heard[0]} {name!r}")


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    what, app_name = argv[1], argv[2]
    if what == "listen":
        listen(app_name, argv[3], argv[4])
        return
    app = application(app_name)
    if what == "dump":
        dump(app)
    elif what == "has":
        has(app, argv[3], argv[4:])
    elif what == "row":
        row(app, argv[3], argv[4], int(argv[5]), argv[6])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
