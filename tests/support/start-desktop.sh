# Sourced by the tests that need a real X server and window manager.
#
# desktop_test TOOL... ends the script with 77 (skipped) when a tool is missing; otherwise it makes
# $work (a scratch folder, also the XDG homes of the programs started) and $pids (processes to
# end), a `fail` function, and a cleanup on exit
# that ends $pids and $editor_pid (an editor the test starts and ends itself, when it sets one) and
# removes $work.
desktop_test() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    work="$(mktemp -d)"
    # The editors a test starts keep their settings, recovery copies and received lists in the
    # scratch folder: a copy left by another run would otherwise be offered at start and take the
    # keys the test sends.
    export XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
    pids=()
    editor_pid=""
    trap desktop_cleanup EXIT
}
# atspi_test TOOL... is desktop_test for a test that reads the editor over AT-SPI from Python with
# a session bus of its own: it also needs dbus-run-session and python3-pyatspi.
atspi_test() {
    desktop_test "$@" dbus-run-session /usr/bin/python3
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
}
desktop_cleanup() {
    [ -n "${editor_pid:-}" ] && kill "$editor_pid" 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
fail() { echo "FAIL: $*"; exit 1; }

# start_desktop WxH starts Xvfb with a screen of that size and openbox on it, exports DISPLAY, and
# adds both processes to $pids.
start_desktop() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
    # openbox sets the property before it takes map requests: a window mapped in between can stay
    # unmapped, so give it a moment to settle.
    sleep 1
}
