#!/usr/bin/env bash
# What a screen reader learns of the editor over AT-SPI, with a session bus on a real X server and
# window manager: screen-reader.py walks the window, both pages and the dialogs, file dialog and
# message boxes opened from the keyboard, clicks rows, presses a page tab and changes a drop-down
# list with a key, and checks what the accessibility bus reports.
# The offscreen tests read Qt's interfaces directly; this reads them as a screen reader does.
#
#   tests/gui/screen-reader.sh [BUILD_DIR]     exit 0 when it passes, 77 when the tools are missing
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
source tests/support/start-desktop.sh
atspi_test Xvfb openbox xdotool
start_desktop 1280x1024

editor="$(cd "$build/bin" && pwd)/velmor2"
dbus-run-session -- /usr/bin/python3 tests/gui/screen-reader.py "$editor" "$PWD/samples/demo.ird" "$work" ||
    { cat "$work/editor.log" 2>/dev/null; fail "the screen reader's view of the editor"; }
