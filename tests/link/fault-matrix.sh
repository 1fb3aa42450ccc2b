#!/usr/bin/env bash
# Transfers in both directions between velmor2-cli and stb-sim with every fault the simulated box
# offers, at the header, the first, a middle and the last packet. Each transfer must end either
# with a byte-identical image or with the failure expected for that fault, leave the existing
# output file (receive) and the sent file (send) untouched when it fails, and never outlast the
# retry limit. Prints one row per transfer: fault, position, direction, expected end, observed end.
#
#   tests/link/fault-matrix.sh [BUILD_DIR]     the whole matrix (about half a minute)
#   QUICK=1 tests/link/fault-matrix.sh         one row of each kind (what the test suite runs)
# Exit 0 when every row ends as expected.
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-${VELMOR2_BUILD:-build}}"
bin="$build/bin"
[ -n "${VELMOR2_BIN:-}" ] && bin="$VELMOR2_BIN"
quick="${QUICK:-0}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The editor's side waits 5 ms for a byte and gives up after 100 silent waits in a row (half a
# second, room for a loaded machine); a packet that goes silent is given up after 200 ms, and the
# box waits longer than all that for the editor.
cli_opts=(--retry-limit 100 --poll-ms 5)
hang_limit=40 # seconds: far past the retry limit
# A fault that repeats for ever (the same packet damaged every time, a TERMINATE_ACK in its place)
# must end about as soon as a silent line does: a packet's 200 ms of silence and the retry limit's
# silent waits, 0.7 s here; 4 s leaves room for a loaded machine (reading a silent packet a poll a
# position took 5 s alone).
bounded_limit=4

# A small image for receiving: the demo's header with its size and checksum set for 9700 bytes,
# ten packets (0..9), then bytes of a fixed pattern.
rx_image="$work/small.ird"
python3 - "$rx_image" samples/demo.ird <<'PY'
import struct, sys
out, demo = sys.argv[1], sys.argv[2]
head = bytearray(open(demo, 'rb').read(64))
size = 9700
struct.pack_into('<I', head, 28, size)
struct.pack_into('<I', head, 60, sum(head[:60]) & 0xFFFFFFFF)
body = bytes((i * 7 + (i >> 8)) & 0xFF for i in range(size))
open(out, 'wb').write(bytes(head) + body)
PY
tx_image=samples/demo.ird # a real database: the editor opens what it sends

# Byte positions the box writes as sender, counted from its CONNECT_RE_ACK (byte 0): the header
# is bytes 1..64, HEADER_RCV_ACK 65, then packet k is 1024 bytes from 66 + k * 1025.
pkt() { echo $((66 + $1 * 1025 + 500)); }
# As receiver it writes CONNECT_ACK, HEADER_REQ and HEADER_ACK (bytes 0..2), then DATA_REQ and
# DATA_ACK for each packet.
datareq() { echo $((3 + 2 * $1)); }

# direction | position | expected | stb-sim fault arguments | quick | bounded (ends within
# $bounded_limit s)
# The sender's side knows no TERMINATE_ACK (only the editor sends one): from the box it is a
# stray byte, and the send ends at the retry limit. In place of a DATA_REQ it leaves the box
# waiting for a packet that does not come and refusing it; a box that gives up on that sooner
# than the editor's retry limit (--timeout 0.2 here, as a real box's 10 s against the editor's 50)
# repeats the round for ever unless the rounds count. A DATA_REQ lost once is the same round
# once: the packet the box asked for goes next, not the one before it. The box that gives up on
# its DATA_RCV_ACK and leaves the line makes a lost line, named with what the box said before.
rows=(
    "receive|header|image|--bad-magic 1|q"
    "receive|header|fail:-|--bad-magic 20|"
    "receive|header|fail:-|--bad-checksum|q"
    "receive|header|fail:-|--unknown-model|"
    "receive|header|fail:-|--claim-size 917505|"
    "receive|header|fail:IRD No response: Retry download.|--silent-at header|"
    "receive|header|fail:Download Fail.|--terminate-ack-at header-rcv-ack|q"
    "receive|first packet|image|--corrupt-packet 0|q"
    "receive|first packet|image|--corrupt-byte $(pkt 0)|"
    "receive|first packet|image|--drop-byte $(pkt 0)|"
    "receive|first packet|image|--drop-packet 0|"
    "receive|first packet|fail:IRD No response: Retry download.|--silent-at data:0|"
    "receive|middle packet|image|--corrupt-packet 5|"
    "receive|middle packet|image|--corrupt-byte $(pkt 5)|"
    "receive|middle packet|image|--drop-byte $(pkt 5)|q"
    "receive|middle packet|image|--drop-packet 5|"
    "receive|middle packet|fail:IRD No response: Retry download.|--silent-at data:5|q"
    "receive|middle packet|fail:Download Fail.|--terminate-ack-at data-rcv-ack:5|"
    "receive|middle packet|fail:Download Fail.|--corrupt-packet-always 5|q|b"
    "receive|middle packet|fail:Download Fail.|--terminate-ack-at data:5|q|b"
    "receive|last packet|image|--corrupt-packet 9|"
    "receive|last packet|image|--corrupt-byte $(pkt 9)|"
    "receive|last packet|image|--drop-byte $(pkt 9)|"
    "receive|last packet|image|--drop-packet 9|"
    "receive|last packet|fail:IRD No response: Retry download.|--silent-at data:9|"
    "receive|end|fail:IRD No response: Retry download.|--silent-at terminate-ack|"
    "receive|every control byte|image|--noise 3|q"
    "send|header|image|--header-nack 2|q"
    "send|header|image|--drop-byte 0|"
    "send|header|image|--corrupt-byte 0|"
    "send|header|fail:IRD No response: Retry download.|--silent-at header-req|"
    "send|header|fail:IRD No response: Retry download.|--silent-at header-ack|"
    "send|header|fail:IRD No response: Retry download.|--terminate-ack-at header-ack|"
    "send|header|fail:Download Fail.|--header-nack 20|q|b"
    "send|first packet|image|--nack-packet 0|"
    "send|first packet|fail:IRD No response: Retry download.|--silent-at data-ack:0|"
    "send|first packet|fail:IRD No response: Retry download.|--corrupt-byte 3|"
    "send|middle packet|image|--nack-packet 449|q"
    "send|middle packet|fail:IRD No response: Retry download.|--silent-at data-ack:449|q"
    "send|middle packet|fail:IRD No response: Retry download.|--terminate-ack-at data-ack:449|"
    "send|middle packet|fail:Download Fail.|--corrupt-packet-always 449|q|b"
    "send|first packet|fail:IRD No response: Retry download.|--terminate-ack-at data-req:0 --timeout 0.2|q|b"
    "send|middle packet|fail:IRD No response: Retry download.|--terminate-ack-at data-req:5 --timeout 0.2||b"
    "send|last packet|fail:IRD No response: Retry download.|--terminate-ack-at data-req:898 --timeout 0.2||b"
    "send|middle packet|image|--drop-byte $(datareq 5) --timeout 0.2|q"
    "send|middle packet|fail:Download Fail.|--terminate-ack-at data-ack:449 --timeout 0.2||b"
    "send|last packet|image|--nack-packet 898|"
    "send|last packet|fail:IRD No response: Retry download.|--silent-at data-ack:898|"
    "send|end|fail:Download Fail.|--fail-terminate|q"
    "send|end|fail:IRD No response: Retry download.|--silent-at terminate-req|"
    "send|every control byte|image|--noise 2|"
)

box_timeout=15
source tools/stbsim/start-box.sh

# The end the editor's side reports: "image" (identical), "fail:<message>" ("-" when the end shows
# no message), or what went wrong.
observe() { # direction rc
    local err="$work/cli.err" msg="-"
    grep -q "IRD No response: Retry download." "$err" && msg="IRD No response: Retry download."
    grep -q "Download Fail." "$err" && msg="Download Fail."
    if [ "$2" = 124 ]; then echo "HANG"; return; fi
    if [ "$1" = receive ]; then
        if [ "$2" = 0 ]; then
            cmp -s "$rx_image" "$work/out.ird" && echo image || echo "DIFFERENT IMAGE"
            return
        fi
        cmp -s "$work/out.ird" "$work/sentinel" || { echo "OUTPUT CHANGED ($msg)"; return; }
    else
        cmp -s "$tx_image" "$work/sent-copy.ird" || { echo "SENT FILE CHANGED"; return; }
        if [ "$2" = 0 ]; then
            cmp -s <(tail -c +65 "$tx_image") <(tail -c +65 "$work/box.ird" 2>/dev/null) &&
                echo image || echo "DIFFERENT IMAGE"
            return
        fi
    fi
    [ "$2" = 1 ] && echo "fail:$msg" || echo "exit $2 ($msg)"
}

printf '%-36s %-19s %-8s %-36s %s\n' fault position direction "expected end" "observed end"
failed=0
total=0
t_start=$(date +%s)
for row in "${rows[@]}"; do
    IFS='|' read -r direction position expected fault mark bounded <<<"$row"
    [ "$quick" = 1 ] && [ "$mark" != q ] && continue
    read -r -a fault_args <<<"$fault"
    printf 'the old file\n' >"$work/sentinel"
    cp "$work/sentinel" "$work/out.ird"
    rm -f "$work/box.ird"
    cp "$tx_image" "$work/sent-copy.ird"
    t0=$(date +%s.%N)
    if [ "$direction" = receive ]; then
        start_box --send "$rx_image" "${fault_args[@]}"
        timeout "$hang_limit" "$bin/velmor2-cli" receive --port "$dev" "${cli_opts[@]}" "$work/out.ird" \
            >/dev/null 2>"$work/cli.err"
    else
        start_box --receive "$work/box.ird" "${fault_args[@]}"
        timeout "$hang_limit" "$bin/velmor2-cli" send --port "$dev" "${cli_opts[@]}" "$tx_image" \
            >/dev/null 2>"$work/cli.err"
    fi
    rc=$?
    # After a good end the box writes what it received and exits; after a failed one it may
    # still wait for the editor.
    if [ "$rc" = 0 ]; then
        for _ in $(seq 250); do kill -0 "$box_pid" 2>/dev/null || break; sleep 0.02; done
    fi
    kill "$box_pid" 2>/dev/null
    wait "$box_pid" 2>/dev/null
    observed="$(observe "$direction" "$rc")"
    seconds=$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
    verdict=""
    if [ "$observed" != "$expected" ]; then
        verdict="  <-- MISMATCH"
        failed=$((failed + 1))
    elif [ "$bounded" = b ] && awk -v s="$seconds" -v l="$bounded_limit" 'BEGIN { exit !(s > l) }'; then
        verdict="  <-- LONGER THAN ${bounded_limit}s"
        failed=$((failed + 1))
    fi
    total=$((total + 1))
    printf '%-36s %-19s %-8s %-36s %s (%ss)%s\n' "$fault" "$position" "$direction" "$expected" "$observed" \
        "$seconds" "$verdict"
done
echo "fault matrix: $((total - failed)) of $total rows as expected in $(($(date +%s) - t_start)) s"
[ "$failed" = 0 ]
