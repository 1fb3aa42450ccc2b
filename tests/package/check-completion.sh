#!/usr/bin/env bash
# Checks the bash completion of velmor2-cli against the program itself: it offers every command
# the program lists, for each command exactly the options its --help shows, and the models that
# convert takes.
#   tests/package/check-completion.sh SOURCE_DIR BIN_DIR
set -uo pipefail
src="$1"
cli="$2/velmor2-cli"

if [ ! -r /usr/share/bash-completion/bash_completion ]; then
    echo "check-completion: bash-completion is not installed (tools/ensure-deps.sh installs it)" >&2
    exit 1
fi
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1091
source "$src/tools/cli/velmor2-cli.bash-completion"

# The words completion offers for the command line "$1" (the cursor at its end), sorted, one a line.
offered() {
    local line="$1"
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$line"
    COMP_POINT=${#line}
    COMPREPLY=()
    _velmor2_cli velmor2-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort -u
}

status=0
expect() {
    local what="$1" want="$2" got="$3"
    if [ "$want" != "$got" ]; then
        echo "check-completion: $what" >&2
        diff <(echo "$want") <(echo "$got") >&2
        status=1
    fi
}

commands=$("$cli" --help | sed -n 's/^  velmor2-cli \([a-z][a-z-]*\) .*/\1/p' | sort -u)
[ -n "$commands" ] || { echo "check-completion: velmor2-cli --help lists no command" >&2; exit 1; }
expect "the commands (velmor2-cli --help, then what completion offers)" \
    "$(printf '%s\n' $commands --help --version | sort -u)" "$(offered "velmor2-cli ")"

for command in $commands; do
    shown=$("$cli" "$command" --help | grep -oE '(^|[ ,])--[a-z][a-z-]*' | grep -oE -- '--[a-z-]+' | sort -u)
    expect "the options of $command (its --help, then what completion offers)" \
        "$shown" "$(offered "velmor2-cli $command --")"
done

# convert --model: the models the program names when it refuses one.
models=$("$cli" convert "$src/samples/demo.ird" /nonexistent/out.ird --model 1 2>&1 |
    sed -n 's/.*give one of //p' | tr -d ',' | tr ' ' '\n' | sort -u)
expect "the models of convert --model" "$models" "$(offered "velmor2-cli convert --model ")"
expect "the rates of --baud" "$(printf '%s\n' 9600 19200 38400 57600 115200 | sort -u)" \
    "$(offered "velmor2-cli send --baud ")"

# --port: lines and ptys only; /dev/pts/ptmx, where new ptys come from, is no line.
ports=$(offered "velmor2-cli send --port /dev/")
[ -n "$ports" ] || { echo "check-completion: --port offers no line under /dev" >&2; status=1; }
for port in $ports; do
    # A pty of another program may close between the offer and this look.
    [[ $port == /dev/pts/[0-9]* ]] && [ ! -e "$port" ] && continue
    if [[ $port == /dev/pts/ptmx ]] || [ ! -c "$port" ]; then
        echo "check-completion: --port offers $port, which is no serial line or pty" >&2
        status=1
    fi
done

[ $status = 0 ] && echo "check-completion: the completion matches velmor2-cli"
exit $status
