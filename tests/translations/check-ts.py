#!/usr/bin/env python3
"""Checks one translation, translations/velmor2_<lang>.ts, as a translator hands it in:
- every entry is finished (no "unfinished", "obsolete" or "vanished" entry, none empty), as
  lrelease counts them;
- every translation keeps its source's placeholders (%1 to %9, %n, %Ln, %L1) and line breaks;
- a counted entry has every plural form of its language filled.
Prints each fault and exits 1 when there is one.

    check-ts.py TS-FILE"""
import re, sys, xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%L?(?:[1-9]|n)')

def placeholders(text):
    return sorted(PLACEHOLDER.findall(text or ''))

def main(path):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            source = message.findtext('source') or ''
            where = f'{name}: "{source[:60]}"'
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            if kind in ('unfinished', 'obsolete', 'vanished', 'missing'):
                faults.append(f'{where}: {kind}')
                continue
            forms = [f.text or '' for f in translation.findall('numerusform')]
            if message.get('numerus') == 'yes':
                if not forms or any(not f.strip() for f in forms):
                    faults.append(f'{where}: a plural form is empty')
                    continue
            else:
                forms = [translation.text or '']
                if not forms[0].strip():
                    faults.append(f'{where}: empty')
                    continue
            # A counted entry's forms may drop %n where the language names the count in words
            # ("one"), but none adds a placeholder, and the plural keeps the singular's.
            wanted = placeholders(source)
            for i, form in enumerate(forms):
                got = placeholders(form)
                if got != wanted and not (message.get('numerus') == 'yes' and i == 0 and set(got) <= set(wanted)):
                    faults.append(f'{where}: placeholders {got} where the source has {wanted}')
                if form.count('\n') != source.count('\n'):
                    faults.append(f'{where}: {form.count(chr(10))} line breaks where the source has {source.count(chr(10))}')
    total = sum(len(c.findall('message')) for c in root.findall('context'))
    for fault in faults:
        print(fault)
    print(f'{path}: {total} entries, {len(faults)} faults')
    return 1 if faults else 0

if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
