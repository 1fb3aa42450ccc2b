#!/usr/bin/env bash
# Under a real X server and window manager, where stacking and focus are the window manager's:
# the message a transfer raises (here "<port> Open Error!" for a line that does not exist) opens
# over the Send and the Receive dialog as the active window, and the transfer has ended, so no
# second message follows. The offscreen tests cannot see this: there every window shown is active.
#
#   tests/transfer/message-on-top.sh [BUILD_DIR]     exit 0 when both dialogs pass, 77 when the
#                                                    X tools are missing
set -uo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
source tests/support/start-desktop.sh
desktop_test Xvfb openbox xdotool xprop
start_desktop 1280x1024

# The editor on the demo database with its own settings folder, the line a device that is not there.
demo="$PWD/samples/demo.ird"
editor="$(cd "$build/bin" && pwd)/velmor2"
(cd "$work" && XDG_CONFIG_HOME="$work" exec "$editor" --port /dev/velmor2-no-such-line "$demo") \
    >"$work/app.log" 2>&1 &
pids+=($!)
main="$(timeout 15 xdotool search --sync --onlyvisible --name 'demo\.ird')" || fail "the editor did not show its window"
main="${main%%$'\n'*}"

boxes() { xdotool search --onlyvisible --name '^Velmor2$' 2>/dev/null; }
# The first window whose name matches $1, waiting up to 10 s. xdotool dies of an X error when a
# window closes while it walks the tree (the reminder closing as the dialog opens), so poll.
await() { # name-pattern
    local found
    for _ in $(seq 200); do
        found="$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" && [ -n "$found" ] && { echo "${found%%$'\n'*}"; return 0; }
        sleep 0.05
    done
    return 1
}

# Opens menu "Send/Receive" (the fourth), item $2 (1 Send, 2 Receive), and checks the message over dialog $1.
check() { # dialog-title item
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key alt
    sleep 0.3
    local keys=(Right Right Right Down)
    [ "$2" = 2 ] && keys+=(Down)
    xdotool key "${keys[@]}" Return
    # The first Send of a run reminds that the box's list is replaced: send without receiving.
    if [ "$1" = "Send To STB" ]; then
        await '^Velmor2$' >/dev/null || fail "Send: no reminder"
        sleep 0.3
        xdotool key alt+s
    fi
    local dialog box active top
    dialog="$(await "^$1 [(]")" || fail "$1: the dialog did not open"
    for _ in $(seq 100); do box="$(boxes)"; [ -n "$box" ] && break; sleep 0.05; done
    [ -n "$box" ] || fail "$1: no message"
    # Long enough for a transfer still retrying on the closed line to end with a second message.
    sleep 4
    [ "$(boxes | wc -l)" = 1 ] || fail "$1: more than one message (the transfer went on)"
    active="$(xdotool getactivewindow)"
    [ "$active" = "$box" ] || fail "$1: the active window is '$(xdotool getwindowname "$active")', not the message"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$dialog")" || fail "$1: the message does not belong to the dialog"
    top="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //')"
    [ "$((top))" = "$box" ] || fail "$1: the message is not on top of the stack"
    echo "$1: the message is on top and active, the transfer has ended"
    xdotool key Return
    sleep 0.3
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    xdotool key Escape
    for _ in $(seq 100); do xdotool search --onlyvisible --name "^$1 [(]" >/dev/null 2>&1 || break; sleep 0.05; done
}

check "Send To STB" 1
check "Receive From STB" 2
