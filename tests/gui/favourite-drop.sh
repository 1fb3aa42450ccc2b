#!/usr/bin/env bash
# Rows dragged with the real mouse, under a real X server and window manager: in the details view
# of "Group/Channel", two programs selected in the TV list (click, Ctrl+click) and dragged onto
# the second row of the favourite list land there in front of it; a favourite dragged back onto
# the TV list leaves the group; Ctrl+Z brings it back. The file saved holds exactly that. The
# offscreen tests send their mouse events to the widgets; this goes through the X server's pointer
# and its grab, as a user's drag does.
#
#   tests/gui/favourite-drop.sh [BUILD_DIR]     exit 0 when it passes, 77 when the tools are missing
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
source tests/support/start-desktop.sh
atspi_test Xvfb openbox xdotool
start_desktop 1280x1024

cp samples/demo.ird "$work/drop.ird"
editor="$(cd "$build/bin" && pwd)/velmor2"
dbus-run-session -- /usr/bin/python3 tests/gui/favourite-drop.py "$editor" "$work/drop.ird" "$work" ||
    { cat "$work/editor.log" 2>/dev/null; fail "dragging rows onto the favourite list"; }
members="$("$build/bin/velmor2-cli" dump "$work/drop.ird" |
    /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)["groups"][3]["members"])')"
# "Favourites" was [1, 3, 9, 5, 13]; 0 and 2 were dropped in front of its second row.
[ "$members" = "[1, 0, 2, 3, 9, 5, 13]" ] || fail "the favourite group saved is $members"
echo "saved: Favourites $members"
echo "PASS"
