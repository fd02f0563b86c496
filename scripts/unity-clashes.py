#!/usr/bin/env python3
"""Lists file-local names that two sources of one unity batch both define.

A unity build compiles the sources of a batch as one translation unit, so
two files that each define, say, a constant kSource in an unnamed namespace
no longer compile. This reads the batch files the configuration wrote in a build
folder and prints such names before the compiler meets them.

Usage: scripts/unity-clashes.py [build folder]   (default build/test)
"""
import pathlib
import re
import sys

DEFINITION = re.compile(
    r'^(?:static\s+)?(?:inline\s+)?(?:constexpr|const)\s+[\w:<>,\s*&]+?\s\**(\w+)\s*(?:\[[^\]]*\])*\s*(?:=|\{)'
    r'|^(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?::[^{;]*)?\{'
    r'|^(?:static\s+)?(?:inline\s+)?(?:template\s*<[^>]*>\s*)?(?:[\w:<>,*&]+\s+)+?\**&?(\w+)\s*\('
    r'(?:[^;]*$|.*\)\s*(?:const\s*)?(?:noexcept\s*)?\{)')
INCLUDE = re.compile(r'#include\s+"([^"]+)"')


def names_of(source):
    found = set()
    depth_namespace_only = True
    for line in source.read_text(errors='replace').splitlines():
        if line.startswith((' ', '\t', '#', '//', '}')):
            continue
        match = DEFINITION.match(line)
        if not match:
            continue
        name = next(group for group in match.groups() if group)
        if name in ('main', 'operator', 'if', 'for', 'while', 'switch', 'return', 'namespace'):
            continue
        # Out-of-class member definitions (Class::Name) are not file-local.
        if re.search(r'::\s*~?' + name + r'\b', line):
            continue
        found.add(name)
    return found


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else 'build/test')
    clashes = 0
    for batch in sorted(b for b in build.rglob('unity_*.cpp') if b.parent.parent.name == 'ZarnelUnity'):
        owners = {}
        for included in INCLUDE.findall(batch.read_text()):
            # Batches name their sources relative to themselves.
            path = (batch.parent / included).resolve()
            if not path.exists():
                continue
            for name in names_of(path):
                owners.setdefault(name, []).append(path)
        for name, paths in sorted(owners.items()):
            if len(paths) > 1:
                clashes += 1
                print(f'{name}: ' + ', '.join(str(p) for p in paths))
    return 1 if clashes else 0


if __name__ == '__main__':
    sys.exit(main())
