#!/usr/bin/env python3
"""Reads a web page of lists (velmor2-cli export-html) with Python's html.parser and prints what a
browser would take from it as one JSON document: the title, the heading, and per list its title,
its header cells and the cells of each row, as text. What does not hold for a self-contained,
well-formed page is listed under "problems": an element closed out of order or never, a script,
anything loaded from elsewhere, a missing charset or viewport.
    read-list-html.py PAGE.html"""
import html.parser
import json
import re
import sys

VOID = {'meta', 'br', 'hr', 'img', 'input', 'link', 'col', 'wbr'}


class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.problems = []
        self.page = {'doctype': None, 'lang': None, 'charset': None, 'viewport': False, 'title': '', 'h1': '',
                     'subtitle': '', 'sections': []}
        self.text = None  # the text being gathered, with where it goes
        self.row = None

    def handle_decl(self, decl):
        self.page['doctype'] = decl

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == 'script':
            self.problems.append('a script')
        if tag in ('link', 'img', 'iframe', 'object', 'embed') or 'src' in a or 'href' in a:
            self.problems.append(f'<{tag}> loads from elsewhere')
        if tag == 'html':
            self.page['lang'] = a.get('lang')
        if tag == 'meta' and 'charset' in a:
            self.page['charset'] = a['charset']
        if tag == 'meta' and a.get('name') == 'viewport':
            self.page['viewport'] = 'width=device-width' in a.get('content', '')
        if tag not in VOID:
            self.open.append(tag)
        if tag == 'section':
            self.page['sections'].append({'title': '', 'head': [], 'rows': [], 'empty': None})
        if tag == 'tr':
            self.row = []
        if tag in ('title', 'h1', 'h2', 'th', 'td', 'p'):
            self.text = [tag, '']

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.open or self.open[-1] != tag:
            self.problems.append(f'</{tag}> closes {self.open[-1] if self.open else "nothing"}')
        else:
            self.open.pop()
        where = 'thead' if 'thead' in self.open else 'tbody' if 'tbody' in self.open else None
        if self.text is not None and self.text[0] == tag:
            kind, text = self.text
            self.text = None
            section = self.page['sections'][-1] if self.page['sections'] else None
            if kind in ('title', 'h1'):
                self.page[kind] = text
            elif kind == 'p' and section is None:
                self.page['subtitle'] = text
            elif kind == 'p':
                section['empty'] = text
            elif kind == 'h2':
                section['title'] = text
            else:
                self.row.append(text)
        if tag == 'tr':
            section = self.page['sections'][-1]
            if where == 'thead':
                section['head'] = self.row
            else:
                section['rows'].append(self.row)

    def handle_data(self, data):
        if self.open and self.open[-1] == 'style' and re.search(r'@import|url\(', data):
            self.problems.append('the style sheet loads from elsewhere')
        if self.text is not None:
            self.text[1] += data


raw = open(sys.argv[1], 'rb').read()
reader = Reader()
reader.feed(raw.decode('utf-8'))  # a page that is not UTF-8 fails here
reader.close()
if reader.open:
    reader.problems.append('never closed: ' + ' '.join(reader.open))
if reader.page['doctype'] != 'DOCTYPE html':
    reader.problems.append('no <!DOCTYPE html>')
if (reader.page['charset'] or '').lower() != 'utf-8':
    reader.problems.append('no <meta charset="utf-8">')
if not reader.page['viewport']:
    reader.problems.append('no viewport for a phone')
reader.page['problems'] = reader.problems
json.dump(reader.page, sys.stdout, ensure_ascii=False)
