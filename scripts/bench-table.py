#!/usr/bin/env python3
"""Runs the benchmark programs of a build and prints the table of engine,
baseline and ratio.

Each program runs whole (or with --filter), pinned to one core, with the
medians of --repetitions runs. A row is paired with its baseline: a row whose
name marks it as one (Baseline, Plain, Raw, Std, Direct, Brute, Memcpy, ...)
is the baseline of the nearest engine row before it in the program's order;
PAIRS below names the pairs that order alone does not give. A program that
fails, or a benchmark that reports an error (a check that its work did not
happen, or a root or renderer it left alive), is listed at the end and makes
the script exit with 1.

  scripts/bench-table.py [--build build/release] [--core 2] [--filter REGEX]
                         [--repetitions 5] [--programs CoreBenchmarks,...]
"""

import argparse
import json
import os
import re
import subprocess
import sys

# Words that mark a row as a baseline (the raw library or plain structure the
# engine row is measured against).
BASELINE_WORDS = re.compile(r"Baseline|Plain|Raw|StdFunction|Direct|Brute|Memcpy|MutexDeque|SortAndKey|Listing")

# Engine row -> baseline row, where the order of the program does not pair
# them (both names without their arguments).
PAIRS = {
    "BM_UpdateGlobalActionsList40": "BM_DirectRowWidgets40",
    "BM_FillGlobalActionsList40": "BM_DirectRowWidgets40",
    "BM_RefreshInputStack50x10": "BM_PlainWalk50x10",
    "BM_PrepareResourcesHierarchy": "BM_PlainResourcesTree",
    "BM_SynchronizeResourcesHierarchy": "BM_PlainResourcesTree",
    "BM_GatherTextureInformation": "BM_RecursiveDirectoryListing",
}

# Baseline rows kept for reference that are no row's baseline (the table
# leaves them out rather than pair them with an unrelated row).
REFERENCE_ROWS = {"BM_SortAndKey40", "BM_PlainRows40"}

DEFAULT_PROGRAMS = ["CoreBenchmarks", "NewRendererBenchmarks", "ConsoleToolsBenchmarks"]


def find_programs(build, names):
    folder = os.path.join(build, "Benchmarks")
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            if name.endswith("Benchmarks") and os.access(path, os.X_OK):
                found.setdefault(name, path)
    if names == ["all"]:
        return sorted(found.items())
    return [(name, found.get(name)) for name in names]


def base_name(run_name):
    return run_name.split("/")[0]


def run_program(path, core, filter_text, repetitions):
    command = ["taskset", "-c", str(core), path, "--benchmark_format=json",
               "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true"]
    if filter_text:
        command.append("--benchmark_filter=" + filter_text)
    completed = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    text = completed.stdout
    start = text.find("{")
    data = json.loads(text[start:]) if start >= 0 else {"benchmarks": []}
    return completed.returncode, data, completed.stderr


def rows_of(data):
    """(name, time in ns, error) in the program's order, one per benchmark."""
    rows, seen = [], {}
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    for entry in data.get("benchmarks", []):
        name = entry.get("run_name", entry.get("name", ""))
        if entry.get("error_occurred"):
            if name not in seen:
                seen[name] = len(rows)
                rows.append([name, None, entry.get("error_message", "error")])
            continue
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        real = "real_time" in name
        value = entry["real_time" if real else "cpu_time"] * scale.get(entry.get("time_unit", "ns"), 1.0)
        if name in seen:
            rows[seen[name]][1] = value
        else:
            seen[name] = len(rows)
            rows.append([name, value, None])
    return rows


def suffix(run_name):
    return run_name.split("/", 1)[1] if "/" in run_name else ""


def pair_rows(rows):
    """(engine, baseline) pairs in order; an engine row without a baseline
    gets None. A baseline pairs with the nearest engine row before it of the
    same arguments, else with the nearest engine row before it."""
    first = {}
    for row in rows:
        first.setdefault(base_name(row[0]), row)
    pairs, engines, paired = [], [], set()
    for row in rows:
        name = base_name(row[0])
        if name in PAIRS and PAIRS[name] in first:
            pairs.append((row, first[PAIRS[name]]))
            paired.add(row[0])
        elif BASELINE_WORDS.search(name):
            if name in PAIRS.values() or name in REFERENCE_ROWS:
                continue
            same = [e for e in engines if suffix(e[0]) == suffix(row[0])]
            engine = (same or engines or [None])[-1]
            if engine is not None:
                pairs.append((engine, row))
                paired.add(engine[0])
        else:
            engines.append(row)
    for row in engines:
        if row[0] not in paired:
            pairs.append((row, None))
    return pairs


def show(value):
    if value is None:
        return "-"
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if value >= size:
            return "%.3g %s" % (value / size, unit)
    return "%.3g ns" % value


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--core", default="2", help="the one core the programs are pinned to")
    parser.add_argument("--filter", default="")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--programs", default=",".join(DEFAULT_PROGRAMS),
                        help="comma-separated program names, or 'all'")
    arguments = parser.parse_args()

    failures = []
    line = "%-22s %-58s %10s  %-44s %10s %8s"
    print(line % ("program", "engine", "time", "baseline", "time", "ratio"))
    for name, path in find_programs(arguments.build, arguments.programs.split(",")):
        if not path:
            failures.append("%s: not built" % name)
            continue
        code, data, errors = run_program(path, arguments.core, arguments.filter, arguments.repetitions)
        rows = rows_of(data)
        for row in rows:
            if row[2]:
                failures.append("%s %s: %s" % (name, row[0], row[2]))
        for engine, baseline in pair_rows(rows):
            ratio = "-"
            if baseline and engine[1] and baseline[1]:
                ratio = "%.2fx" % (engine[1] / baseline[1])
            print(line % (name, engine[0], show(engine[1]), baseline[0] if baseline else "-",
                          show(baseline[1]) if baseline else "-", ratio))
        if code != 0:
            tail = [l for l in errors.splitlines() if "FAILED" in l or "rror" in l][-3:]
            failures.append("%s exited with %d%s" % (name, code, (": " + " | ".join(tail)) if tail else ""))
    if failures:
        print("\nFAILED:")
        for failure in failures:
            print("  " + failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
