"""What the developer scripts read: the repository's code folders and the C
and C++ files below them (scripts/check-*.py import this)."""

import os

# The engine's modules; the tests and benchmarks sit beside them.
ENGINE_FOLDERS = ('ZarnelKernel', 'platform', 'Core', 'Include', 'Audio', 'NewRenderer', 'ZarnelMinigames', 'GameApp')
TEST_FOLDERS = ('Tests', 'Benchmarks')
SOURCE_SUFFIXES = ('.c', '.cc', '.cpp', '.cxx', '.h', '.hh', '.hpp', '.hxx', '.inc', '.inl', '.ipp')
REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def is_source(name):
    return name.endswith(SOURCE_SUFFIXES)


def walk(folder):
    """(folder, file names) below folder, in sorted order, hidden folders
    left out."""
    for current, subfolders, files in os.walk(folder):
        subfolders[:] = sorted(name for name in subfolders if not name.startswith('.'))
        yield current, sorted(files)


def source_files(paths):
    """The C and C++ files of paths (files are taken as they are, folders
    are walked), in sorted order."""
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, files in walk(path):
            for name in files:
                if is_source(name):
                    yield os.path.join(folder, name)
