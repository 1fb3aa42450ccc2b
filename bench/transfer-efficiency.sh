#!/usr/bin/env bash
# Transfer efficiency against the wire: a full 917504-byte image each way between velmor2-cli and
# stb-sim, first unpaced, then through a pty paced at 115200 baud (10 bit times a byte, 11520
# bytes/s). Payload efficiency = image bytes / (seconds x 11520). The box runs at real-time priority
# where the system allows it (stb-sim --realtime), as a real box has a processor of its own: what is
# measured is the editor's side and the line, not the host's other work delaying the simulation.
# A paced run gives three figures: the command from start to exit (it also starts the program,
# opens the line, waits for the box's connect request and saves what it received); the transfer on
# the line, from the start of its first unit to the end of its last (the box's own account,
# stb-sim --line-report); and the line with every turnaround of the editor taking the median one,
# which leaves out the few that a stalled host processor stretches to milliseconds (their count
# and time are printed beside it).
#
#   bench/transfer-efficiency.sh [BUILD_DIR]        (default: build)
#   QUICK=1 bench/transfer-efficiency.sh            unpaced runs only
#   LRZSZ=1 bench/transfer-efficiency.sh            also ZMODEM and YMODEM (lrzsz) on the same line
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
bin="$build/bin"
image=samples/demo.ird
image_bytes=917504
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source tools/stbsim/start-box.sh

now() { date +%s.%N; }

report() { # direction seconds paced
    if [ "$3" = paced ]; then
        awk -v d="$1" -v s="$2" -v b="$image_bytes" \
            'BEGIN { printf "%-8s paced 115200: %7.2f s  efficiency %5.1f%%  (ceiling 1021/1027 = 99.4%%)\n", d, s, 100 * b / (s * 11520) }'
        # line: span S s, busy B s (N bytes), T turnarounds, median M us, K over 1 ms taking X s
        awk -v d="$1" -v b="$image_bytes" '/^line: span/ {
            span = $3; busy = $6; turns = $10; median = $13; slow = $15; slowtime = $20
            printf "%-8s on the line:   %7.2f s  efficiency %5.1f%%\n", d, span, 100 * b / (span * 11520)
            steady = busy + turns * median / 1e6
            printf "%-8s steady:        %7.2f s  efficiency %5.1f%%  (%d turnarounds at the median %d us; %d over 1 ms took %.3f s)\n", d, steady, 100 * b / (steady * 11520), turns, median, slow, slowtime
        }' "$work/box.out"
    else
        awk -v d="$1" -v s="$2" 'BEGIN { printf "%-8s unpaced:      %7.2f s  %s\n", d, s, (s < 2 ? "(< 2 s)" : "(NOT under 2 s)") }'
    fi
}

run_transfer() { # receive|send paced|unpaced
    local baud=() box=() cli=()
    [ "$2" = paced ] && baud=(--baud 115200 --realtime --line-report)
    if [ "$1" = receive ]; then
        box=(--send "$image") cli=(receive --port DEV "$work/received.ird")
    else
        box=(--receive "$work/sent.ird") cli=(send --port DEV "$image")
    fi
    start_box "${box[@]}" "${baud[@]}"
    cli[2]="$dev"
    local t0 t1
    t0=$(now)
    "$bin/velmor2-cli" "${cli[@]}" 2>"$work/cli.err"
    t1=$(now)
    wait "$box_pid"
    # A sent image goes out behind a fresh header: the bytes behind it must be the file's.
    if [ "$1" = receive ]; then
        cmp -s "$image" "$work/received.ird"
    else
        cmp -s <(tail -c +65 "$image") <(tail -c +65 "$work/sent.ird")
    fi || { echo "$1: image differs" >&2; exit 1; }
    report "$1" "$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" "$2"
}

# ZMODEM / YMODEM through the same kind of paced line: a relay between two ptys that delivers
# every byte 10 bit times after the one before, in both directions.
run_lrzsz() { # name [rz option [sz options...]]
    local rz_opt=() sz_opt=()
    [ -n "${2:-}" ] && rz_opt=("$2")
    [ $# -gt 2 ] && sz_opt=("${@:3}")
    local relay="$work/relay.py"
    cat >"$relay" <<'PY'
import os, pty, select, sys, time, tty
byte_time = 10.0 / 115200
pairs = [pty.openpty(), pty.openpty()]
for m, s in pairs:
    tty.setraw(s)
print(os.ttyname(pairs[0][1]), os.ttyname(pairs[1][1]), flush=True)
a, b = pairs[0][0], pairs[1][0]
queues = {a: bytearray(), b: bytearray()}   # bytes on their way to that master
free = {a: time.monotonic(), b: time.monotonic()}
other = {a: b, b: a}
while True:
    now = time.monotonic()
    for fd in (a, b):
        q = queues[fd]
        if q:
            due = int((now - free[fd]) / byte_time)
            if due > 0:
                n = min(due, len(q))
                os.write(fd, bytes(q[:n])); del q[:n]
                free[fd] += n * byte_time
        else:
            free[fd] = max(free[fd], now)
    waits = [fd for fd in (a, b) if len(queues[other[fd]]) < 4096]
    r, _, _ = select.select(waits, [], [], 0.001)
    for fd in r:
        try:
            data = os.read(fd, 4096)
        except OSError:
            sys.exit(0)
        queues[other[fd]] += data
PY
    : >"$work/relay.out" # there before the relay writes it, so reading it never fails
    python3 "$relay" >"$work/relay.out" &
    local relay_pid=$!
    local left="" right=""
    for _ in $(seq 500); do # python may take a while to start on a busy machine
        read -r left right <"$work/relay.out" || true
        [ -n "$right" ] && break
        sleep 0.02
    done
    mkdir -p "$work/rz" && rm -f "$work/rz/"*
    local t0 t1
    # lrzsz's figures are only for reference: a run that takes past five minutes (YMODEM on this
    # relay sometimes retries sector after sector) is stopped and gives no figure.
    (cd "$work/rz" && timeout 310 rz "${rz_opt[@]}" -q <"$right" >"$right") &
    local rz_pid=$!
    t0=$(now)
    local ok=1
    timeout 300 sz "${sz_opt[@]}" -q "$image" <"$left" >"$left" || ok=0
    wait "$rz_pid" || ok=0
    t1=$(now)
    cmp -s "$image" "$work/rz/$(basename "$image")" || ok=0
    kill "$relay_pid" 2>/dev/null || true
    wait "$relay_pid" 2>/dev/null || true
    if [ "$ok" != 1 ]; then
        echo "$1: lrzsz did not deliver the image, no figure" >&2
        return 0
    fi
    awk -v d="$1" -v s="$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" -v bytes="$image_bytes" \
        'BEGIN { printf "%-8s paced 115200: %7.2f s  efficiency %5.1f%%\n", d, s, 100 * bytes / (s * 11520) }'
}

echo "velmor2 transfer efficiency, $(nproc) CPUs, load $(cut -d' ' -f1 /proc/loadavg)"
run_transfer receive unpaced
run_transfer send unpaced
if [ "${QUICK:-0}" != 1 ]; then
    run_transfer receive paced
    run_transfer send paced
fi
if [ "${LRZSZ:-0}" = 1 ] && command -v sz >/dev/null; then
    run_lrzsz zmodem
    # lrzsz's own YMODEM block size (128 bytes): its rz refuses the 1024-byte blocks of
    # `sz --1k` on this line ("Got 0376 sector header") and the transfer is cancelled.
    run_lrzsz ymodem --ymodem --ymodem
fi
