#!/usr/bin/python3
"""Reads the designer's main window through AT-SPI, as a screen reader does.

Passes when File > Open Recent, the Edit and View commands are there and
every control (buttons, fields, lists, trees, check boxes) and everything else
that takes the focus has a name."""
import argparse
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB_LIST,
}
EDIT_COMMANDS = ["Undo", "Redo", "Cut", "Copy", "Paste", "Paste as Child", "Duplicate", "Delete", "Add Item",
                 "Add Sub Item", "Add Separator", "Move Up", "Move Down"]
VIEW_COMMANDS = ["Auto Refresh", "Refresh", "Design Mode", "Phone"]


def find_app(pid, timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    for window in app:
                        if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name.startswith("Quorvane"):
                            return app, window
            except Exception:
                continue
        time.sleep(0.5)
    return None, None


def walk(node, path=()):
    yield node, path
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, path + ((node.getRoleName(), node.name),))


def labelled(node):
    """A label names the node (a field's caption on Linux, where a field's
    own name is its value)."""
    try:
        return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet())
    except Exception:
        return False


def menu_entries(window, title):
    """Names of the entries of a menu of the menu bar (title without '&')."""
    for node, _ in walk(window):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM or node.getRole() == pyatspi.ROLE_MENU:
            if node.name.replace("&", "") == title:
                names = []
                for child, _ in walk(node):
                    if child is not node and child.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
                                                                  pyatspi.ROLE_CHECK_MENU_ITEM):
                        names.append(child.name.replace("&", ""))
                if names:
                    return names
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--timeout", type=float, default=90)
    args = parser.parse_args()

    app, window = find_app(args.pid, args.timeout)
    if window is None:
        print("FAIL: the designer's main window did not appear on the accessibility bus")
        return 1
    time.sleep(2)  # the window is translated and named when first shown
    failures = []

    file_entries = menu_entries(window, "File")
    if "Open Recent" not in file_entries:
        failures.append("File menu without Open Recent: %s" % file_entries)
    for title, wanted in (("Edit", EDIT_COMMANDS), ("View", VIEW_COMMANDS)):
        entries = menu_entries(window, title)
        # Undo and Redo name the step ("Undo Add Item"): the start is enough.
        missing = [w for w in wanted if not any(e == w or e.startswith(w + " ") for e in entries)]
        if missing:
            failures.append("%s menu lacks %s (has %s)" % (title, missing, entries))

    controls = 0
    unnamed = []
    for node, path in walk(window):
        try:
            role = node.getRole()
        except Exception:
            continue
        # Whatever takes the keyboard focus is a stop a screen reader reads
        # out, whatever its role (a scroll area, a plain panel).
        try:
            focusable = node.getState().contains(pyatspi.STATE_FOCUSABLE)
        except Exception:
            focusable = False
        if role not in CONTROL_ROLES and not focusable:
            continue
        # Inside a menu an entry is named by its text.
        if any(r in ("menu", "menu bar", "menu item") for r, _ in path):
            continue
        controls += 1
        if not node.name.strip() and not labelled(node):
            where = " > ".join("%s %r" % (r, n) for r, n in path[-3:])
            unnamed.append("%s in %s" % (node.getRoleName(), where))
    print("%d controls read, %d without a name" % (controls, len(unnamed)))
    for u in unnamed:
        print("  unnamed:", u)
    if controls < 50:
        failures.append("only %d controls read: the window's tree was not read" % controls)
    if unnamed:
        failures.append("%d controls without a name" % len(unnamed))

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
