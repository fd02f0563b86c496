#!/usr/bin/env python3
"""Checks the layout table of docs/DEVELOPERS.md against the tree.

Every folder of the engine's modules that holds C or C++ files must have a
row in the table of the "Layout" section (its first cell the folder in
backticks), and every row must name a folder that still holds code. One line
per offence; exits 1 when it found one.

Usage: scripts/check-layout-table.py [repository root]   (default: this checkout)
"""
import os
import re
import sys

from source_tree import ENGINE_FOLDERS, REPOSITORY, is_source, walk

DOCUMENT = 'docs/DEVELOPERS.md'
ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|')


def code_folders(root):
    """Root-relative folders of the engine modules that hold source files."""
    found = set()
    for module in ENGINE_FOLDERS:
        for folder, files in walk(os.path.join(root, module)):
            if any(is_source(name) for name in files):
                found.add(os.path.relpath(folder, root).replace(os.sep, '/'))
    return found


def table_rows(text):
    """(line number, folder) of each row of the Layout section's table."""
    rows = []
    in_layout = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith('## '):
            in_layout = line.strip() == '## Layout'
            continue
        match = ROW.match(line) if in_layout else None
        if match:
            rows.append((number, match.group(1).rstrip('/')))
    return rows


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else REPOSITORY
    path = os.path.join(root, DOCUMENT)
    try:
        with open(path, encoding='utf-8') as document:
            rows = table_rows(document.read())
    except OSError as error:
        print(f'{DOCUMENT}: cannot be read ({error.strerror})')
        return 1
    folders = code_folders(root)
    listed = {}
    offences = []
    for number, folder in rows:
        if folder in listed:
            offences.append(f'{DOCUMENT}:{number}: `{folder}` has a row already (line {listed[folder]})')
        listed.setdefault(folder, number)
        if folder not in folders:
            offences.append(f'{DOCUMENT}:{number}: `{folder}` holds no engine code; remove its row')
    for folder in sorted(folders - listed.keys()):
        offences.append(f'{folder}: holds engine code but has no row in the layout table of {DOCUMENT}')
    for offence in offences:
        print(offence)
    return 1 if offences else 0


if __name__ == '__main__':
    sys.exit(main())
