#!/usr/bin/env python3
"""One table of ratios from the outputs bench/run collects in a directory: database.json,
edit.json, compare.json, formats.json and tidy.json (Google Benchmark), transfer.txt (bench/transfer-efficiency.sh),
gui.txt
(gui_load_bench), print.txt (print_bench). Prints Markdown, with the machine it ran on."""
import json, os, re, subprocess, sys

d = sys.argv[1]


def counters(name, key):
    """Benchmark name -> the value of one of its counters."""
    return {b['name'].split('/')[0]: b[key] for b in json.load(open(os.path.join(d, name)))['benchmarks'] if key in b}


def times(name):
    """Benchmark name -> real time in milliseconds."""
    out = {}
    for b in json.load(open(os.path.join(d, name)))['benchmarks']:
        scale = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}[b['time_unit']]
        out[b['name'].split('/')[0]] = b['real_time'] * scale
    return out


db = times('database.json')
ed = times('edit.json')
cmp = times('compare.json')
fm = times('formats.json')
td = times('tidy.json')
transfer = open(os.path.join(d, 'transfer.txt')).read()
gui = open(os.path.join(d, 'gui.txt')).read()
printed = open(os.path.join(d, 'print.txt')).read() if os.path.exists(os.path.join(d, 'print.txt')) else ''

rows = []


def row(what, measured, target, ok):
    rows.append((what, measured, target, 'yes' if ok else ('n/a' if ok is None else 'NO')))


crc, boost, mem = db['BM_Crc32'], db['BM_BoostCrc'], db['BM_Memcpy1MiB']
row('CRC-32/MPEG-2, 1 MiB: Boost.CRC time / ours', f'{boost / crc:.1f}x ({crc * 1e3:.0f} us vs {boost * 1e3:.0f} us)',
    '>= 5x', boost / crc >= 5)
row('CRC-32/MPEG-2, 1 MiB: ours / memcpy', f'{crc / mem:.1f}x (memcpy {mem * 1e3:.0f} us)', 'for reference', None)
opensave, memfull = db['BM_OpenSaveFullImage'], db['BM_MemcpyFullImage']
row('Open + save of a full largest image / one memcpy of it',
    f'{opensave / memfull:.1f}x ({opensave:.2f} ms vs {memfull * 1e3:.0f} us)', '<= 30x', opensave / memfull <= 30)
fast, ref = ed['BM_DeleteSatelliteFullFast'], ed['BM_DeleteSatelliteFullReference']
row('DeleteSatellite cascade at full capacity: reference / ours', f'{ref / fast:.0f}x ({fast:.2f} ms vs {ref:.0f} ms)',
    '>= 100x and < 5 ms', ref / fast >= 100 and fast < 5)
many, single = ed['BM_MoveManyInGroup500Of3900'], ed['BM_MoveInGroup500Times']
row('500 of 3900 TV members to the top: MoveManyInGroup (one pass) / MoveInGroup 500 times',
    f'{many * 1e3:.0f} us vs {single * 1e3:.0f} us ({single / many:.0f}x)', 'O(n): well under 1 ms', many < 1)
held = counters('edit.json', 'history_bytes')
for name, what in [('BM_UndoDeleteSatelliteFull', 'Undo'), ('BM_RedoDeleteSatelliteFull', 'Redo')]:
    t = ed[name]
    row(f'{what} of that cascade', f'{t:.2f} ms, {t / fast:.2f}x the cascade', '< 5 ms and <= 2x', t < 5 and t <= 2 * fast)
cascade = held['BM_UndoDeleteSatelliteFull']
row('History held for that cascade (one step)', f'{cascade / 1e6:.2f} MB', '<= 2 MB', cascade <= 2e6)
updates = held['BM_UpdateServiceHistory10k']
row('History held for 10,000 UpdateService edits, full database',
    f'{updates / 1e6:.2f} MB ({updates / 1e4:.0f} bytes per step)', '<= 4 MB', updates <= 4e6)

opened, diff, eighth, carry = (cmp[k] for k in ('BM_OpenFullFile', 'BM_DiffFullFiles', 'BM_DiffEighthFiles',
                                                 'BM_ApplyOrderFullFiles'))
row('diff of two full-capacity databases (open both, compare, text lines)',
    f'{diff:.1f} ms, {diff / opened:.0f}x one open of the file ({opened:.2f} ms)', '< 50 ms', diff < 50)
row('diff: full capacity / an eighth of it', f'{diff / eighth:.1f}x ({eighth:.2f} ms); linear 8x, quadratic 64x',
    '< 20x', diff / eighth < 20)
row('apply-order of two full-capacity databases (open both, carry over, encode)',
    f'{carry:.1f} ms, {carry / opened:.0f}x one open of the file', '< 100 ms', carry < 100)
opened = fm['BM_OpenFullFile']
for name, what in [('BM_ExportCsvFull', 'export-csv: open + CSV of every service'),
                   ('BM_ImportCsvFull', 'import-csv: open + every row renamed and moved + encode'),
                   ('BM_DumpFull', 'dump: open + JSON text'),
                   ('BM_BuildFull', 'build: JSON text to the image')]:
    t = fm[name]
    row(f'{what}, full-capacity database', f'{t:.1f} ms (one open of the file {opened:.1f} ms)', '< 50 ms', t < 50)

opened = td['BM_OpenFullFile']
for name, what in [('BM_DuplicatesFull', 'duplicates: open + find + text lines'),
                   ('BM_DedupeFull', 'dedupe --likely: open + find + merge + encode'),
                   ('BM_RenameRegexFull', 'rename --regex: open + 3900 names through the expression + encode')]:
    t = td[name]
    row(f'{what}, full-capacity database with duplicates', f'{t:.1f} ms (one open of the file {opened:.2f} ms)',
        '< 20 ms', t < 20)
opened = fm['BM_OpenSatxmlFile']
for name, what, target in [('BM_ImportSatxmlFull', 'import-satxml: open + a 1.5 MB list of 200 satellites and 3,400 '
                            'transponders parsed, matched, applied (--delete-missing) + encode', 50),
                           ('BM_ExportSatxmlFull', 'export-satxml: open + satellites.xml of every satellite', 20)]:
    t = fm[name]
    row(f'{what}, full-capacity database', f'{t:.1f} ms (one open of the file {opened:.1f} ms)', f'< {target} ms',
        t < target)

for direction in ('receive', 'send'):
    # The box's account of the line (stb-sim --line-report), then the command's own time.
    m = re.search(rf'^{direction}\s+on the line:\s+([\d.]+) s\s+efficiency\s+([\d.]+)%', transfer, re.M)
    if m:
        eff = float(m.group(2))
        row(f'Transfer payload efficiency at 115200 baud, {direction}, on the line from the first unit to the last',
            f'{eff:.1f}% ({m.group(1)} s)', '>= 99.0%', eff >= 99.0)
    m = re.search(rf'^{direction}\s+steady:\s+([\d.]+) s\s+efficiency\s+([\d.]+)%\s+\((\d+) turnarounds at the median '
                  rf'(\d+) us; (\d+) over 1 ms took ([\d.]+) s\)', transfer, re.M)
    if m:
        eff = float(m.group(2))
        row(f'Transfer payload efficiency at 115200 baud, {direction}, every turnaround of the editor at the median',
            f'{eff:.1f}% (median {m.group(4)} us; {m.group(5)} of {m.group(3)} over 1 ms took {m.group(6)} s)',
            '>= 99.0%', eff >= 99.0)
    m = re.search(rf'^{direction}\s+paced 115200:\s+([\d.]+) s\s+efficiency\s+([\d.]+)%', transfer, re.M)
    if m:
        row(f'Transfer payload efficiency at 115200 baud, {direction}, the command from start to exit',
            f'{float(m.group(2)):.1f}% ({m.group(1)} s)', 'for reference', None)
for m in re.finditer(r'^(receive|send)\s+unpaced:\s+([\d.]+) s', transfer, re.M):
    s = float(m.group(2))
    row(f'Full image unpaced, {m.group(1)}', f'{s:.2f} s', '< 2 s', s < 2)
for m in re.finditer(r'^(zmodem|ymodem)\s+paced 115200:\s+([\d.]+) s\s+efficiency\s+([\d.]+)%', transfer, re.M):
    row(f'lrzsz {m.group(1).upper()} (sz/rz), same paced line', f'{float(m.group(3)):.1f}% ({m.group(2)} s)',
        'for reference', None)
m = re.search(r'gui_load_ms ([\d.]+) ([\d.]+)', gui)
if m:
    ms = float(m.group(1))
    row('Full-capacity image into the editor window, both pages filled (offscreen)',
        f'{ms:.1f} ms (best {float(m.group(2)):.1f} ms)', '< 150 ms', ms < 150)
else:
    row('Full-capacity image into the editor window (offscreen)', 'not built (VELMOR2_GUI off)', '< 150 ms', None)

m = re.search(r'gui_load_turns_ms ([\d.]+) ([\d.]+)', gui)
if m:
    en, de = float(m.group(1)), float(m.group(2))
    row('The same just after a change of language, English and German by turns',
        f'{de:.1f} ms in German, {en:.1f} ms in English ({de / en:.2f})', 'within 10% of English', de / en <= 1.10)
starts = {lang: (float(med), float(best)) for med, best, lang in re.findall(r'gui_start_ms ([\d.]+) ([\d.]+) (\w+)', gui)}
if 'en' in starts:
    row('The editor started, window shown, in English (offscreen)',
        f"{starts['en'][0]:.1f} ms (best {starts['en'][1]:.1f} ms)", 'for reference', None)
if 'en' in starts and 'de' in starts:
    ratio = starts['de'][0] / starts['en'][0]
    row('The same in German (the two started by turns)', f"{starts['de'][0]:.1f} ms ({ratio:.2f} of English)",
        'within 10% of English', ratio <= 1.10)
m = re.search(r'gui_language_ms ([\d.]+) ([\d.]+)', gui)
if m:
    row('A change of language with a full-capacity database open, every text given again (offscreen)',
        f'{float(m.group(1)):.1f} ms (worst {float(m.group(2)):.1f} ms)', '< 200 ms', float(m.group(2)) < 200)

m = re.search(r'gui_filter_key_ms ([\d.]+) ([\d.]+)', gui)
if m:
    row('One key in the filter field of the 3900-service TV list, filtered and painted (offscreen)',
        f'{float(m.group(1)):.1f} ms (worst {float(m.group(2)):.1f} ms)', '< 16 ms', float(m.group(2)) < 16)
m = re.search(r'gui_move500_ms ([\d.]+) ([\d.]+)', gui)
if m:
    row('500 selected services to the top of the TV list, list shown again (offscreen)',
        f'{float(m.group(1)):.1f} ms (worst {float(m.group(2)):.1f} ms)', '< 20 ms', float(m.group(2)) < 20)

for key, what, limit in [
        ('gui_details_fill_ms', 'Details view of the 3900-service lists, both tables filled and painted (offscreen)', 50),
        ('gui_header_sort_ms', 'A click on the name header of the 3900-row TV table, sorted and painted (offscreen)', 16),
        ('gui_details_filter_ms', 'One key in the filter field over the 3900-row TV table, filtered and painted (offscreen)',
         16),
        ('gui_drop500_ms', '500 rows dropped from the TV table onto the favourite table, one step, shown (offscreen)',
         20)]:
    m = re.search(rf'{key} ([\d.]+) ([\d.]+)', gui)
    if m:
        row(what, f'{float(m.group(1)):.1f} ms (worst {float(m.group(2)):.1f} ms)', f'< {limit} ms',
            float(m.group(2)) < limit)

m = re.search(r'gui_rename_key_ms ([\d.]+) ([\d.]+)', gui)
if m:
    row('One key in Rename Many\'s find field over 3900 services, preview planned and painted (offscreen)',
        f'{float(m.group(1)):.1f} ms (worst {float(m.group(2)):.1f} ms)', '< 16 ms', float(m.group(2)) < 16)
pages = re.search(r'print_pdf_pages (\d+) (\d+)', printed)
for key, what, target, limit in [
        ('print_pdf_ms', 'PDF of all 3,900 services of a full-capacity database, in memory', '< 2000 ms', 2000),
        ('print_pdf_cli_ms', 'velmor2-cli export-pdf of the same, start to exit (open, Qt offscreen, draw, save)',
         '< 2000 ms', 2000),
        ('print_html_ms', 'HTML of all 3,900 services of a full-capacity database', '< 50 ms', 50),
        ('print_preview_ms', 'Print preview of the same list, from the command to its pages shown (offscreen)',
         '< 1000 ms', 1000)]:
    m = re.search(rf'{key} ([\d.]+) ([\d.]+)', printed)
    if m:
        extra = f', {pages.group(1)} pages, {int(pages.group(2)) / 1e3:.0f} KB' if key == 'print_pdf_ms' and pages else ''
        ms = float(m.group(1))
        row(what, f'{ms:.1f} ms (best {float(m.group(2)):.1f} ms{extra})', target, ms < limit)
    else:
        row(what, 'not built (VELMOR2_GUI off)', target, None)

lscpu = subprocess.run(['lscpu'], capture_output=True, text=True).stdout
model = re.search(r'Model name:\s+(.*)', lscpu)
print(f"Machine: {model.group(1) if model else 'unknown CPU'}, {os.cpu_count()} cores; "
      f"load {open('/proc/loadavg').read().split()[0]} at the start of the report")
print()
print('| Measurement | Measured | Target | Met |')
print('|---|---|---|---|')
for r in rows:
    print('| ' + ' | '.join(r) + ' |')
