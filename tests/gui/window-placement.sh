#!/usr/bin/env bash
# Under a real X server and window manager, where the window's frame and its placement are the
# window manager's: a first start on a 1920x1080 screen is as large as the form; a window moved,
# resized and closed comes back at the next start exactly there (not shifted by the frame), and a
# maximised one comes back maximised and, restored, at the size it had before. The page showing is
# stored beside it. The offscreen tests cannot see this: there is no window manager there.
#
#   tests/gui/window-placement.sh [BUILD_DIR]     exit 0 when it passes, 77 when the X tools are missing
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
source tests/support/start-desktop.sh
desktop_test Xvfb openbox xdotool xprop xwininfo
start_desktop 1920x1080

demo="$PWD/samples/demo.ird"
editor="$(cd "$build/bin" && pwd)/velmor2"
ini="$work/Local AppWizard-Generated Applications/Velmor2.ini"
main=""

start() {
    (cd "$work" && XDG_CONFIG_HOME="$work" exec "$editor" "$demo") >>"$work/app.log" 2>&1 &
    editor_pid=$!
    # The editor's own window: one of an editor that just ended can still be on the screen.
    main="$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$editor_pid" --name 'demo\.ird')" ||
        fail "the editor did not show its window"
    main="${main%%$'\n'*}"
    sleep 1 # the window manager places and sizes it
}
# Closes the window as its close button does (Alt+F4 goes to the window manager), and waits for
# the editor to end and its window to go.
quit() {
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key alt+F4
    for _ in $(seq 200); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end when its window was closed"
    wait "$editor_pid" 2>/dev/null
    editor_pid=""
    for _ in $(seq 100); do xwininfo -id "$main" >/dev/null 2>&1 || break; sleep 0.05; done
}
geometry() { xdotool getwindowgeometry "$main" | awk '/Position/ {p=$2} /Geometry/ {g=$2} END {print p " " g}'; }
maximised() { xprop -id "$main" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ\|_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT'; }
# A double click on the title bar maximises the window or restores it.
toggle_maximised() {
    local x y w
    x="$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $NF}')"
    y="$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $NF}')"
    w="$(xwininfo -id "$main" | awk '/Width:/ {print $NF}')"
    xdotool mousemove "$((x + w / 2))" "$((y - 8))" click --repeat 2 --delay 80 1
    sleep 1
}

start
first="$(geometry)"
size="${first#* }"
[ "${size%x*}" -lt 1200 ] && [ "${size#*x}" -lt 1000 ] || fail "a first start is $size, not fitted to the form"
echo "first start: $first"

xdotool windowsize "$main" 1150 900
xdotool windowmove "$main" 230 140
sleep 1
placed="$(geometry)"
[ "${placed#* }" = 1150x900 ] || fail "the window did not take the size given ($placed)"
quit
grep -q '^Placement=' "$ini" || fail "no placement stored in $ini"
grep -q '^Page=0' "$ini" || fail "the page showing is not stored in $ini"
grep -q '^File1=' "$ini" || fail "the recent-file list is not beside the placement in $ini"

start
again="$(geometry)"
[ "$again" = "$placed" ] || fail "closed at $placed, started again at $again"
echo "moved and resized: $placed, and there again after a restart"

toggle_maximised
maximised || fail "the window did not maximise"
quit
start
maximised || fail "closed maximised, started again not maximised ($(geometry))"
toggle_maximised
restored="$(geometry)"
[ "${restored#* }" = "${placed#* }" ] || fail "restored from maximised at $restored, not at the size $placed before"
echo "maximised, and maximised again after a restart; restored to ${restored#* }"
quit
echo "PASS"
