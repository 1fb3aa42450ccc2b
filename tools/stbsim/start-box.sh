# Sourced by the scripts that drive stb-sim. start_box starts it on a new pty with the given
# arguments (after --pty and --timeout $box_timeout, default 10 s) and waits until it has printed
# the device; sets $dev and $box_pid. Needs $bin (the folder of stb-sim) and $work (a scratch
# folder). Ends the script with status 2 when the box does not start within five seconds.
start_box() {
    "$bin/stb-sim" --pty --timeout "${box_timeout:-10}" "$@" >"$work/box.out" 2>"$work/box.err" &
    box_pid=$!
    dev=""
    for _ in $(seq 250); do
        dev="$(head -n1 "$work/box.out" 2>/dev/null || true)"
        [ -n "$dev" ] && return 0
        sleep 0.02
    done
    echo "stb-sim did not start" >&2
    exit 2
}
