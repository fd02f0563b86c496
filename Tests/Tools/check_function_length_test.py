#!/usr/bin/env python3
"""Runs scripts/check-function-length.py over its fixture folder and checks
exactly which functions it reports at several limits, and its exit code.

Usage: check_function_length_test.py <checker> <fixture folder>
"""

import subprocess
import sys

# The fixture folder's long functions: a 101-line one, a function around a
# long lambda, and one whose signature is written in two #if branches. The
# 100-line function, the long lambda outside any function, the long class
# body and table, and the braces in literals, comments and directives are
# never reported, whatever the limit.
LONG_FUNCTION = "./LongFunction.cpp:5: Function is 101 lines (limit {})"
LIMIT_FUNCTION = "./LimitFunction.cpp:5: Function is 100 lines (limit {})"
AROUND_LAMBDA = "./LongLambda.cpp:8: Function is 107 lines (limit {})"
TWO_BRANCHES = "./LongLiterals.cpp:334: Function is 107 lines (limit {})"

CASES = [
    # (arguments, expected lines, expected exit code)
    ([], [LONG_FUNCTION, AROUND_LAMBDA, TWO_BRANCHES], 1),
    (["--limit", "99"], [LIMIT_FUNCTION, LONG_FUNCTION, AROUND_LAMBDA, TWO_BRANCHES], 1),
    (["--limit", "101"], [AROUND_LAMBDA, TWO_BRANCHES], 1),
    (["--limit", "107"], [], 0),
]


def main():
    checker, fixtures = sys.argv[1], sys.argv[2]
    failures = 0
    for arguments, expected, code in CASES:
        limit = arguments[1] if arguments else "100"
        wanted = [line.format(limit) for line in expected]
        run = subprocess.run([sys.executable, checker, *arguments, "."], cwd=fixtures, capture_output=True, text=True)
        got = run.stdout.splitlines()
        if got != wanted or run.returncode != code or run.stderr:
            failures += 1
            print(f"check-function-length.py {' '.join(arguments)}: exit {run.returncode} (wanted {code})")
            print("  reported:\n    " + "\n    ".join(got))
            print("  wanted:\n    " + "\n    ".join(wanted))
            if run.stderr:
                print("  stderr:\n" + run.stderr)
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
