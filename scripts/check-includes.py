#!/usr/bin/env python3
"""Refuses quoted includes that are not written from the repository root.

Each target sees only its own headers and those of the targets it links
(zarnel_expose_headers in cmake/ZarnelBuild.cmake), so a lower layer that
includes a higher one fails to compile. A quoted include is looked up beside
the including file first, though: a sibling name ("Foo.h"), a "./" or "../"
path, or a root-style path that also exists beside the file compiles across
any layer. This lists every such include of the modules' C and C++ files,
one line per offence; angle-bracket includes are not looked at.

Usage: scripts/check-includes.py [repository root]   (default: this checkout)
Exits 1 when it found an offence, 0 otherwise. The configuration runs it
(zarnel_check_includes).
"""
import os
import re
import sys

from source_tree import ENGINE_FOLDERS, TEST_FOLDERS, is_source, walk

# The repository's top folders that hold code; an include begins with one.
MODULE_FOLDERS = tuple(sorted(ENGINE_FOLDERS + TEST_FOLDERS))
INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*"([^"\n]*)"', re.M)


def source_files(root):
    """The modules' C and C++ files, relative to root with "/", sorted."""
    found = []
    for module in MODULE_FOLDERS:
        for folder, files in walk(os.path.join(root, module)):
            relative = os.path.relpath(folder, root).replace(os.sep, '/')
            found.extend(f'{relative}/{name}' for name in files if is_source(name))
    return sorted(found)


def beside(root, source, path):
    """The root-relative path the include names beside source, when that file
    exists inside root's modules; else None."""
    candidate = os.path.normpath(os.path.join(os.path.dirname(source), path)).replace(os.sep, '/')
    if candidate.split('/')[0] not in MODULE_FOLDERS or not os.path.isfile(os.path.join(root, candidate)):
        return None
    return candidate


def offence(root, source, path):
    """Why the include breaks the rule, or None when it is written from the root."""
    parts = path.split('/')
    relative = '.' in parts or '..' in parts
    if not relative and len(parts) > 1 and parts[0] in MODULE_FOLDERS:
        # From the root, unless a file of that path beside the source would
        # be found first.
        shadow = beside(root, source, path)
        if shadow is None or shadow == path:
            return None
        return f'is found beside the including file as "{shadow}" before the repository root'
    meant = beside(root, source, path)
    if meant is not None:
        return f'is not written from the repository root (write "{meant}")'
    if relative:
        return 'is not written from the repository root (a "./" or "../" path; name the file from the root)'
    folders = ', '.join(f'{name}/' for name in MODULE_FOLDERS)
    return f'is not written from the repository root (begin with one of {folders})'


def offences(root):
    lines = []
    for source in source_files(root):
        with open(os.path.join(root, source), 'rb') as file:
            text = file.read()
        for match in INCLUDE.finditer(text):
            path = match.group(1).decode('utf-8', 'replace')
            reason = offence(root, source, path)
            if reason:
                line = text.count(b'\n', 0, match.start()) + 1
                lines.append(f'{source}:{line}: include "{path}" {reason}')
    return lines


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    found = offences(os.path.abspath(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
