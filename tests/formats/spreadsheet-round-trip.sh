#!/usr/bin/env bash
# A list through real spreadsheets and back: names that a spreadsheet would run as a formula or
# read as a number, a date or a time, and group names holding the favourites' separator, exported
# by velmor2-cli, opened and saved again as CSV by LibreOffice (headless, with its default import
# options and with "quoted field as text") and by gnumeric (ssconvert), and imported again. Each
# import must save, byte for byte, the database that was exported, and warn of nothing.
#   tests/formats/spreadsheet-round-trip.sh BIN_DIR
set -uo pipefail
bin="$(cd "$1" && pwd)"
cli="$bin/velmor2-cli"
src="$(cd "$(dirname "$0")/../.." && pwd)"
for tool in soffice ssconvert python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "spreadsheet-round-trip: $tool is not installed (tools/ensure-deps.sh installs it)" >&2
        exit 1
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The demo with hostile names, made through dump and build.
"$cli" dump "$src/samples/demo.ird" >demo.json || exit 1
python3 - <<'EOF' || exit 1
import json
d = json.load(open("demo.json"))
names = ["=1+1", "0123", "1/2", "1E5", "50%", "+49 TV", "-Sport-", "@home", "'quoted",
         "=HYPERLINK(1)", "12:30", "3-4", "TRUE"]
for i, name in enumerate(names):
    d["services"][i]["nameText"] = name
d["groups"][3]["nameText"] = "0042"
d["groups"][4]["nameText"] = "A;B"
json.dump(d, open("hostile.json", "w"))
EOF
"$cli" build hostile.json hostile.ird || exit 1

status=0
lists=(all tv radio group:3 group:4)
for list in "${lists[@]}"; do
    "$cli" export-csv hostile.ird "${list/:/}.csv" --list "$list" || exit 1
done
csvs=(*.csv)

# Every file saved again by each spreadsheet, into a folder of its own.
export HOME="$work/home"
mkdir -p "$HOME" lo-default lo-text gnumeric
lo() {
    timeout 300 soffice -env:UserInstallation="file://$work/lo-profile" --headless --infilter="$1" \
        --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1" --outdir "$2" "${csvs[@]}" >/dev/null 2>&1
}
# Comma, double quote, UTF-8, from line 1; then (second form) quoted fields as text, no special numbers.
lo "CSV:44,34,76,1" lo-default
lo "CSV:44,34,76,1,,0,true,false" lo-text
for f in "${csvs[@]}"; do
    ssconvert "$f" "gnumeric/$f" >/dev/null 2>&1
done

for program in lo-default lo-text gnumeric; do
    for f in "${csvs[@]}"; do
        if [ ! -s "$program/$f" ]; then
            echo "spreadsheet-round-trip: $program wrote no $f" >&2
            status=1
            continue
        fi
        if ! "$cli" import-csv hostile.ird "$program/$f" back.ird >out.txt 2>err.txt; then
            echo "spreadsheet-round-trip: $program/$f does not import:" >&2
            cat err.txt >&2
            status=1
        elif ! cmp -s back.ird hostile.ird || [ -s err.txt ]; then
            echo "spreadsheet-round-trip: $program/$f does not give the database back:" >&2
            cat out.txt err.txt >&2
            status=1
        fi
    done
done
[ "$status" = 0 ] && echo "spreadsheet-round-trip: ${#csvs[@]} lists through LibreOffice (2 ways) and gnumeric, all exact"
exit "$status"
