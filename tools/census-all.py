#!/usr/bin/env python3
"""Takes the census of every rule whose births need a live neighbour and writes docs/census.md.

    tools/census-all.py [--soups N] [--seed S] [--out FILE] [--program PATH]

The 2,401 bound settings of the settings window admit far fewer distinct rules: a rule is the
pair of live-count sets it admits (stays when LiveLower <= n < LiveUpper, born when
EmptyLower <= n < EmptyUpper), so each pair is run once, under the first bounds in the atlas's
order that give it. Rules that give births on zero live neighbours fill empty space and have no
objects; they are left out. Each rule's census is one run of `trilife-survey --census` on every
core, at each density asked for (by default one in two, the census's own, and one in ten, where
sparse soups let small objects form); the page lists the rules that have spaceships with the
smallest of them, and then each rule's commonest still life, oscillator and spaceship.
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


def run_census(program, bounds, soups, seed, density):
    rule = ",".join(str(b) for b in bounds)
    result = subprocess.run(
        [program, "--census", "--rule", rule, "--soups", str(soups), "--seed", str(seed),
         "--density", str(density)],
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


def rule_cells(bounds, stays, births):
    return f"({', '.join(map(str, bounds))}) | S{count_text(stays)}/B{count_text(births)}"


def write_page(out, rules, densities, soups, seed, elapsed):
    """rules: (bounds, stays, births, {density: (ends, objects)}) in the atlas's order."""
    one_in = ", ".join(f"one in {d}" for d in densities)
    lines = [
        "# The census of every rule",
        "",
        f"Every rule whose births need at least one live neighbour, {soups:,} soups each at "
        f"each density ({one_in}; 16 × 16 index pairs, seed {seed}, at most 2,000 generations), "
        "as `tools/census-all.py` made it with `trilife-survey --census`. The 2,401 bound "
        f"settings admit {len(rules)} distinct rules of this kind; each is named by its first "
        "bounds (LiveLower, LiveUpper, EmptyLower, EmptyUpper) and by the counts it admits, "
        f"S for stays and B for born. It took {elapsed:.0f} seconds on a 2-core machine.",
        "",
        "Codes are the program's own (see the README's \"Objects and codes\"); a count is the",
        "number of times the object was left by a settled soup.",
        "",
        "## Rules that have spaceships",
        "",
        "The smallest spaceship found at any of the densities, and how many soups left it at "
        "each.",
        "",
        "| rule | counts | smallest spaceship | cells | period | speed | "
        + " | ".join(f"count at one in {d}" for d in densities) + " |",
        "| --- | --- | --- | --- | --- | --- | " + " | ".join("---" for _ in densities) + " |",
    ]
    for bounds, stays, births, by_density in rules:
        ships = {}
        for density, (ends, objects) in by_density.items():
            for row in objects:
                if row["kind"] == "spaceship":
                    ships.setdefault(row["code"], dict(row, counts={}))["counts"][density] = (
                        row["count"])
        if not ships:
            continue
        ship = min(ships.values(), key=lambda row: (row["cells"], row["period"], row["code"]))
        counts = " | ".join(f"{ship['counts'].get(d, 0):,}" for d in densities)
        lines.append(
            f"| {rule_cells(bounds, stays, births)} | `{ship['code']}` | {ship['cells']} "
            f"| {ship['period']} | {ship_speed(ship['dx'], ship['dy'], ship['period'])} "
            f"| {counts} |")
    for density in densities:
        lines += [
            "",
            f"## Every rule, one in {density}",
            "",
            "| rule | counts | settled | exploded | unresolved | commonest still life "
            "| commonest oscillator | commonest spaceship |",
            "| --- | --- | --- | --- | --- | --- | --- | --- |",
        ]
        for bounds, stays, births, by_density in rules:
            ends, objects = by_density[density]
            lines.append(
                f"| {rule_cells(bounds, stays, births)} "
                f"| {ends.get('settled', 0):,} | {ends.get('exploded', 0):,} "
                f"| {ends.get('unresolved', 0):,} | {commonest(objects, 'still')} "
                f"| {commonest(objects, 'oscillator')} | {commonest(objects, 'spaceship')} |")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--soups", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--densities", default="2,10",
                        help="the densities to take each census at, one in N (default 2,10)")
    parser.add_argument("--out", type=Path, default=REPO / "docs" / "census.md")
    parser.add_argument("--program", default=str(REPO / "build" / "survey" / "trilife-survey"))
    options = parser.parse_args()
    if options.soups < 1:
        parser.error("--soups must be at least 1")
    try:
        densities = [int(d) for d in options.densities.split(",")]
    except ValueError:
        densities = []
    if not densities or any(not 1 <= d <= 10 for d in densities):
        parser.error("--densities takes numbers 1 … 10 separated by commas")

    rules = distinct_rules()
    started = time.monotonic()
    done = []
    for at, (bounds, stays, births) in enumerate(rules, 1):
        by_density = {density: run_census(options.program, bounds, options.soups, options.seed,
                                          density)
                      for density in densities}
        done.append((bounds, stays, births, by_density))
        print(f"\r{at}/{len(rules)} rules, {time.monotonic() - started:.0f} s", end="",
              file=sys.stderr, flush=True)
    elapsed = time.monotonic() - started
    print(file=sys.stderr)
    write_page(options.out, done, densities, options.soups, options.seed, elapsed)
    print(f"{len(rules)} rules in {elapsed:.0f} s; wrote {options.out}")


if __name__ == "__main__":
    main()
