#!/usr/bin/python3
"""What a screen reader learns of the editor over AT-SPI, the bus Linux screen readers read.

Started by screen-reader.sh inside a session bus on a real X server. Starts the editor on the
demo file, walks its accessible tree as a screen reader does, and checks: every control and
item a user works has a name that can be spoken; the fields and drop-down lists are named by
their labels (and labelled by them), each list read by its value, the text of one of its entries;
the page tab showing is Selected and a change of page is told as a change of that state; the rows
a user selects with the mouse are the rows the list reports selected; each row is read with its
channel number; a drop-down list changed from the keyboard tells its new value as text inserted
and selected (what a screen reader speaks); and the dialogs, file dialog and message box opened
from the keyboard have names for all their controls. Prints what it counted; exits 1 on the first
check that fails.

    screen-reader.py EDITOR FILE WORK_DIR
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_session import click, fail, key, showing, start_editor, wait_for

editor, document, work = sys.argv[1:4]

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_TREE_ITEM,
}
ITEMS = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM}


def speakable(name):
    return any(c.isalnum() for c in name or "")


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return ""


def walk(node, found=None):
    """Every node under `node`; items of long lists only as far as a screen reader reads on."""
    found = [] if found is None else found
    found.append(node)
    if node.getRole() in ITEMS:
        return found
    for i in range(min(node.childCount, 60)):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, found)
    return found


def blank_cell(node):
    """An empty cell right of its row's first one: blank as it shows (a folder's size)."""
    if node.name or node.getRole() not in ITEMS or "Table" not in pyatspi.listInterfaces(node.parent):
        return False
    return node.parent.queryTable().getColumnAtIndex(node.getIndexInParent()) > 0


def unnamed(nodes):
    """The controls and items a user works that have no name to speak."""
    missing = []
    for node in nodes:
        role = node.getRole()
        if role not in INTERACTIVE and not node.getState().contains(pyatspi.STATE_FOCUSABLE) or blank_cell(node):
            continue
        if not speakable(node.name):
            missing.append("%s %r under %r" % (node.getRoleName(), node.name, node.parent.name))
    return missing


def text_of(node):
    if "Text" not in pyatspi.listInterfaces(node):
        fail("the %s %r has no text to read" % (node.getRoleName(), node.name))
    return node.queryText().getText(0, -1)


def entries_of(combo):
    """The entries of a drop-down list, as its opened list holds them."""
    entries = combo.getChildAtIndex(0)
    return [entries.getChildAtIndex(i).name for i in range(entries.childCount)]


def check_named(what, root):
    nodes = walk(root)
    missing = unnamed(nodes)
    print("%s: %d objects, %d unnamed" % (what, len(nodes), len(missing)))
    for m in missing:
        print("  unnamed: " + m)
    if missing:
        fail(what + " has controls a screen reader cannot name")
    return nodes


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.5)


def run_loop(start, seconds):
    """Runs the AT-SPI event loop for `seconds`, calling `start` once it runs."""
    GLib.timeout_add(300, lambda: start() and False)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


process, app, frame = start_editor(editor, document, work)
try:

    nodes = check_named("main window with both pages", frame)

    # The fields as a screen reader announces them: by name, or for a drop-down list by label.
    names = {n.name for n in nodes if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX)}
    labels = {labelled_by(n) for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX}
    for field in ["Name", "LNB Freq. High", "LNB Freq. Low", "Video PID", "PCR PID", "TText PID",
                  "Audio PID", "Service ID", "PMT", "22 kHz", "Motor"]:
        if field not in names:
            fail("no field is named %r (names: %s)" % (field, sorted(names)))
    for combo in ["LNB Type", "Diseqc Port", "0/12 V", "Type", "Age Limit"]:
        if combo not in labels:
            fail("no drop-down list is labelled %r" % combo)
    print("fields named by their labels: yes")

    # The drop-down lists: named as they are labelled, read by their value (no choice, none).
    combos = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    for combo in combos:
        label, value = labelled_by(combo), text_of(combo)
        if label and combo.name != label:
            fail("the drop-down list labelled %r is named %r" % (label, combo.name))
        if value and value not in entries_of(combo):
            fail("the drop-down list %r reads %r, none of its entries %s" % (combo.name, value, entries_of(combo)))
    print("drop-down lists read: %s" % ", ".join("%s = %r" % (c.name, text_of(c)) for c in combos))

    # The page tabs: the one showing is Selected, and pressing the other tells the change.
    tabs = [n for n in nodes if n.getRole() == pyatspi.ROLE_PAGE_TAB]
    if len(tabs) != 2:
        fail("expected two page tabs, found %d" % len(tabs))
    selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
    print("page tab selected: %s" % selected)
    if len(selected) != 1:
        fail("not exactly one page tab is Selected: %s" % selected)
    other = next(t for t in tabs if t.name not in selected)
    changes = []
    pyatspi.Registry.registerEventListener(
        lambda e: changes.append((e.source.name, e.detail1)), "object:state-changed:selected")
    run_loop(lambda: other.queryAction().doAction(0), 3)
    now = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
    print("after pressing %r: selected %s, state changes told: %s" % (other.name, now, changes))
    if now != [other.name] or (other.name, 1) not in changes:
        fail("the tab pressed is not Selected, or the change was not told")

    # The rows a user selects with the mouse are those the list reports.
    programs = wait_for("no showing list named 'TV/Radio List'", lambda: next(
        (n for n in walk(frame) if n.getRole() == pyatspi.ROLE_LIST and n.name == "TV/Radio List" and showing(n)),
        None))
    rows = [programs.getChildAtIndex(i) for i in range(programs.childCount)]
    if len(rows) < 4:
        fail("the TV list has only %d rows" % len(rows))
    for i, row in enumerate(rows):
        number = re.match("^\u2007*([0-9]+)  \\[", row.name or "")
        if not number or int(number.group(1)) != i + 1:
            fail("row %d is read as %r, without its channel number %d" % (i, row.name, i + 1))
    print("rows read with their channel numbers: %r ... %r" % (rows[0].name, rows[-1].name))
    click(rows[1])
    click(rows[3], "ctrl")
    reported = sorted(programs.queryTable().getSelectedRows())
    states = [i for i, row in enumerate(rows) if row.getState().contains(pyatspi.STATE_SELECTED)]
    print("rows clicked: [1, 3]; the list reports selected rows %s, rows in the Selected state %s"
          % (reported, states))
    if reported != [1, 3] or states != [1, 3]:
        fail("the selection a screen reader reads is not the one made")

    # A drop-down list changed from the keyboard: its text is the entry next to the one it had,
    # told as that text inserted (and selected while told, so a screen reader speaks it), then
    # the old one removed.
    next(t for t in tabs if t.name != other.name).queryAction().doAction(0)
    lnb = wait_for("no showing drop-down list 'LNB Type'", lambda: next(
        (n for n in walk(frame) if n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "LNB Type" and showing(n)),
        None))
    entries, before = entries_of(lnb), text_of(lnb)
    if before not in entries:
        fail("LNB Type reads %r, none of its entries %s" % (before, entries))
    lnb.queryComponent().grabFocus()
    wait_for("LNB Type did not take the focus", lambda: lnb.getState().contains(pyatspi.STATE_FOCUSED), 5)
    told = []

    def on_text(event):
        if event.source.name == "LNB Type" and event.source.getRole() == pyatspi.ROLE_COMBO_BOX:
            text = event.source.queryText()
            selected = text.getText(*text.getSelection(0)) if text.getNSelections() else ""
            told.append((event.type.split(":")[-1], event.detail1, event.any_data, selected))

    pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
    step = 1 if entries.index(before) + 1 < len(entries) else -1
    run_loop(lambda: subprocess.run(["xdotool", "key", "Down" if step > 0 else "Up"], check=True), 3)
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")
    after = text_of(lnb)
    print("LNB Type: %r, then %r after %s; told: %s" % (before, after, "Down" if step > 0 else "Up", told))
    expected = entries[entries.index(before) + step]
    if after != expected or lnb.name != "LNB Type":
        fail("after the key LNB Type reads %r and is named %r; expected %r" % (after, lnb.name, expected))
    if not told or told[0][:3] != ("insert", 0, expected) or ("delete", len(expected), before) not in [t[:3] for t in told]:
        fail("the change was not told as the text replaced")
    if told[0][3] != expected:
        fail("the new value was not selected as it was told, so a screen reader would not speak it")

    def dialog_showing():
        return next((w for w in app if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and showing(w)),
                    None)

    # Leaving the page with the list changed asks whether to keep the change: a question box.
    click(other)
    question = wait_for("no question on leaving a changed page", dialog_showing, 10)
    named = check_named("question (%r)" % question.name, question)
    no = next((n for n in named if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "No"), None)
    if no is None:
        fail("the question has no button named 'No'")
    no.queryAction().doAction(0)
    wait_for("the question did not close", lambda: dialog_showing() is None, 10)
    wait_for("the page did not change", lambda: other.getState().contains(pyatspi.STATE_SELECTED), 5)

    # Dialogs opened from the keyboard, as a user without a mouse opens them; opening a file
    # that is no channel list ends in a message box.
    bad = os.path.join(work, "no-list.ird")
    with open(bad, "wb") as junk:
        junk.write(b"not a channel list\n" * 10)
    for what, keys in [("About", ["alt+h", "a"]), ("Port Setting", ["alt+t", "Return"]),
                       ("Program Info", ["Menu", "Down", "Return"]), ("Open", ["ctrl+o"]), ("message", [])]:
        if what == "Program Info":
            click(rows[0])
        if what == "message":
            type_text(bad)
            keys = ["Return"]
        key(*keys)
        dialog = wait_for("the %s window did not open" % what, dialog_showing, 10)
        named = check_named("%s window (%r)" % (what, dialog.name), dialog)
        if what == "message":
            print("message: %s" % [n.name for n in named if n.getRole() == pyatspi.ROLE_LABEL and n.name])
        if what == "Open":
            lists = sorted(n.name for n in named if n.getRole() == pyatspi.ROLE_COMBO_BOX)
            print("file dialog lists: %s" % lists)
            if lists != ["Files of type:", "Look in:"]:
                fail("the file dialog's lists are not named by their labels")
            # The file name is typed next; its box has the focus.
            continue
        key("Escape")
        wait_for("the %s window did not close" % what, lambda: dialog_showing() is None, 10)
    print("screen reader checks passed")
finally:
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
