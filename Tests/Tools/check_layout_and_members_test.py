#!/usr/bin/env python3
"""Runs scripts/check-layout-table.py and scripts/check-member-names.py over
small trees made in a temporary folder and checks what they report and their
exit codes: a tree that keeps the rules passes, and each offence is named.

Usage: check_layout_and_members_test.py <scripts folder>
"""

import os
import subprocess
import sys
import tempfile

TABLE = """# Developing

## Layout

| folder | target | what lives there |
|---|---|---|
| `Core/Source/Input` | scene | input |
{extra}
## Style

| `Core/Source/NotLayout` | rows outside the Layout section are not read |
"""


def write(root, path, text=''):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as out:
        out.write(text)


def layout_tree(root, extra_row, extra_file):
    write(root, 'Core/Source/Input/Input.h', '#pragma once\n')
    write(root, 'Core/Source/Input/notes.txt')
    write(root, 'Tests/Core/Input/InputTest.cpp')
    if extra_file:
        write(root, extra_file, '// code\n')
    write(root, 'docs/DEVELOPERS.md', TABLE.format(extra=extra_row))


# (extra table row, extra source file, expected lines, expected exit code)
LAYOUT_CASES = [
    ('', None, [], 0),
    ('| `Core/Source/Widgets` | scene | widgets |\n', 'Core/Source/Widgets/Widget.cpp', [], 0),
    ('', 'Core/Source/Widgets/Widget.cpp',
     ['Core/Source/Widgets: holds engine code but has no row in the layout table of docs/DEVELOPERS.md'], 1),
    ('| `Core/Source/Gone` | scene | nothing |\n', None,
     ['docs/DEVELOPERS.md:8: `Core/Source/Gone` holds no engine code; remove its row'], 1),
    ('| `Core/Source/Input` | scene | again |\n', None,
     ['docs/DEVELOPERS.md:8: `Core/Source/Input` has a row already (line 7)'], 1),
]

MEMBER_SOURCE = """struct SGood {
    int m_Count = 0;
    int currentNode = 0;  // a name given as it is
    int notm_lower = 0;
};
struct SBad {
    int m_count = 0;
    int m_Fine = 0, m_x = 1;
};
"""
MEMBER_EXPECTED = [
    'Fixture.h:7: member m_count: m_ is followed by an upper-case letter',
    'Fixture.h:8: member m_x: m_ is followed by an upper-case letter',
]


def check(name, run, wanted, code):
    got = run.stdout.splitlines()
    if got == wanted and run.returncode == code and not run.stderr:
        return 0
    print(f'{name}: exit {run.returncode} (wanted {code})')
    print('  got:    ' + '\n          '.join(got or ['(nothing)']))
    print('  wanted: ' + '\n          '.join(wanted or ['(nothing)']))
    if run.stderr:
        print('  stderr: ' + run.stderr)
    return 1


def main():
    scripts = os.path.abspath(sys.argv[1])
    failures = 0
    for extra_row, extra_file, wanted, code in LAYOUT_CASES:
        with tempfile.TemporaryDirectory() as root:
            layout_tree(root, extra_row, extra_file)
            run = subprocess.run([sys.executable, os.path.join(scripts, 'check-layout-table.py'), root],
                                 capture_output=True, text=True)
            failures += check(f'layout table with row {extra_row.strip()!r} and file {extra_file}', run, wanted, code)
    with tempfile.TemporaryDirectory() as root:
        run = subprocess.run([sys.executable, os.path.join(scripts, 'check-layout-table.py'), root],
                             capture_output=True, text=True)
        failures += check('layout table without a document', run,
                          ['docs/DEVELOPERS.md: cannot be read (No such file or directory)'], 1)
    with tempfile.TemporaryDirectory() as root:
        write(root, 'Fixture.h', MEMBER_SOURCE)
        run = subprocess.run([sys.executable, os.path.join(scripts, 'check-member-names.py'), 'Fixture.h'],
                             capture_output=True, text=True, cwd=root)
        failures += check('member names', run, MEMBER_EXPECTED, 1)
        write(root, 'Fixture.h', MEMBER_SOURCE.split('struct SBad')[0])
        run = subprocess.run([sys.executable, os.path.join(scripts, 'check-member-names.py'), 'Fixture.h'],
                             capture_output=True, text=True, cwd=root)
        failures += check('member names kept', run, [], 0)
    print('failures:', failures)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
