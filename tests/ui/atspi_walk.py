#!/usr/bin/env python3
"""Walks the window's accessibility tree over AT-SPI, as a screen reader does.

Started by atspi_walk.sh with the program already running on the same session bus. Checks that
every focusable control has a role and a name that says what it is, that no two controls shown
together share a role and name, and that the status text can be read: it presses "Load Default"
through the accessibility interface and waits for the status label to say so.
Exit 0 when all holds, 1 with the faults listed.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "trakon6-config"
DEADLINE_SECONDS = 30
# Names that say nothing about what a control is.
MEANINGLESS = {"", "-", "button", "edit", "text", "combo box", "slider", "check box"}


def find_application():
    deadline = time.monotonic() + DEADLINE_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP_NAME and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def state_of(node):
    return node.getState()


def main():
    app = find_application()
    if app is None:
        print(f"{APP_NAME} did not appear on the accessibility bus", file=sys.stderr)
        return 1

    faults = []
    focusable = 0
    shown_together = {}
    for node in walk(app):
        states = state_of(node)
        if not states.contains(pyatspi.STATE_FOCUSABLE):
            continue
        role = node.getRoleName()
        # Parts of composite widgets (a list's pop-up and its items) are named by their owner.
        if node.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_ITEM,
                              pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SCROLL_BAR):
            continue
        focusable += 1
        name = (node.name or "").strip()
        if node.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            faults.append(f"a control without a role, named {name!r}")
        if name.lower() in MEANINGLESS:
            parent = node.parent
            where = f"{parent.getRoleName()} {parent.name!r}" if parent is not None else "?"
            faults.append(f"a {role} without a meaningful name ({name!r}), in the {where}, "
                          f"with the children {[c.getRoleName() + ' ' + repr(c.name) for c in node]}")
            continue
        if states.contains(pyatspi.STATE_SHOWING):
            key = (role, name)
            if key in shown_together:
                faults.append(f"two controls shown together are both the {role} {name!r}")
            shown_together[key] = True

    if focusable < 40:
        faults.append(f"only {focusable} focusable controls found")

    # The status text: press "Load Default" as a screen reader user would, and listen for the
    # status label to announce its new text.
    expected = "Default Load Successed"
    announced = []

    def heard(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
            announced.append(event.source.name or "")

    buttons = [n for n in walk(app)
               if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Load Default"]
    if not buttons:
        faults.append("no \"Load Default\" button")
    else:
        pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
        GLib.timeout_add(300, lambda: buttons[0].queryAction().doAction(0) and False)
        GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() and False)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-name")
        readable = any(n.getRole() == pyatspi.ROLE_LABEL and (n.name or "") == expected
                       for n in walk(app))
        if not readable:
            faults.append(f"the status label does not read {expected!r}")
        if announced.count(expected) != 1:
            faults.append(f"the new status was announced {announced.count(expected)} times, "
                          f"not once (heard: {announced})")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{focusable} focusable controls walked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
