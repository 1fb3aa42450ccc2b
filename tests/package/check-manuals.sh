#!/usr/bin/env bash
# Checks the manual pages against the programs they describe: each page formats without a warning,
# names every option its program's --help shows, and no option the program does not take.
#   tests/package/check-manuals.sh SOURCE_DIR BIN_DIR
set -uo pipefail
src="$1"
bin="$2"
status=0

# The long options a text names ("--port", "\-\-port" in roff), sorted, one a line. The examples of
# a page may show other programs' options and are left out.
options_in() { sed 's/\\-/-/g' | grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u; }

check_page() {
    local page="$1" want="$2"
    local warnings
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "check-manuals: $(basename "$page") formats with warnings:" >&2
        echo "$warnings" >&2
        status=1
    fi
    local got
    got=$(sed '/^\.SH EXAMPLE/,/^\.SH SEE ALSO/d' "$page" | options_in)
    if [ "$want" != "$got" ]; then
        echo "check-manuals: the options of $(basename "$page") (< the program's --help, > the page):" >&2
        diff <(echo "$want") <(echo "$got") >&2
        status=1
    fi
}

cli="$bin/velmor2-cli"
commands=$("$cli" --help | sed -n 's/^  velmor2-cli \([a-z][a-z-]*\) .*/\1/p')
cli_options=$({
    "$cli" --help
    for c in $commands; do "$cli" "$c" --help; done
} | options_in)
check_page "$src/docs/man/velmor2-cli.1" "$cli_options"
check_page "$src/docs/man/stb-sim.1" "$("$bin/stb-sim" --help | options_in)"
check_page "$src/docs/man/velmor2.1" "$("$bin/velmor2" --help | options_in)"

# Every command has its entry.
for c in $commands; do
    if ! grep -q "^\.BI\? $(sed 's/-/\\\\-/g' <<<"$c")\b" "$src/docs/man/velmor2-cli.1"; then
        echo "check-manuals: velmor2-cli.1 has no entry for $c" >&2
        status=1
    fi
done

[ $status = 0 ] && echo "check-manuals: the manual pages match the programs"
exit $status
