#!/usr/bin/env bash
# Starts the editor under Xvfb on the demo database (or FILE) and writes a PNG of its window.
#   tools/screenshot.sh [OUT.png] [FILE.ird]      defaults: docs/screenshot.png samples/demo.ird
# Needs a build (build/bin/velmor2), xvfb-run, xwininfo (x11-utils) and ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
self="$PWD/tools/screenshot.sh"
out="${1:-docs/screenshot.png}"
file="${2:-samples/demo.ird}"
bin="$PWD/build/bin/velmor2"
[ -x "$bin" ] || { echo "screenshot: build first (cmake --build build)" >&2; exit 2; }
mkdir -p "$(dirname "$out")"

# Inside the virtual display (the script calls itself there): start the editor, wait for its
# window, grab it, end the editor.
capture() {
    local bin="$1" file="$2" out="$3" id="" tries=0
    "$bin" "$file" &
    local pid=$!
    while [ -z "$id" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
        id=$(xwininfo -root -tree 2>/dev/null | awk '/Velmor2Orvane"/ {print $1; exit}')
    done
    if [ -z "$id" ]; then
        kill "$pid" 2>/dev/null || true
        echo "screenshot: the editor's window did not appear" >&2
        return 1
    fi
    sleep 1 # let it paint
    import -window "$id" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
if [ "${VELMOR2_IN_XVFB:-}" = 1 ]; then
    capture "$bin" "$file" "$out"
    exit
fi
VELMOR2_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$self" "$out" "$file"
echo "screenshot: $out"
