# Sourced by the tests that need a real X server and window manager. start_desktop WxH starts Xvfb
# with a screen of that size and openbox on it, exports DISPLAY, and adds both processes to the
# caller's $pids (its cleanup ends them). Needs $work (a scratch folder) and a `fail` function.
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
