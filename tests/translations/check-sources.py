#!/usr/bin/env python3
"""Checks that lupdate finds every text the code passes to the translation hooks: each call of
Translate, TranslateCount and TranslateLater in the program's sources names its context and its
text as literals, counts without a cast (lupdate misreads `static_cast<int>(...)` in an argument
and leaves the whole call out), and its text is in the translation given. A text lupdate cannot
read would show in English in every language. Prints each fault and exits 1 when there is one.

    check-sources.py SOURCE_DIR TS_FILE"""
import os, re, sys, xml.etree.ElementTree as ET

FOLDERS = ('app', 'pages', 'framework', 'print', 'database', 'link')
CALL = re.compile(r'\b(Translate|TranslateCount|TranslateLater)\s*\(')
LITERAL = re.compile(r'^(?:"(?:[^"\\]|\\.)*"\s*)+$')


def arguments(text, start):
    """The top-level arguments of the call whose '(' ends just before `start`, and where it ends."""
    depth, args, current, i, quoted = 1, [], '', start, False
    while i < len(text) and depth:
        c = text[i]
        if quoted:
            current += c
            if c == '\\':
                current += text[i + 1]
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
            current += c
        elif c in '([{':
            depth += 1
            current += c
        elif c in ')]}':
            depth -= 1
            if depth:
                current += c
        elif c == ',' and depth == 1:
            args.append(current.strip())
            current = ''
        else:
            current += c
        i += 1
    args.append(current.strip())
    return args, i


def literal(arg):
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', arg)
    return bytes(''.join(parts), 'utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')


def main(source_dir, ts_path):
    known = set()
    for context in ET.parse(ts_path).getroot().findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            known.add((name, message.findtext('source') or ''))
    faults, calls = [], 0
    for folder in FOLDERS:
        for root, _, files in os.walk(os.path.join(source_dir, folder)):
            for file in sorted(files):
                if not file.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(root, file)
                text = open(path, encoding='utf-8').read()
                for match in CALL.finditer(text):
                    args, _ = arguments(text, match.end())
                    where = f'{os.path.relpath(path, source_dir)}:{text.count(chr(10), 0, match.start()) + 1}'
                    if not args or args[0].startswith(('const ', 'char')) or args[0] == '':
                        continue  # the hook's own declaration or definition
                    if len(args) < 2 or not LITERAL.match(args[1]):
                        continue  # a text of a table, given to TranslateLater where it is written
                    calls += 1
                    if not LITERAL.match(args[0]):
                        faults.append(f'{where}: {match.group(1)} names its context as {args[0]}, '
                                      'which lupdate cannot read: write the context itself')
                        continue
                    if any('<' in a for a in args[2:]):
                        faults.append(f'{where}: {match.group(1)} has a cast among its arguments, '
                                      'which makes lupdate pass the call by')
                        continue
                    key = (literal(args[0]), literal(args[1]))
                    if key not in known:
                        faults.append(f'{where}: "{key[1]}" ({key[0]}) is not in {os.path.basename(ts_path)}')
    for fault in faults:
        print(fault)
    print(f'{calls} calls of the translation hooks, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
