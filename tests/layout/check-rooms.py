#!/usr/bin/env python3
"""The rooms of the tree keep their rules:
- the folders' includes point one way (a folder includes only itself and the folders it is
  allowed to use), and no file of database/ or pages/ is part of an include cycle;
- only database/formats/ includes the parsers' headers (csv.h, simdjson, nlohmann);
- only database/io/ calls the functions that touch the disk.
Prints every breach and exits 1 when there is one."""
import os, re, sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
root = os.path.abspath(root)

# What each folder may include besides itself (the libraries below it).
ALLOWED = {
    'database/model': {'database/edit'},
    'database/edit': {'database/model'},
    'database/io': {'database/model', 'database/edit'},
    'database/compare': {'database/model', 'database/edit'},
    'database/formats': {'database/model', 'database/edit', 'database/compare', 'database/io'},
    'link': {'database/model', 'database/edit', 'database/io'},
    'framework': {'database/model', 'database/edit'},
    'pages': {'framework', 'database/model', 'database/edit', 'database/compare'},
}
PARSERS = re.compile(r'#include\s*[<"](csv\.h|simdjson[^>"]*|nlohmann/[^>"]*)[>"]')
DISK = re.compile(r'(?<![\w.>])(::)?(open|openat|rename|renameat2?|fsync|fdatasync|unlink|mkdir|fopen|link|symlink)\s*\(')
INCLUDE = re.compile(r'#include\s*"([^"]+)"')

def folder_of(path):
    for f in sorted(ALLOWED, key=len, reverse=True):
        if path.startswith(f + '/'):
            return f
    return None

def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'"(\\.|[^"\\\n])*"', '""', text)

sources = []
for top in ('database', 'link', 'framework', 'pages'):
    for dirpath, _, names in os.walk(os.path.join(root, top)):
        for n in names:
            if n.endswith(('.h', '.cpp')):
                sources.append(os.path.relpath(os.path.join(dirpath, n), root))

breaches = []
graph = {}
for path in sorted(sources):
    text = open(os.path.join(root, path), encoding='utf-8', errors='replace').read()
    includes = INCLUDE.findall(text)
    graph[path] = [i for i in includes if os.path.exists(os.path.join(root, i))]
    own = folder_of(path)
    for inc in includes:
        target = folder_of(inc)
        top = inc.split('/')[0]
        if own and top in ('database', 'link', 'framework', 'pages', 'app', 'tools') and target != own and target not in ALLOWED[own]:
            breaches.append(f'{path}: includes {inc}, which {own}/ may not use')
    if PARSERS.search(text) and not path.startswith('database/formats/'):
        breaches.append(f'{path}: includes a parser, which only database/formats/ may')
    if path.startswith('database/') and not path.startswith('database/io/'):
        for m in DISK.finditer(strip_comments(text)):
            breaches.append(f'{path}: calls {m.group(2)}(), which only database/io/ may')

# Include cycles among database/ and pages/, found by a depth-first walk.
state = {}
def walk(node, stack):
    state[node] = 1
    stack.append(node)
    for nxt in graph.get(node, []):
        if state.get(nxt) == 1:
            cycle = stack[stack.index(nxt):] + [nxt]
            if any(c.startswith(('database/', 'pages/')) for c in cycle):
                breaches.append('include cycle: ' + ' -> '.join(cycle))
        elif nxt not in state:
            walk(nxt, stack)
    stack.pop()
    state[node] = 2
for node in graph:
    if node not in state:
        walk(node, [])

for b in breaches:
    print(b)
print(f'{len(sources)} files checked, {len(breaches)} breaches')
sys.exit(1 if breaches else 0)
