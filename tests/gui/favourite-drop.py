#!/usr/bin/python3
"""Drags rows onto the favourite list and back with the real mouse (xdotool), in the details view.

Started by favourite-drop.sh inside a session bus on a real X server. Finds the cells on the
screen over AT-SPI, moves the X pointer with the button held as a user does, and checks the
lists after each drop; ends by saving with Ctrl+S and closing the editor. Exits 1 on the first
check that fails.

    favourite-drop.py EDITOR FILE WORK_DIR
"""
import subprocess
import sys
import time

import pyatspi

from atspi_session import centre, click, fail, key, showing, start_editor, wait_for

editor, document, work = sys.argv[1:4]
NAME = 1  # the name column of the details view


def walk(node, found):
    found.append(node)
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE_CELL):
        return found
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found)
    return found


def find(frame, roles, name):
    return wait_for("nothing showing named %r" % name, lambda: next(
        (n for n in walk(frame, []) if n.getRole() in roles and n.name == name and showing(n)), None))


def cell(table, row):
    return table.queryTable().getAccessibleAt(row, NAME)


def names(table):
    t = table.queryTable()
    return [t.getAccessibleAt(r, NAME).name for r in range(t.nRows)]


def xdo(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def drag(start, end):
    """Presses at `start`, moves the pointer there in steps with the button held, releases."""
    (x0, y0), (x1, y1) = start, end
    xdo("mousemove", "--sync", x0, y0)
    xdo("mousedown", "1")
    steps = 12
    for i in range(1, steps + 1):
        xdo("mousemove", "--sync", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
        time.sleep(0.05)
    time.sleep(0.3)
    xdo("mouseup", "1")
    time.sleep(0.8)


process, app, frame = start_editor(editor, document, work)
try:

    find(frame, [pyatspi.ROLE_PAGE_TAB], "Group/Channel").queryAction().doAction(0)
    time.sleep(0.5)
    click(find(frame, [pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TOGGLE_BUTTON], "Details View"))
    tv = find(frame, [pyatspi.ROLE_TABLE], "TV/Radio List")
    favourites = find(frame, [pyatspi.ROLE_TABLE], "Favorite Group")
    before = names(favourites)
    programs = names(tv)
    print("TV list: %s\nfavourites: %s" % (programs, before))
    if len(before) < 3 or len(programs) < 3:
        fail("the lists are too short to drag in")

    # Rows 0 and 2 of the TV list onto the second favourite: in front of it, in their order.
    click(cell(tv, 0))
    click(cell(tv, 2), "ctrl")
    drag(centre(cell(tv, 2)), centre(cell(favourites, 1)))
    after = names(favourites)
    expected = [before[0], programs[0], programs[2]] + before[1:]
    print("dropped %r and %r onto row 1: %s" % (programs[0], programs[2], after))
    if after != expected:
        fail("the favourite list after the drop is %s, not %s" % (after, expected))

    # The first favourite dragged back onto the TV list leaves the group; the TV list keeps it.
    click(cell(favourites, 0))
    drag(centre(cell(favourites, 0)), centre(cell(tv, 4)))
    back = names(favourites)
    print("dragged %r back: %s" % (after[0], back))
    if back != after[1:] or names(tv) != programs:
        fail("dragging back left the favourites %s and the TV list %s" % (back, names(tv)))

    # Ctrl+Z undoes that drop alone.
    key("ctrl+z")
    if names(favourites) != after:
        fail("Ctrl+Z left the favourites %s, not %s" % (names(favourites), after))
    print("after Ctrl+Z: %s" % names(favourites))

    key("ctrl+s")
    key("alt+F4")
    try:
        process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("the editor did not end after it saved")
finally:
    if process.poll() is None:
        process.kill()
        process.wait()
