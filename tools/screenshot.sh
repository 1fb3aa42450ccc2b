#!/usr/bin/env bash
# Starts the editor under Xvfb on the demo database (or FILE) and writes a PNG of its window.
#   tools/screenshot.sh [OUT.png] [FILE.ird]      defaults: docs/screenshot-1x.png samples/demo.ird
#   QT_SCALE_FACTOR=2 tools/screenshot.sh docs/screenshot-2x.png
#   DETAILS=1 tools/screenshot.sh docs/details-view.png     "Group/Channel" in the details view
# The virtual screen is 1920x1080 times the scale factor; the editor starts with settings of its
# own, so its window has the size a first start gives it (with DETAILS=1, 1280x800 and the
# details view of "Group/Channel"). Needs a build (build/bin/velmor2), xvfb-run, xwininfo
# (x11-utils), ImageMagick's import and, for DETAILS=1, xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
self="$PWD/tools/screenshot.sh"
out="${1:-docs/screenshot-1x.png}"
file="${2:-samples/demo.ird}"
bin="$PWD/build/bin/velmor2"
[ -x "$bin" ] || { echo "screenshot: build first (cmake --build build)" >&2; exit 2; }
mkdir -p "$(dirname "$out")"

# Inside the virtual display (the script calls itself there): start the editor, wait for its
# window, grab it, end the editor.
capture() {
    local bin="$1" file="$2" out="$3" id="" tries=0 config
    config="$(mktemp -d)"
    if [ "${DETAILS:-}" = 1 ]; then
        # Settings as a user leaves them who works on "Group/Channel" in the details view.
        mkdir -p "$config/Local AppWizard-Generated Applications"
        printf '[Window]\nPage=1\n\n[View]\nDetails=true\n' >"$config/Local AppWizard-Generated Applications/Velmor2.ini"
    fi
    XDG_CONFIG_HOME="$config" XDG_STATE_HOME="$config/state" XDG_DATA_HOME="$config/data" "$bin" "$file" &
    local pid=$!
    while [ -z "$id" ] && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
        id=$(xwininfo -root -tree 2>/dev/null | awk '/Velmor2Orvane"/ {print $1; exit}')
    done
    if [ -z "$id" ]; then
        kill "$pid" 2>/dev/null || true
        rm -rf "$config"
        echo "screenshot: the editor's window did not appear" >&2
        return 1
    fi
    # The tables take the room a larger window gives them (xdotool; no window manager here).
    [ "${DETAILS:-}" = 1 ] && xdotool windowsize "$id" 1280 800 && sleep 0.5
    sleep 1 # let it paint
    import -window "$id" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$config"
}
if [ "${VELMOR2_IN_XVFB:-}" = 1 ]; then
    capture "$bin" "$file" "$out"
    exit
fi
screen="$(awk -v f="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%dx%d", 1920 * f, 1080 * f }')"
VELMOR2_IN_XVFB=1 xvfb-run -a -s "-screen 0 ${screen}x24" "$self" "$out" "$file"
echo "screenshot: $out"
