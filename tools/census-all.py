#!/usr/bin/env python3
"""Takes the census of every rule whose births need a live neighbour and writes docs/census.md.

    tools/census-all.py [--soups N] [--seed S] [--densities 2,10] [--threads T]
                        [--out FILE] [--program PATH] [--cache DIR]

The 2,401 bound settings of the settings window admit far fewer distinct rules: a rule is the
pair of live-count sets it admits (stays when LiveLower <= n < LiveUpper, born when
EmptyLower <= n < EmptyUpper), so each pair is run once, under the first bounds in the atlas's
order that give it. Rules that give births on zero live neighbours fill empty space and have no
objects; they are left out. Each rule's census is one run of `trilife-survey --census` on T
threads (default 4) at each density asked for (by default one in two, the census's own, and
one in ten, where sparse soups let small objects form). Each known spaceship (the README's) is
also run alone under every rule with `--objects`, so that a rule's ships are listed whether its
soups left them or not.

The page lists every rule's ships with the soups' counts and who found them, then for each
density every rule's rule string, soups, kinds and commonest still life, oscillator and
spaceship. Codes of LONG_CODE characters and more go to docs/census/long-codes.md, linked from
the tables; the commonest objects and every ship are drawn as small SVG pictures in
docs/census/, named by their codes.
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
LONG_CODE = 200  # characters; longer codes are listed apart, not drawn
TRIANGLE = 12  # a drawn triangle's width in pixels

# The spaceships the README names, as cells of the RLE grid, each with the rule it was found
# under; they are tried under every rule.
KNOWN_SHIPS = [
    ("four triangles", [(35, 12), (32, 13), (36, 13), (35, 14)]),
    ("period 5", [(28, 12), (30, 12), (31, 12), (32, 12), (33, 12), (31, 13)]),
]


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


def read_census(text):
    """The head's values, the soups by how they ended, and the object rows of a census file."""
    head = {}
    body = []
    for line in text.splitlines():
        if line.startswith("# trilife-survey census, version "):
            head["version"] = line.rsplit(" ", 1)[1]
        elif line.startswith("# "):
            name, _, value = line[2:].partition(" ")
            head[name] = value
        else:
            body.append(line)
    rows = list(csv.DictReader(io.StringIO("\n".join(body))))
    ends = {row["kind"]: int(row["count"]) for row in rows if row["code"] == ""}
    objects = [row for row in rows if row["code"] != ""]
    for row in objects:
        for column in ("period", "dx", "dy", "cells", "count"):
            row[column] = int(row[column])
    return head, ends, objects


def run_census(program, bounds, soups, seed, density, threads, cache):
    """The census file of the rule, from `cache` (a folder, or None) when it holds one of these
    options, else run and kept there."""
    rule = ",".join(str(b) for b in bounds)
    kept = cache / f"census-{'-'.join(map(str, bounds))}-{density}.csv" if cache else None
    if kept and kept.exists():
        run_census.cached += 1
        text = kept.read_text(encoding="utf-8")
        head = read_census(text)[0]
        if (head.get("soups"), head.get("seed"), head.get("first-soup")) == (
                str(soups), str(seed), "0"):
            return read_census(text)
    text = subprocess.run(
        [program, "--census", "--rule", rule, "--soups", str(soups), "--seed", str(seed),
         "--density", str(density), "--threads", str(threads)],
        check=True, capture_output=True, text=True).stdout
    if kept:
        kept.write_text(text, encoding="utf-8")
    return read_census(text)


run_census.cached = 0


def known_ships(program, bounds):
    """The known ships that fly under the rule: (name, code, period, dx, dy, cells)."""
    rule = ",".join(str(b) for b in bounds)
    found = []
    for name, cells in KNOWN_SHIPS:
        rows = []
        for y in range(max(c[1] for c in cells) + 1):
            rows.append("".join("o" if (x, y) in cells else "b"
                                for x in range(max(c[0] for c in cells) + 1)))
        text = "x = 56, y = 28\n" + "$".join(rows) + "!\n"
        result = subprocess.run([program, "--objects", "--rule", rule], input=text,
                                capture_output=True, text=True, check=True)
        objects = list(csv.DictReader(io.StringIO(result.stdout)))
        if len(objects) == 1 and objects[0]["kind"] == "spaceship":
            row = objects[0]
            found.append((name, row["code"], int(row["period"]), int(row["dx"]),
                          int(row["dy"]), int(row["min_cells"])))
    return found


def decode(code):
    """The living cells (x, y) of a code, in the RLE grid, as the README's "Objects and codes"
    reads it."""
    body = code.split("_", 1)[1]
    cells = []
    for strip, text in enumerate(body.split("z")):
        x = 0
        at = 0
        while at < len(text):
            c = text[at]
            if c == "w":
                x += 2
            elif c == "x":
                x += 3
            elif c == "y":
                at += 1
                x += 4 + int(text[at], 32)
            else:
                value = int(c, 32)
                for bit in range(5):
                    if value >> bit & 1:
                        cells.append((x, 5 * strip + bit))
                x += 1
            at += 1
    return cells


def svg(code):
    """The object drawn as triangles: alive filled, the empty ones of its box outlined."""
    cells = set(decode(code))
    width = max(x for x, _ in cells) + 1
    height = max(y for _, y in cells) + 1
    row = TRIANGLE * math.sqrt(3) / 2
    parts = []
    for y in range(height):
        for x in range(width):
            left = x * TRIANGLE / 2
            top, bottom = y * row, (y + 1) * row
            if (x + y) % 2:  # ▲
                points = [(left, bottom), (left + TRIANGLE, bottom), (left + TRIANGLE / 2, top)]
            else:  # ▼
                points = [(left, top), (left + TRIANGLE, top), (left + TRIANGLE / 2, bottom)]
            text = " ".join(f"{px + 1:.1f},{py + 1:.1f}" for px, py in points)
            if (x, y) in cells:
                parts.append(f'<polygon points="{text}" fill="#d22" stroke="#800" '
                             'stroke-width="0.5"/>')
            else:
                parts.append(f'<polygon points="{text}" fill="none" stroke="#ccc" '
                             'stroke-width="0.5"/>')
    w = (width + 1) * TRIANGLE / 2 + 2
    h = height * row + 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
            f'viewBox="0 0 {w:.1f} {h:.1f}"><title>{code}</title>' + "".join(parts) + "</svg>\n")


class Codes:
    """How the page writes codes: drawn beside them, long ones as links to their list."""

    def __init__(self, folder):
        self.folder = folder
        self.long = []
        self.drawn = set()

    def cell(self, code, picture=True):
        if len(code) >= LONG_CODE:
            if code not in self.long:
                self.long.append(code)
            number = self.long.index(code) + 1
            return f"[{code[:code.index('_')]}_… ({len(code):,} characters)](census/long-codes.md#code-{number})"
        if picture:
            self.drawn.add(code)
            return f"![{code}](census/{code}.svg) `{code}`"
        return f"`{code}`"

    def write(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        for old in self.folder.glob("*.svg"):
            old.unlink()
        for code in sorted(self.drawn):
            (self.folder / f"{code}.svg").write_text(svg(code), encoding="utf-8")
        lines = ["# Long codes of the census", "",
                 f"Codes of {LONG_CODE} characters and more, which [the census](../census.md) "
                 "links to by number.", ""]
        for number, code in enumerate(self.long, 1):
            lines += [f"## Code {number}", "", "```", code, "```", ""]
        (self.folder / "long-codes.md").write_text("\n".join(lines), encoding="utf-8")


def rule_name(bounds, stays, births):
    return f"({', '.join(map(str, bounds))}) S{count_text(stays)}/B{count_text(births)}"


def rule_string(stays, births):
    return f"R2,C2,S{count_text(stays)},B{count_text(births)},N@055880L"


def commonest(objects, kind, codes):
    of_kind = [row for row in objects if row["kind"] == kind]
    if not of_kind:
        return "–"
    best = min(of_kind, key=lambda row: (-row["count"], row["code"]))
    if best["count"] == 1:
        return f"no object seen twice ({len(of_kind):,} kinds)"
    return f"{codes.cell(best['code'])} {best['count']:,}"


def own_objects(by_density):
    """Densities at which most settled soups left one object, seen in no other soup: (density,
    settled, kinds, mean cells of those seen once, their commonest period)."""
    found = []
    for density, (head, ends, objects) in by_density.items():
        settled = ends.get("settled", 0)
        once = [row for row in objects if row["count"] == 1]
        counted = sum(row["count"] for row in objects)
        if settled >= 100 and len(once) >= settled / 2 and counted <= 1.5 * settled:
            periods = {}
            for row in once:
                periods[row["period"]] = periods.get(row["period"], 0) + 1
            found.append((density, settled, len(objects),
                          sum(row["cells"] for row in once) / len(once),
                          max(periods, key=periods.get)))
    return found


def write_page(out, rules, densities, soups, seed, threads, elapsed, version):
    """rules: (bounds, stays, births, {density: (head, ends, objects)}, known) in atlas order."""
    codes = Codes(out.parent / "census")
    one_in = ", ".join(f"one in {d}" for d in densities)
    lines = [
        "# The census of every rule",
        "",
        f"Every rule whose births need at least one live neighbour, {soups:,} soups each at "
        f"each density ({one_in}; 16 × 16 index pairs, no symmetry, seed {seed}, at most 2,000 "
        f"generations), as `tools/census-all.py` made it with `trilife-survey --census` "
        f"(version {version}) on {threads} threads, {elapsed}. The 2,401 "
        f"bound settings admit {len(rules)} distinct rules of this kind; each is named by its "
        "first bounds (LiveLower, LiveUpper, EmptyLower, EmptyUpper) and by the counts it "
        "admits, S for stays and B for born, and its rule string can be pasted into other "
        "programs (the census runs on the unbounded plane, so it has no `:P56,28`).",
        "",
        "Codes are the program's own (see the README's \"Objects and codes\"); a count is the "
        "number of times the object was left by a settled soup. Each code drawn is the object "
        "in the phase and orientation that its code decodes to, living triangles filled. Codes "
        f"of {LONG_CODE} characters and more are listed in [long-codes](census/long-codes.md) "
        "and linked by number. `trilife-survey --census` with the same options gives each "
        "object's sample soups, and `--soup N` makes one again.",
        "",
        "## Rules that have spaceships",
        "",
        "Every spaceship found, by the soups (with the count at each density) or by running "
        "the README's known ships alone under the rule (\"known\").",
        "",
        "| rule | rule string | spaceship | cells | period | speed | "
        + " | ".join(f"one in {d}" for d in densities) + " | found by |",
        "| --- | --- | --- | --- | --- | --- | " + " | ".join("---" for _ in densities)
        + " | --- |",
    ]
    for bounds, stays, births, by_density, known in rules:
        ships = {}
        for density, (head, ends, objects) in by_density.items():
            for row in objects:
                if row["kind"] == "spaceship":
                    ship = ships.setdefault(row["code"], dict(row, counts={}, by=set()))
                    ship["counts"][density] = row["count"]
                    ship["by"].add("soups")
        for name, code, period, dx, dy, cells in known:
            ship = ships.setdefault(code, {"code": code, "period": period, "dx": dx, "dy": dy,
                                           "cells": cells, "counts": {}, "by": set()})
            ship["by"].add("known")
        for ship in sorted(ships.values(), key=lambda r: (r["cells"], r["period"], r["code"])):
            counts = " | ".join(f"{ship['counts'].get(d, 0):,}" for d in densities)
            lines.append(
                f"| {rule_name(bounds, stays, births)} | `{rule_string(stays, births)}` "
                f"| {codes.cell(ship['code'])} | {ship['cells']} | {ship['period']} "
                f"| {ship_speed(ship['dx'], ship['dy'], ship['period'])} | {counts} "
                f"| {', '.join(sorted(ship['by']))} |")

    lines += [
        "",
        "## Rules whose soups each make an object of their own",
        "",
        "Where survival admits most counts (0 or 1 up to 4 or 5, say), most triangles of a "
        "dense soup already have a count that keeps them alive: the soup loses a few cells, "
        "then freezes or locks into a short cycle close to its own random shape, one object "
        "that no other soup leaves. Such a census finds about as many kinds as settled soups, "
        "nearly all seen once, and the tables below say \"no object seen twice\" with their "
        "number of kinds rather than name a commonest one. Listed are the rules and densities "
        "where at least half the settled soups left an object seen once and the soups left at "
        "most 1.5 objects each; at one in 10 the same rules' sparse soups mostly break into "
        "small common pieces.",
        "",
        "| rule | one in | settled | kinds | mean cells of those seen once | their commonest "
        "period |",
        "| --- | --- | --- | --- | --- | --- |",
    ]
    for bounds, stays, births, by_density, known in rules:
        for density, settled, kinds, cells, period in own_objects(by_density):
            lines.append(f"| {rule_name(bounds, stays, births)} | {density} | {settled:,} "
                         f"| {kinds:,} | {cells:,.0f} | {period} |")

    for density in densities:
        lines += [
            "",
            f"## Every rule, one in {density}",
            "",
            "| rule | rule string | settled | exploded | unresolved | kinds | commonest still "
            "life | commonest oscillator | commonest spaceship |",
            "| --- | --- | --- | --- | --- | --- | --- | --- | --- |",
        ]
        for bounds, stays, births, by_density, known in rules:
            head, ends, objects = by_density[density]
            lines.append(
                f"| {rule_name(bounds, stays, births)} | `{rule_string(stays, births)}` "
                f"| {ends.get('settled', 0):,} | {ends.get('exploded', 0):,} "
                f"| {ends.get('unresolved', 0):,} | {len(objects):,} "
                f"| {commonest(objects, 'still', codes)} "
                f"| {commonest(objects, 'oscillator', codes)} "
                f"| {commonest(objects, 'spaceship', codes)} |")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    codes.write()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--soups", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--threads", type=int, default=4)
    parser.add_argument("--densities", default="2,10",
                        help="the densities to take each census at, one in N (default 2,10)")
    parser.add_argument("--out", type=Path, default=REPO / "docs" / "census.md")
    parser.add_argument("--program", default=str(REPO / "build" / "survey" / "trilife-survey"))
    parser.add_argument("--cache", type=Path,
                        help="a folder to keep each census file in, and to take it from when it "
                        "holds one of the same soups and seed")
    options = parser.parse_args()
    if options.soups < 1:
        parser.error("--soups must be at least 1")
    try:
        densities = [int(d) for d in options.densities.split(",")]
    except ValueError:
        densities = []
    if not densities or any(not 1 <= d <= 10 for d in densities):
        parser.error("--densities takes numbers 1 … 10 separated by commas")

    if options.cache:
        options.cache.mkdir(parents=True, exist_ok=True)
    rules = distinct_rules()
    started = time.monotonic()
    done = []
    version = "?"
    for at, (bounds, stays, births) in enumerate(rules, 1):
        by_density = {density: run_census(options.program, bounds, options.soups, options.seed,
                                          density, options.threads, options.cache)
                      for density in densities}
        version = next(iter(by_density.values()))[0].get("version", version)
        done.append((bounds, stays, births, by_density, known_ships(options.program, bounds)))
        print(f"\r{at}/{len(rules)} rules, {time.monotonic() - started:.0f} s", end="",
              file=sys.stderr, flush=True)
    elapsed = time.monotonic() - started
    print(file=sys.stderr)
    took = (f"in {elapsed / 60:.0f} minutes" if run_census.cached == 0 else
            f"{run_census.cached} of its census files kept from an earlier run")
    write_page(options.out, done, densities, options.soups, options.seed, options.threads,
               took, version)
    print(f"{len(rules)} rules in {elapsed:.0f} s; wrote {options.out}")


if __name__ == "__main__":
    main()
