#!/usr/bin/env python3
"""The benchmarks' figures from their samples: for each metric, each
program's median (and, with 100 samples or more, its 99th percentile, each
with a 95 % bootstrap interval over the samples), and each program's ratio
to FLOOR: the median over the rounds of the ratio of the two programs'
medians in that round, every round having run each program once in a
shuffled order, with its 95 % percentile-bootstrap interval over the rounds.

  stats.py FLOOR [--within FRACTION] [FILE...]     (standard input without FILE)

A FILE is bench_window's CSV (metric,round,program,value) or Google
Benchmark's JSON (a benchmark named METRIC/PROGRAM[/...], each repetition a
round, its CPU time the value). --within says whether each ratio's interval
lies within 1 +- FRACTION of 1.
"""
import argparse
import csv
import json
import math
import random
import statistics
import sys
from collections import defaultdict


def samples(text):
    if text.lstrip().startswith("{"):
        for run in sorted(json.loads(text)["benchmarks"], key=lambda run: run["name"]):
            if run.get("run_type", "iteration") == "iteration":
                metric, program = run["name"].split("/")[:2]
                yield f"{metric} ({run['time_unit']})", run.get("repetition_index", 0), program, run["cpu_time"]
    else:
        for row in csv.reader(text.splitlines()):
            if len(row) == 4:
                yield row[0], int(row[1]), row[2], float(row[3])


def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(1, math.ceil(p / 100 * len(ordered))) - 1]


def interval(values, statistic, rng):
    results = sorted(statistic(rng.choices(values, k=len(values))) for _ in range(2000))
    return results[49], results[1949]


def number(value):
    return f"{value:,.0f}".replace(",", " ") if abs(value) >= 10000 else f"{value:.4g}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("floor")
    parser.add_argument("--within", type=float)
    parser.add_argument("files", nargs="*")
    args = parser.parse_intermixed_args()
    rng = random.Random(20240101)
    data = defaultdict(lambda: defaultdict(lambda: defaultdict(list)))  # metric, program, round: values
    for text in [open(f).read() for f in args.files] or [sys.stdin.read()]:
        for metric, round_, program, value in samples(text):
            data[metric][program][round_].append(value)
    outside = 0
    for metric, programs in data.items():
        programs = dict(sorted(programs.items(), key=lambda item: item[0] != args.floor))
        rounds = max(len(by_round) for by_round in programs.values())
        print(f"{metric}, {rounds} round{'s' if rounds != 1 else ''}:")
        for program, by_round in programs.items():
            values = [v for vs in by_round.values() for v in vs]
            line = f"  {program:<14} median {number(statistics.median(values))}"
            if len(values) >= 100:
                low, high = interval(values, statistics.median, rng)
                line += f" ({number(low)} to {number(high)})"
                low, high = interval(values, lambda v: percentile(v, 99), rng)
                line += f", 99th percentile {number(percentile(values, 99))} ({number(low)} to {number(high)})"
            print(line)
        floor = programs.get(args.floor)
        for program, by_round in programs.items():
            if floor is None or program == args.floor:
                continue
            common = sorted(set(by_round) & set(floor))
            ratios = [statistics.median(by_round[r]) / statistics.median(floor[r]) for r in common]
            if not ratios:
                continue
            line = f"  {program} / {args.floor}: {statistics.median(ratios):.4f}"
            if len(ratios) >= 3:
                low, high = interval(ratios, statistics.median, rng)
                line += f" (95 % interval {low:.4f} to {high:.4f})"
                if args.within is not None:
                    inside = 1 - args.within <= low and high <= 1 + args.within
                    outside += not inside
                    line += f": {'within' if inside else 'NOT within'} {args.within:.1%} of 1"
            print(line)
    return 1 if outside else 0


if __name__ == "__main__":
    sys.exit(main())
