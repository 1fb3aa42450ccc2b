#!/usr/bin/env bash
# Where a packet's time goes on the paced line: one full-image transfer between velmor2-cli and
# stb-sim (115200 baud, real-time box) with every read and write of both noted (trace.c, preloaded),
# then each step of a packet's round from the traces (steps.py), and the box's own account.
#
#   bench/line-trace/run.sh receive|send [BUILD_DIR]      (default: build; about 80 s)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../.."
direction="$1"
bin="${2:-build}/bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/trace.so" "$here/trace.c" -ldl
mkdir "$work/logs"
export LINE_TRACE_DIR="$work/logs"
source tools/stbsim/start-box.sh
if [ "$direction" = receive ]; then
    box=(--send samples/demo.ird) cli=(receive --port DEV "$work/received.ird")
else
    box=(--receive "$work/sent.ird") cli=(send --port DEV samples/demo.ird)
fi
LD_PRELOAD="$work/trace.so" start_box "${box[@]}" --baud 115200 --realtime --line-report
cli[2]="$dev"
LD_PRELOAD="$work/trace.so" "$bin/velmor2-cli" "${cli[@]}" 2>"$work/cli.err"
wait "$box_pid"
python3 "$here/steps.py" "$direction" "$work"/logs/*.velmor2-cli.log "$work"/logs/*.stb-sim.log
grep '^line:' "$work/box.out"
