#!/usr/bin/env python3
"""Takes the census of every rule whose births need a live neighbour and writes docs/census.md.

    tools/census-all.py [--soups N] [--seed S] [--out FILE] [--program PATH]

The 2,401 bound settings of the settings window admit far fewer distinct rules: a rule is the
pair of live-count sets it admits (stays when LiveLower <= n < LiveUpper, born when
EmptyLower <= n < EmptyUpper), so each pair is run once, under the first bounds in the atlas's
order that give it. Rules that give births on zero live neighbours fill empty space and have no
objects; they are left out. Each rule's census is one run of `trilife-survey --census` on every
core; the page lists each rule's commonest still life, oscillator and spaceship, and then the
rules that have spaceships with the smallest of them.
"""

import argparse
import csv
import io
import math
import subprocess
import sys
import time
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
BOUND_VALUES = range(7)  # every bound 0 … 6, as the settings window offers them
MOST_LIVE = 6


def admitted(lower, upper):
    """The live-neighbour counts that lower <= n < upper admits."""
    return tuple(n for n in range(MOST_LIVE + 1) if lower <= n < upper)


def count_text(counts):
    """Counts as the RLE rule string writes them: "2-3", "2" or nothing."""
    if not counts:
        return ""
    if len(counts) == 1:
        return str(counts[0])
    return f"{counts[0]}-{counts[-1]}"


def distinct_rules():
    """(bounds, stays, births) for each distinct rule that makes objects, in the atlas's order."""
    seen = set()
    rules = []
    for ll in BOUND_VALUES:
        for lu in BOUND_VALUES:
            for el in BOUND_VALUES:
                for eu in BOUND_VALUES:
                    births = admitted(el, eu)
                    if 0 in births:
                        continue
                    key = (admitted(ll, lu), births)
                    if key in seen:
                        continue
                    seen.add(key)
                    rules.append(((ll, lu, el, eu), key[0], births))
    return rules


def ship_speed(dx, dy, period):
    """A spaceship's speed as "kc/p", in steps between neighbouring triangles of the same
    orientation, as the program's objects window writes it."""
    n = dy
    m = (dx - dy) // 2
    steps = (abs(m) + abs(n) + abs(m + n)) // 2
    common = math.gcd(steps, period)
    k, p = steps // common, period // common
    return ("c" if k == 1 else f"{k}c") + ("" if p == 1 else f"/{p}")


def run_census(program, bounds, soups, seed):
    rule = ",".join(str(b) for b in bounds)
    result = subprocess.run(
        [program, "--census", "--rule", rule, "--soups", str(soups), "--seed", str(seed)],
        check=True, capture_output=True, text=True)
    rows = list(csv.DictReader(io.StringIO(result.stdout)))
    soups_by_end = {row["kind"]: int(row["count"]) for row in rows if row["code"] == ""}
    objects = [row for row in rows if row["code"] != ""]
    for row in objects:
        for column in ("period", "dx", "dy", "cells", "count"):
            row[column] = int(row[column])
    return soups_by_end, objects


def commonest(objects, kind):
    of_kind = [row for row in objects if row["kind"] == kind]
    if not of_kind:
        return "–"
    best = min(of_kind, key=lambda row: (-row["count"], row["code"]))
    return f"`{best['code']}` {best['count']:,}"


def write_page(out, rules, soups, seed, elapsed):
    lines = [
        "# The census of every rule",
        "",
        f"Every rule whose births need at least one live neighbour, {soups:,} soups each "
        f"(16 × 16 index pairs at one in two, seed {seed}, at most 2,000 generations), as "
        "`tools/census-all.py` made it with `trilife-survey --census`. The 2,401 bound settings "
        f"admit {len(rules)} distinct rules of this kind; each is named by its first bounds "
        "(LiveLower, LiveUpper, EmptyLower, EmptyUpper) and by the counts it admits, "
        "S for stays and B for born. "
        f"It took {elapsed / 60:.1f} minutes on a 2-core machine.",
        "",
        "Codes are the program's own (see the README's \"Objects and codes\"); a count is the",
        "number of times the object was left by a settled soup.",
        "",
        "## Rules that have spaceships",
        "",
        "| rule | counts | smallest spaceship | cells | period | speed | count |",
        "| --- | --- | --- | --- | --- | --- | --- |",
    ]
    for bounds, stays, births, ends, objects in rules:
        ships = [row for row in objects if row["kind"] == "spaceship"]
        if not ships:
            continue
        ship = min(ships, key=lambda row: (row["cells"], row["period"], -row["count"],
                                           row["code"]))
        lines.append(
            f"| ({', '.join(map(str, bounds))}) | S{count_text(stays)}/B{count_text(births)} "
            f"| `{ship['code']}` | {ship['cells']} | {ship['period']} "
            f"| {ship_speed(ship['dx'], ship['dy'], ship['period'])} | {ship['count']:,} |")
    lines += [
        "",
        "## Every rule",
        "",
        "| rule | counts | settled | exploded | unresolved | commonest still life "
        "| commonest oscillator | commonest spaceship |",
        "| --- | --- | --- | --- | --- | --- | --- | --- |",
    ]
    for bounds, stays, births, ends, objects in rules:
        lines.append(
            f"| ({', '.join(map(str, bounds))}) | S{count_text(stays)}/B{count_text(births)} "
            f"| {ends.get('settled', 0):,} | {ends.get('exploded', 0):,} "
            f"| {ends.get('unresolved', 0):,} | {commonest(objects, 'still')} "
            f"| {commonest(objects, 'oscillator')} | {commonest(objects, 'spaceship')} |")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--soups", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", type=Path, default=REPO / "docs" / "census.md")
    parser.add_argument("--program", default=str(REPO / "build" / "survey" / "trilife-survey"))
    options = parser.parse_args()
    if options.soups < 1:
        parser.error("--soups must be at least 1")

    rules = distinct_rules()
    started = time.monotonic()
    done = []
    for at, (bounds, stays, births) in enumerate(rules, 1):
        ends, objects = run_census(options.program, bounds, options.soups, options.seed)
        done.append((bounds, stays, births, ends, objects))
        print(f"\r{at}/{len(rules)} rules, {time.monotonic() - started:.0f} s", end="",
              file=sys.stderr, flush=True)
    elapsed = time.monotonic() - started
    print(file=sys.stderr)
    write_page(options.out, done, options.soups, options.seed, elapsed)
    print(f"{len(rules)} rules in {elapsed:.0f} s; wrote {options.out}")


if __name__ == "__main__":
    main()
