#!/usr/bin/env python3
"""What each purchase does to what the restaurant earns, measured with canteen-sim.

For every purchase the bot makes in the first MINUTES of one play period, two runs of the same
seed are played: one that stops buying just before it (--max-purchases N-1) and one that stops
just after it (N), both to AFTER minutes past the purchase. The same seed brings the same guests
with the same orders, so the difference in "coins the restaurant earned" (summary.txt) is the
purchase's own effect over those minutes.

    tools/sim/purchase_effects.py --policy tapper --seeds 1,2,3 --minutes 30 --after 5 [--tap-every S]

Prints one line per purchase and, per kind, how many raised, kept or lowered the income.

With --guests K the effect is measured apart from the guests' luck: the run of each seed writes
the restaurant as it stood just before and just after each purchase (canteen-sim --states yes),
and each of the two is played from that state, with no purchase, for AFTER minutes under K
other guest seeds (the same K for both); the purchase's effect is the difference of the means.
A purchase that changes when a table frees or what a guest is served (a faster worker, a new
dish) changes every later order and seat, so one pair of runs shows its effect plus that luck
(a few per cent either way); the mean over K seeds shows the effect. With --night each of those
runs has two periods with a night between them, and the welcome-back reward counts with what
the restaurant earned (the offline decorations raise only that).
"""
import argparse
import concurrent.futures
import csv
import math
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SIM = os.path.join(HERE, "..", "..", "build", "bin", "canteen-sim")


def run(args, out, seed, seconds, max_purchases, extra=(), days=1):
    cmd = [args.sim, "--days", str(days), "--play", "1x%ds" % seconds, "--policy", args.policy, "--seed", str(seed),
           "--tap-every", str(args.tap_every), "--out", out] + list(extra)
    if max_purchases is not None:
        cmd += ["--max-purchases", str(max_purchases)]
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return out


def summary_number(out, label):
    text = open(os.path.join(out, "summary.txt"), encoding="utf-8").read()
    m = re.search(re.escape(label) + r": (-?\d+)", text)
    if not m:
        sys.exit("no '%s' in %s/summary.txt" % (label, out))
    return int(m.group(1))


def earned(out):
    return summary_number(out, "coins the restaurant earned")


def income(out, night):
    """What the restaurant earned, with the welcome-back reward when the run had a night."""
    return earned(out) + (summary_number(out, "welcome-back coins") if night else 0)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--policy", default="tapper", choices=["tapper", "greedy", "idle"])
    p.add_argument("--seeds", default="1,2,3")
    p.add_argument("--minutes", type=float, default=30)
    p.add_argument("--after", type=float, default=5)
    p.add_argument("--tap-every", type=float, default=0)
    p.add_argument("--sim", default=DEFAULT_SIM)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--guests", type=int, default=0,
                   help="measure each purchase from its before/after states under this many guest seeds")
    p.add_argument("--night", action="store_true", help="with --guests: a night between two periods")
    args = p.parse_args()
    work = tempfile.mkdtemp(prefix="purchase-effects-")
    seeds = [int(s) for s in args.seeds.split(",")]

    pairs = []
    for seed in seeds:
        states = ["--states", "yes"] if args.guests else []
        full = run(args, os.path.join(work, "s%d-all" % seed), seed, int(args.minutes * 60), None, states)
        with open(os.path.join(full, "purchases.csv"), encoding="utf-8") as f:
            for n, row in enumerate(csv.DictReader(f), 1):
                pairs.append((seed, n, float(row["play_seconds"]), row["kind"], row["id"]))

    def measure(pair):
        seed, n, at, kind, pid = pair
        seconds = int(math.ceil((at + args.after * 60) / 60.0) * 60)
        a = run(args, os.path.join(work, "s%d-n%d-without" % (seed, n)), seed, seconds, n - 1)
        b = run(args, os.path.join(work, "s%d-n%d-with" % (seed, n)), seed, seconds, n)
        return pair, earned(a), earned(b), None

    def measure_apart(pair):
        seed, n, at, kind, pid = pair
        states = os.path.join(work, "s%d-all" % seed, "states")
        seconds = int(args.after * 60)
        days = 2 if args.night else 1
        a_all, b_all, up = 0, 0, 0
        for g in range(1, args.guests + 1):
            guest_seed = 1000 * seed + g
            a = income(run(args, os.path.join(work, "s%d-n%d-g%d-without" % (seed, n, g)), guest_seed, seconds, 0,
                           ["--profile", os.path.join(states, "%03d-before.json" % n)], days), args.night)
            b = income(run(args, os.path.join(work, "s%d-n%d-g%d-with" % (seed, n, g)), guest_seed, seconds, 0,
                           ["--profile", os.path.join(states, "%03d-after.json" % n)], days), args.night)
            a_all, b_all, up = a_all + a, b_all + b, up + (b > a)
        return pair, a_all // args.guests, b_all // args.guests, up

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(measure_apart if args.guests else measure, pairs))

    tally = defaultdict(lambda: [0, 0, 0])
    print("seed  n  minute kind        id                      without       with  change%s" %
          ("  (raised under k of %d guest seeds)" % args.guests if args.guests else ""))
    for (seed, n, at, kind, pid), a, b, up in results:
        change = (b - a) / a * 100 if a else 0.0
        tally[kind][0 if b > a else 1 if b == a else 2] += 1
        print("%4d %3d %6.1f  %-10s  %-18s %11d %10d  %+6.1f%%%s%s" %
              (seed, n, at / 60, kind, pid, a, b, change, "" if up is None else "  %d/%d" % (up, args.guests),
               "  lower" if b < a else ""))
    print()
    for kind, (up, same, down) in sorted(tally.items()):
        print("%-10s raised %3d  kept %3d  lowered %3d" % (kind, up, same, down))


if __name__ == "__main__":
    main()
