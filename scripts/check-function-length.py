#!/usr/bin/env python3
"""Lists the engine's function definitions longer than a limit.

A function's length runs from the line of its opening brace to the line of
its closing brace. Comments, string, character and raw-string literals and
preprocessor lines are read as blank; of an #if/#else chain only the first
branch is read, so that a signature written twice still opens one body.
Lambdas, local classes and every other brace inside a function belong to
that function; class bodies, namespaces and initializer braces are not
functions of their own.

Usage: check-function-length.py [--limit N] [PATH...]
With no path, the engine's source folders under the repository root are
read (not Tests or Benchmarks). One line per long function,
`path:line: Function is N lines (limit N)`; the exit code is 1 when any is
found.
"""

import argparse
import bisect
import os
import re
import sys

from source_tree import ENGINE_FOLDERS, REPOSITORY, source_files

# Everything that is read as blank, in one pass. Every alternative starts
# with a plain character, which lets the search skip to the candidates. A
# quote right after a digit (or a hexadecimal digit letter) separates digits
# and opens no character literal; a '#' outside literals and comments can
# only start a directive.
BLANKED = re.compile(
    r"""
      //(?:[^\n\\]|\\.)*
    | /\*.*?\*/
    | "(?:[^"\\\n]|\\.)*"
    | '(?<![0-9A-Fa-f]')(?:[^'\\\n]|\\.)*'
    | \#(?:[^\n\\/]|\\.|/\*.*?\*/|/(?!\*))*
    | R(?<!\wR)"([^()\\\s"]{0,16})\(.*?\)\1"
    | u8R(?<!\wu8R)"([^()\\\s"]{0,16})\(.*?\)\2"
    | uR(?<!\wuR)"([^()\\\s"]{0,16})\(.*?\)\3"
    | UR(?<!\wUR)"([^()\\\s"]{0,16})\(.*?\)\4"
    | LR(?<!\wLR)"([^()\\\s"]{0,16})\(.*?\)\5"
    """,
    re.VERBOSE | re.DOTALL,
)
DIRECTIVE_WORD = re.compile(r"#\s*(\w+)")
STRUCTURE = re.compile(r"[{}();]")
BRACES = re.compile(r"[{}]")
HEAD_TOKEN = re.compile(r"[A-Za-z_]\w*|\d\w*|::|->|&&|\S")

QUALIFIERS = {"const", "volatile", "noexcept", "override", "final", "mutable", "&", "&&", "try", "throw", "constexpr"}
CLASS_KEYS = {"class", "struct", "union", "enum"}
OPENERS = {"(": ")", "[": "]", "{": "}"}
CLOSERS = {")", "]", "}"}


def blank(text):
    """The text with every character but newlines made a space."""
    if "\n" not in text:
        return " " * len(text)
    return "\n".join(" " * len(part) for part in text.split("\n"))


def skipped_ranges(text, directives):
    """Ranges of the #else and #elif branches (and nested lines in them)."""
    ranges = []
    stack = []  # per open #if: the offset where skipping began, or None
    for start, end, word in directives:
        if word in ("if", "ifdef", "ifndef"):
            stack.append(None)
        elif word in ("else", "elif", "elifdef", "elifndef") and stack:
            if stack[-1] is None:
                stack[-1] = end
        elif word == "endif" and stack:
            began = stack.pop()
            if began is not None and not any(s is not None for s in stack):
                ranges.append((began, start))
    return ranges


def code_of(text):
    """The text with comments, literals, directives and unread branches blank."""
    directives = []

    def replace(match):
        text = match.group(0)
        if text[0] == "#":
            word = DIRECTIVE_WORD.match(text)
            if word:
                directives.append((match.start(), match.end(), word.group(1)))
        return blank(text)

    code = BLANKED.sub(replace, text)
    ranges = skipped_ranges(text, directives)
    if not ranges:
        return code
    pieces = []
    last = 0
    for start, end in ranges:
        pieces.append(code[last:start])
        pieces.append(blank(code[start:end]))
        last = end
    pieces.append(code[last:])
    return "".join(pieces)


def tokens_of(head):
    return [(m.group(0), m.start()) for m in HEAD_TOKEN.finditer(head)]


def top_level(tokens):
    """The tokens with their depth: ( [ { nest everywhere, < > only outside
    them (in a declaration they are template brackets). The word after
    `operator` and its symbol are one token."""
    result = []
    nest = angle = 0
    i = 0
    while i < len(tokens):
        text, offset = tokens[i]
        if text == "operator":
            # operator() and operator[] take their brackets with them; any
            # other symbol or type runs to the parameters' parenthesis.
            j = i + 1
            if j + 1 < len(tokens) and tokens[j][0] in ("(", "[") and tokens[j + 1][0] == OPENERS[tokens[j][0]]:
                j += 2
            while j < len(tokens) and tokens[j][0] != "(":
                j += 1
            result.append(("operator", offset, nest == 0 and angle == 0))
            i = j
            continue
        if text in OPENERS:
            result.append((text, offset, nest == 0 and angle == 0))
            nest += 1
        elif text in CLOSERS:
            nest = max(nest - 1, 0)
            result.append((text, offset, nest == 0 and angle == 0))
        elif text == "<" and nest == 0:
            result.append((text, offset, angle == 0))
            angle += 1
        elif text == ">" and nest == 0:
            angle = max(angle - 1, 0)
            result.append((text, offset, angle == 0))
        else:
            result.append((text, offset, nest == 0 and angle == 0))
        i += 1
    return result


def qualifiers_only(tokens):
    """True when the tokens after a parameter list can end a declarator:
    qualifiers, noexcept(...) and the like, a trailing return type."""
    i = 0
    while i < len(tokens):
        text, _, top = tokens[i]
        if text in ("->", "requires"):
            return True
        if not top:
            i += 1
            continue
        if text == "(" and i > 0 and tokens[i - 1][0] in ("noexcept", "throw"):
            i += 1
            continue
        if text == ")" or text == "[" or text == "]":
            i += 1
            continue
        if text not in QUALIFIERS:
            return False
        i += 1
    return True


def classify(head):
    """What the brace after this head opens: ('namespace'|'class'|'other'|
    'initializer'|'function', offset of the function's name)."""
    tokens = top_level(tokens_of(head))
    words = [t for t in tokens if t[2]]
    if any(t[0] == "namespace" for t in words) or (words and words[0][0] == "extern" and len(words) == 1):
        return "namespace", 0
    if any(t[0] == "=" for t in words):
        return "other", 0
    # Parameter lists at top level: the first whose remainder up to a
    # constructor's initializer colon is only qualifiers.
    for index, (text, offset, top) in enumerate(tokens):
        if text != "(" or not top or index == 0:
            continue
        close = index + 1
        depth = 1
        while close < len(tokens):
            if tokens[close][0] in OPENERS:
                depth += 1
            elif tokens[close][0] in CLOSERS:
                depth -= 1
                if depth == 0:
                    break
            close += 1
        rest = tokens[close + 1 :]
        colon = next((k for k, t in enumerate(rest) if t[0] == ":" and t[2]), None)
        if not qualifiers_only(rest if colon is None else rest[:colon]):
            continue
        name_offset = tokens[index - 1][1]
        if colon is not None:
            last = tokens[-1][0]
            # A brace right after a member's name initializes that member.
            if re.match(r"\w", last) or last == ">":
                return "initializer", name_offset
        return "function", name_offset
    if any(t[0] in CLASS_KEYS for t in words):
        return "class", 0
    return "other", 0


class FileScan:
    def __init__(self, text):
        self.code = code_of(text)
        self.line_starts = [0] + [m.end() for m in re.finditer("\n", self.code)]

    def line(self, offset):
        return bisect.bisect_right(self.line_starts, offset)

    def function_end(self, start):
        """The offset of the brace closing the one at start, or -1."""
        depth = 0
        for match in BRACES.finditer(self.code, start):
            depth += 1 if match.group(0) == "{" else -1
            if depth == 0:
                return match.start()
        return -1

    def functions(self):
        """(line of the name, lines from brace to brace) of every function."""
        found = []
        code = self.code
        # Scopes outside functions: (kind, saved head start, saved parens).
        scopes = []
        head_start = 0
        parens = 0
        position = 0
        while True:
            match = STRUCTURE.search(code, position)
            if not match:
                break
            char = match.group(0)
            offset = match.start()
            position = match.end()
            if char == "(":
                parens += 1
            elif char == ")":
                parens = max(parens - 1, 0)
            elif char == ";":
                head_start = position
            elif char == "}":
                if scopes:
                    kind, saved_head, saved_parens = scopes.pop()
                    parens = saved_parens
                    head_start = saved_head if kind in ("initializer", "other") else position
                else:
                    head_start = position
            else:
                kind, name_offset = ("other", 0) if parens else classify(code[head_start:offset])
                if kind in ("namespace", "class"):
                    scopes.append((kind, head_start, parens))
                    head_start, parens = position, 0
                    continue
                # Function bodies and other braces are passed over whole.
                end = self.function_end(offset)
                if end < 0:
                    break
                if kind == "function":
                    found.append((self.line(head_start + name_offset), self.line(end) - self.line(offset) + 1))
                    head_start = end + 1
                position = end + 1
        return found


def main():
    parser = argparse.ArgumentParser(description="Lists function definitions longer than a limit.")
    parser.add_argument("--limit", type=int, default=100, help="longest function allowed, in lines (default 100)")
    parser.add_argument("paths", nargs="*", help="files or folders (default: the engine's source folders)")
    arguments = parser.parse_args()
    paths = arguments.paths
    if not paths:
        root = REPOSITORY
        paths = [os.path.relpath(os.path.join(root, f)) for f in ENGINE_FOLDERS if os.path.isdir(os.path.join(root, f))]
    long_ones = 0
    for path in source_files(paths):
        with open(path, encoding="utf-8", errors="replace") as source:
            text = source.read()
        for line, length in FileScan(text).functions():
            if length > arguments.limit:
                print(f"{path}:{line}: Function is {length} lines (limit {arguments.limit})")
                long_ones += 1
    return 1 if long_ones else 0


if __name__ == "__main__":
    sys.exit(main())
