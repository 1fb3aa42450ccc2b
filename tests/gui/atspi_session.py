"""What the X11 tests that read the editor over AT-SPI share: starting the editor on a file with
its settings, state and data in the scratch folder and the accessibility bus on, finding its
window there, and the pointer and keys of the real X server (xdotool)."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail(what)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "120"] + list(keys), check=True)
    time.sleep(0.5)


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def click(node, modifier=None):
    x, y = centre(node)
    command = ["xdotool", "mousemove", "--sync", str(x), str(y)]
    if modifier:
        command += ["keydown", modifier, "click", "1", "keyup", modifier]
    else:
        command += ["click", "1"]
    subprocess.run(command, check=True)
    time.sleep(0.4)


def start_editor(editor, document, work):
    """Starts the editor on `document`; returns its process, its accessible application and its
    window once it shows."""
    env = dict(os.environ, XDG_CONFIG_HOME=work, XDG_DATA_HOME=work, XDG_CACHE_HOME=work,
               XDG_STATE_HOME=work, HOME=work, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([editor, document], cwd=work, env=env,
                               stdout=open(os.path.join(work, "editor.log"), "w"), stderr=subprocess.STDOUT)

    def find_app():
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == process.pid:
                    return app
            except GLib.Error:
                pass
        return None

    try:
        app = wait_for("the editor never showed up on the accessibility bus", find_app)
        frame = wait_for("the editor's window never showed",
                         lambda: next((w for w in app if w.getRole() == pyatspi.ROLE_FRAME and showing(w)), None))
    except SystemExit:
        process.kill()
        raise
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "windowactivate"],
                   check=False, timeout=20, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    return process, app, frame
