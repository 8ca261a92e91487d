#!/usr/bin/env python3
"""Searches every rule whose births need a live neighbour for ships and oscillators and writes
docs/ships.md.

    tools/search-all.py [--box W,H] [--time-limit S] [--jobs N] [--out FILE] [--csv FILE]
                        [--program PATH]

Each search is one run of `trilife-survey --search --all --connected` for one rule, one period
and one motion, within the box and its time limit: oscillators of period 2 … 6 and ships of
period up to 6 for the motions (2, 0), (4, 0) and (0, 2), which stand for every direction (the
lattice's symmetries take them to the others). The rules are those of tools/census-all.py, each
distinct pair of count sets once. The runs are independent and go on every core asked for.
"""

import argparse
import csv
import importlib.util
import io
import subprocess
import sys
import time
from multiprocessing import Pool
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
# The rule list and the census's helpers are census-all.py's, loaded from its file (its name has
# a dash, so it cannot be imported by name).
_found = importlib.util.spec_from_file_location("census_all", REPO / "tools" / "census-all.py")
census_all = importlib.util.module_from_spec(_found)
_found.loader.exec_module(census_all)

OSCILLATOR_PERIODS = range(2, 7)
MOTIONS = [((2, 0), range(2, 7)), ((4, 0), range(4, 7)), ((0, 2), range(2, 7))]


def jobs(rules):
    for bounds, _, _ in rules:
        for period in OSCILLATOR_PERIODS:
            yield bounds, period, (0, 0)
        for motion, periods in MOTIONS:
            for period in periods:
                yield bounds, period, motion


def run(args):
    program, box, limit, (bounds, period, motion) = args
    command = [program, "--search", "--all", "--connected", "--rle",
               "--rule", ",".join(map(str, bounds)), "--period", str(period),
               "--shift", f"{motion[0]},{motion[1]}", "--box", box, "--time-limit", str(limit)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed: {done.stderr.strip()}")
    rows = list(csv.DictReader(io.StringIO(done.stdout)))
    return bounds, period, motion, rows


def rle_line(text):
    """The RLE's header and rows on one line of the table, comments left out."""
    return " ".join(line for line in text.splitlines() if not line.startswith("#"))


def write_page(out, rules, results, box, limit, seconds, workers):
    by_rule = {}
    for bounds, period, motion, rows in results:
        by_rule.setdefault(bounds, []).append((period, motion, rows))
    lines = [
        "# Ships and oscillators of every rule, found by the SAT search",
        "",
        "Written by `tools/search-all.py`. For each of the "
        f"{len(rules)} distinct rules whose births need a live neighbour, "
        "`trilife-survey --search --all --connected` looked for every connected object in a "
        f"box of {box.replace(',', ' × ')} grid cells: oscillators of period 2 to 6, and ships "
        "of period up to 6 moving (2, 0) (periods 2–6), (4, 0) (periods 4–6) and (0, 2) "
        "(periods 2–6); the lattice's symmetries take these motions to every other direction. "
        f"Each search had {limit} s; {len(results)} searches took {seconds / 60:.1f} minutes on "
        f"{workers} cores. A box this small holds only small objects: larger ones are not "
        "looked for here, and \"none within\" says only that this box holds none.",
        "",
        "Speeds in steps between neighbouring triangles of the same orientation per generation. "
        "\"None within\" lists the periods and motions for which the solver proved the box "
        "holds nothing (more); \"Unknown\" those stopped by the time limit, perhaps after "
        "some objects were listed, so that a box may hold more than the page shows.",
        "",
    ]
    ship_rules = 0
    table = []
    for bounds, stays, births in rules:
        entries = sorted(by_rule.get(bounds, []), key=lambda e: (e[1], e[0]))
        ships = {}
        oscillators = {}  # period: (fewest cells, row, how many)
        none = []
        unknown = []
        for period, motion, rows in entries:
            label = f"p{period}" if motion == (0, 0) else \
                census_all.ship_speed(motion[0], motion[1], period) + f" ({motion[0]}, {motion[1]})"
            objects = [r for r in rows if r["code"]]
            status = [r["kind"] for r in rows if not r["code"]]
            if status and status[0].startswith("unknown"):
                unknown.append(label)
            elif not objects:
                none.append(label)
            for r in objects:
                if motion == (0, 0):
                    period_found = int(r["period"])
                    cells = int(r["cells"])
                    best = oscillators.get(period_found)
                    count = 1 if best is None else best[2] + 1
                    if best is None or cells < best[0]:
                        best = (cells, r, count)
                    oscillators[period_found] = (best[0], best[1], count)
                else:
                    speed = census_all.ship_speed(int(r["dx"]), int(r["dy"]), int(r["period"]))
                    key = (speed, int(r["period"]), motion)
                    best = ships.get(key)
                    cells = int(r["cells"])
                    count = 1 if best is None else best[2] + 1
                    if best is None or cells < best[0]:
                        best = (cells, r, count)
                    ships[key] = (best[0], best[1], count)
        if ships:
            ship_rules += 1
        rule = f"S{census_all.count_text(stays)}/B{census_all.count_text(births)}"
        bound_text = ",".join(map(str, bounds))
        table.append(f"## {rule} ({bound_text})")
        table.append("")
        table.append("Oscillator periods found: " + (", ".join(
            f"{p} ({oscillators[p][2]}, smallest `{oscillators[p][1]['code']}`)"
            for p in sorted(oscillators)) or "none") + ".")
        if ships:
            table.append("")
            table.append("| speed | period | motion | ships | smallest | cells | RLE |")
            table.append("|---|---|---|---|---|---|---|")
            for (speed, period, motion), (cells, r, count) in sorted(
                    ships.items(), key=lambda i: (i[0][1], i[0][2])):
                table.append(f"| {speed} | {period} | ({motion[0]}, {motion[1]}) | {count} | "
                             f"`{r['code']}` | {cells} | "
                             f"`{rle_line(r['rle'])}` |")
        table.append("")
        table.append(f"None within {box.replace(',', ' × ')}: " + (", ".join(none) or "—") + ".")
        if unknown:
            table.append(f"Unknown (time limit): {', '.join(unknown)}.")
        table.append("")
    lines.append(f"{ship_rules} of the {len(rules)} rules have a ship within the box.")
    lines.append("")
    Path(out).write_text("\n".join(lines + table), encoding="utf-8")


def write_objects(path, results):
    """Every object found, one row each, for what the page does not list."""
    with open(path, "w", encoding="utf-8", newline="") as raw:
        writer = csv.writer(raw, lineterminator="\n")
        writer.writerow(["rule", "code", "kind", "period", "dx", "dy", "cells", "rules"])
        for bounds, period, motion, rows in sorted(results):
            for r in rows:
                if r["code"]:
                    writer.writerow([",".join(map(str, bounds)), r["code"], r["kind"], r["period"],
                                     r["dx"], r["dy"], r["cells"], r["rules"]])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--box", default="8,5")
    parser.add_argument("--time-limit", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--out", default=str(REPO / "docs" / "ships.md"))
    parser.add_argument("--program", default=str(REPO / "build" / "survey" / "trilife-survey"))
    parser.add_argument("--rules", type=int, default=0, help="only the first N rules (a trial)")
    parser.add_argument("--csv", help="also every object found, one CSV row each (large)")
    args = parser.parse_args()
    rules = census_all.distinct_rules()
    if args.rules:
        rules = rules[:args.rules]
    work = [(args.program, args.box, args.time_limit, job) for job in jobs(rules)]
    start = time.monotonic()
    results = []
    with Pool(args.jobs) as pool:
        for done, result in enumerate(pool.imap_unordered(run, work, chunksize=4), 1):
            results.append(result)
            if sys.stderr.isatty():
                print(f"\rsearches {done} of {len(work)}", end="", file=sys.stderr, flush=True)
    if sys.stderr.isatty():
        print(file=sys.stderr)
    write_page(args.out, rules, results, args.box, args.time_limit, time.monotonic() - start,
               args.jobs)
    if args.csv:
        write_objects(args.csv, results)


if __name__ == "__main__":
    main()
