#!/usr/bin/env python3
"""Runs the benchmark programs of a build and prints the table of engine,
baseline and ratio.

Every benchmark program of the build runs whole (or with --filter, or only
those --programs names), pinned to one core, with the medians of
--repetitions runs. A row is paired with its baseline: a row whose
name marks it as one (Baseline, Plain, Raw, Std, Direct, Brute, Memcpy, ...)
is the baseline of the nearest engine row before it in the program's order;
PAIRS below names the pairs that order alone does not give. A program that
fails, or a benchmark that reports an error (a check that its work did not
happen, or a root or renderer it left alive), is listed at the end and makes
the script exit with 1.

  scripts/bench-table.py [--build build/release] [--core 2] [--filter REGEX]
                         [--repetitions 5] [--min-time SECONDS]
                         [--programs all|CoreBenchmarks,...]
"""

import argparse
import json
import os
import re
import subprocess
import sys

# Words that mark a row as a baseline (the raw library or plain structure the
# engine row is measured against).
BASELINE_WORDS = re.compile(r"Baseline|Plain|Raw|StdFunction|Direct|Brute|Memcpy|MutexDeque|SortAndKey|DirectoryListing"
                            r"|Bare|Libcrypto|EmptyVirtual|^BM_Std|^BM_Stb|^BM_UnorderedMap|^BM_HandWritten")

# Engine row -> baseline row, where the order of the program does not pair
# them (both names without their arguments).
PAIRS = {
    "BM_UpdateGlobalActionsList40": "BM_DirectRowWidgets40",
    "BM_FillGlobalActionsList40": "BM_DirectRowWidgets40",
    "BM_RefreshInputStack50x10": "BM_PlainWalk50x10",
    "BM_PrepareResourcesHierarchy": "BM_PlainResourcesTree",
    "BM_SynchronizeResourcesHierarchy": "BM_PlainResourcesTree",
    "BM_GatherTextureInformation": "BM_RecursiveDirectoryListing",
    "BM_AchievementNotifyGameCycle300": "BM_AchievementEmptyVirtual300",
    "BM_AchievementNotifyIgnored300": "BM_AchievementEmptyVirtual300",
    "BM_AchievementStateTableMap300": "BM_AchievementStateTableUnorderedMap300",
    "BM_FaultGuardMainThread": "BM_FaultGuardPlainCallBaseline",
    "BM_FaultGuardOtherThread": "BM_FaultGuardPlainCallBaseline",
    "BM_LoggerTextFile_PlusFile": "BM_FprintfFflushPerLine",
    "BM_LoggerTextFile_FileOnly": "BM_FprintfFflushPerLine",
    "BM_LoggerDefaultConfiguration_Sustained": "BM_SnprintfSameMessage",
    "BM_LogMessageEntryPointDefault": "BM_SnprintfSameMessage",
    "BM_LoggerSilenced": "BM_PlainMaskCheckBeforeFormat",
    "BM_LogTraceNobodyTakesEntryPoint": "BM_PlainMaskCheckBeforeFormat",
    "BM_StoreSetInt": "BM_UnorderedMapSetInt",
    "BM_StoreGetInt": "BM_UnorderedMapGetInt",
    # Unloading a scene against loading it, size by size.
    "BM_SceneUnload": "BM_SceneLoad",
}

# Baseline rows kept for reference that are no row's baseline (the table
# leaves them out rather than pair them with an unrelated row).
REFERENCE_ROWS = {"BM_SortAndKey40", "BM_PlainRows40"}

DEFAULT_PROGRAMS = ["all"]

# Programs that print a table of their own instead of Google Benchmark's
# report: run pinned like the others, their table shown as it is.
OWN_TABLE_PROGRAMS = {"RegistryStartupBenchmarks"}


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


def run_program(path, core, filter_text, repetitions, min_time, timeout):
    command = ["taskset", "-c", str(core), path, "--benchmark_format=json",
               "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true"]
    if filter_text:
        command.append("--benchmark_filter=" + filter_text)
    if min_time:
        command.append("--benchmark_min_time=%g" % min_time)
    try:
        completed = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   timeout=timeout or None)
    except subprocess.TimeoutExpired as expired:
        out = expired.stdout.decode(errors="replace") if isinstance(expired.stdout, bytes) else ""
        return -1, parse_json(out or ""), "timed out after %d s" % timeout
    return completed.returncode, parse_json(completed.stdout), completed.stderr


def parse_json(text):
    # Some programs print a line of their own before the report.
    start = text.find("{\n")
    if start < 0:
        return {"benchmarks": []}
    try:
        return json.loads(text[start:])
    except ValueError:
        return {"benchmarks": []}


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
        # Real or manual time when the benchmark reports it, else CPU time.
        real = "real_time" in name or "manual_time" in name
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
    first, by_arguments = {}, {}
    for row in rows:
        first.setdefault(base_name(row[0]), row)
        by_arguments.setdefault((base_name(row[0]), suffix(row[0])), row)
    pairs, engines, paired = [], [], set()
    for row in rows:
        name = base_name(row[0])
        if name in PAIRS and PAIRS[name] in first:
            pairs.append((row, by_arguments.get((PAIRS[name], suffix(row[0])), first[PAIRS[name]])))
            paired.add(row[0])
        elif name in PAIRS.values():
            continue
        elif BASELINE_WORDS.search(name):
            if name in REFERENCE_ROWS:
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
    parser.add_argument("--min-time", type=float, default=0,
                        help="seconds per benchmark (Google Benchmark's default when 0)")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds a program may run (0: no limit)")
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
        if name in OWN_TABLE_PROGRAMS:
            completed = subprocess.run(["taskset", "-c", str(arguments.core), path], stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
            for text in completed.stdout.splitlines():
                if text.strip():
                    print("%-22s %s" % (name, text))
            if completed.returncode != 0:
                failures.append("%s exited with %d" % (name, completed.returncode))
            continue
        code, data, errors = run_program(path, arguments.core, arguments.filter, arguments.repetitions,
                                         arguments.min_time, arguments.timeout)
        rows = rows_of(data)
        if code == 0 and not rows and not arguments.filter:
            failures.append("%s: no benchmark reported" % name)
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
            if errors.startswith("timed out"):
                tail = [errors]
            failures.append("%s exited with %d%s" % (name, code, (": " + " | ".join(tail)) if tail else ""))
    if failures:
        print("\nFAILED:")
        for failure in failures:
            print("  " + failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
