#!/usr/bin/env python3
"""Refuses data members named m_ and a lower-case letter.

Members are m_ followed by UpperCamelCase (docs/DEVELOPERS.md, "Style").
Reads the engine's, tests' and benchmarks' C and C++ files; one line per
offence, `path:line: member m_name: m_ is followed by an upper-case letter`;
exits 1 when it found one.

Usage: scripts/check-member-names.py [PATH...]   (default: this checkout's modules)
"""
import os
import re
import sys

from source_tree import ENGINE_FOLDERS, REPOSITORY, TEST_FOLDERS, source_files

MEMBER = re.compile(r'\bm_[a-z]\w*')


def main():
    root = REPOSITORY
    given = sys.argv[1:]
    paths = given or [os.path.join(root, folder) for folder in ENGINE_FOLDERS + TEST_FOLDERS]
    found = 0
    for path in source_files(paths):
        with open(path, encoding='utf-8', errors='replace') as source:
            for number, line in enumerate(source, 1):
                for match in MEMBER.finditer(line):
                    shown = path if given else os.path.relpath(path, root)
                    print(f'{shown}:{number}: member {match.group(0)}: '
                          'm_ is followed by an upper-case letter')
                    found += 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
