#!/usr/bin/env python3
"""Calibrates the levels with levelcheck and writes calibration.json, which levelgen.py reads.

Every designed level has an easing step (see plan.py): positive steps make it kinder, negative ones
stiffer. The calibration measures the map and then tries several steps at once for the levels that
break a rule, keeping for each the step that meets it:

1. the solver clears at least 60 % of the deals: the smallest kinder step that does;
2. a hard level takes the stiffest step, among a few fresh draws of its plan, that the solver still
   clears comfortably;
3. a hard level's greedy player wins clearly less often than on its nearest easy neighbours: where
   it does not, the neighbours get the smallest kinder step that opens the gap.

Then the star scores are set from the last measurements:

- one star a little below the greedy player's median score, so the greedy player reaches it in
  more than half of the deals it clears (its clears are its best games);
- three stars above the greedy player's 90th percentile and at most the solver's median best score;
- two stars in between.

The hand-made levels (1, 2, 6, 51, 220) keep their own stars and are only measured.

Only the levels asked for (--levels) are measured and changed, in calibration.json and in
res/levels/levels.json; every other level keeps what it has. A hard level's gap to its neighbours
(rule 3) is checked and opened only with neighbours among the levels asked.
"""

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

import levelgen
from level_numbers import level_list, parse_levels
from plan import HARD_LEVELS, LEVEL_COUNT

ROOT = Path(__file__).resolve().parents[2]
LEVELCHECK = ROOT / "build/bin/levelcheck"
SOLVABLE_SHARE = 0.6
SOLVABLE_AIM = 0.63  # a little above the rule, so a level does not sit on its edge
HARD_SOLVABLE_AIM = 0.66
HARD_MARGIN = 0.10  # how much lower a hard level's greedy win share must be than its neighbours'
EASE_RANGE = (-3, 6)
HARD_VARIANTS = 3  # fresh draws of a hard level tried besides its steps


class Calibration:
    def __init__(self, levelcheck, deals, threads):
        self.levelcheck, self.deals, self.threads = levelcheck, deals, threads
        saved = levelgen.load_calibration()
        self.ease = {int(n): e["ease"] for n, e in saved.items() if "ease" in e}
        self.variant = {int(n): e["variant"] for n, e in saved.items() if "variant" in e}
        self.stars = {int(n): e["stars"] for n, e in saved.items() if "stars" in e}
        self.results = {}

    def entries(self, ease, variant):
        entries = {}
        for number in range(1, LEVEL_COUNT + 1):
            entry = {}
            if ease.get(number):
                entry["ease"] = ease[number]
            if variant.get(number):
                entry["variant"] = variant[number]
            if number in self.stars:
                entry["stars"] = self.stars[number]
            if entry:
                entries[str(number)] = entry
        return entries

    def measure(self, levels, ease, variant):
        """levelcheck's lines for `levels`, with the levels built at the easing steps `ease` and the
        variants `variant`."""
        with tempfile.NamedTemporaryFile("w", suffix=".json") as data:
            levelgen.write_levels(data.name, self.entries(ease, variant))
            command = [self.levelcheck, "--levels", level_list(levels), "--deals", str(self.deals),
                       "--seed", "1", "--threads", str(self.threads), "--data", data.name]
            run = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, text=True, check=True)
        return {entry["level"]: entry for entry in map(json.loads, run.stdout.splitlines())}

    def try_steps(self, candidates):
        """Measures every level at each of its candidates, (step, variant) pairs: level ->
        {(step, variant): result}, one levelcheck run per candidate place."""
        tried = {n: {} for n in candidates}
        for k in range(max((len(steps) for steps in candidates.values()), default=0)):
            ease, variant = dict(self.ease), dict(self.variant)
            levels = [n for n, steps in candidates.items() if k < len(steps)]
            for n in levels:
                ease[n], variant[n] = candidates[n][k]
            for n, result in self.measure(levels, ease, variant).items():
                tried[n][candidates[n][k]] = result
        return tried

    def keep(self, number, candidate, result):
        self.ease[number], self.variant[number] = candidate
        self.results[number] = result

    def ease_until(self, levels, good):
        """Gives each level the smallest kinder step (from its own) whose result is good."""
        kinder = {n: range(self.ease.get(n, 0) + 1, EASE_RANGE[1] + 1) for n in levels}
        candidates = {n: [(step, self.variant.get(n, 0)) for step in steps] for n, steps in kinder.items()}
        for n, tried in self.try_steps({n: s for n, s in candidates.items() if s}).items():
            for step in sorted(tried):
                if good(n, tried[step]):
                    self.keep(n, step, tried[step])
                    break
            else:  # none is good enough: the kindest
                step = max(tried, key=lambda s: solvable_share(tried[s]))
                self.keep(n, step, tried[step])

    def stiffen_hard_levels(self, levels):
        hard = [n for n in sorted(HARD_LEVELS & set(levels)) if n not in levelgen.DESIGNED]
        steps = [(step, variant) for variant in range(HARD_VARIANTS) for step in range(EASE_RANGE[0], 5)]
        tried = self.try_steps({n: steps for n in hard})
        for n, by_step in tried.items():
            fit = [s for s, r in by_step.items() if solvable_share(r) >= HARD_SOLVABLE_AIM]
            step = min(fit, key=lambda s: (greedy_share(by_step[s]), abs(s[0]), s[1])) if fit else \
                max(by_step, key=lambda s: solvable_share(by_step[s]))
            self.keep(n, step, by_step[step])

    def open_hard_gaps(self, levels):
        """Eases the easy neighbours, among `levels`, of hard levels whose greedy win share is not
        clearly lower."""
        wanted = {}  # neighbour -> the greedy share it must reach
        for n in sorted(HARD_LEVELS & set(levels)):
            if hard_gap(n, self.results) >= HARD_MARGIN:
                continue
            for m in easy_neighbours(n):
                if m in levels and m not in levelgen.DESIGNED:
                    wanted[m] = max(wanted.get(m, 0), greedy_share(self.results[n]) + HARD_MARGIN + 0.03)
        self.ease_until(wanted,
                        lambda m, r: greedy_share(r) >= wanted[m] and solvable_share(r) >= SOLVABLE_AIM)

    def run(self, levels, redesign=True):
        print(f"calibrating levels {level_list(levels)}: only they change in {levelgen.CALIBRATION.name} "
              f"and {levelgen.LEVELS.name}", file=sys.stderr)
        self.results = self.measure(levels, self.ease, self.variant)
        print(f"measured {len(self.results)} levels", file=sys.stderr)
        if redesign:
            self.redesign(levels)
        for number, result in self.results.items():
            if number not in levelgen.DESIGNED:
                self.stars[number] = stars_from(result)
        levelgen.CALIBRATION.write_text(calibration_text(self.entries(self.ease, self.variant)))
        levelgen.write_levels(levels=set(levels))

    def redesign(self, levels):
        self.ease_until([n for n, r in self.results.items() if n not in levelgen.DESIGNED
                         and n not in HARD_LEVELS and solvable_share(r) < SOLVABLE_AIM],
                        lambda n, r: solvable_share(r) >= SOLVABLE_AIM)
        print("eased the levels the solver clears too seldom", file=sys.stderr)
        self.stiffen_hard_levels(levels)
        print("stiffened the hard levels", file=sys.stderr)
        self.open_hard_gaps(levels)
        print("eased the neighbours of hard levels", file=sys.stderr)

    def report(self):
        results = self.results
        misses = [n for n, r in sorted(results.items()) if solvable_share(r) < SOLVABLE_SHARE]
        hard = sorted(HARD_LEVELS & set(results))
        alone = [n for n in hard if not any(m in results for m in easy_neighbours(n))]
        soft_hard = [n for n in hard if n not in alone and hard_gap(n, results) < HARD_MARGIN]
        print(f"below {SOLVABLE_SHARE:.0%} solvable: {misses or 'none'}", file=sys.stderr)
        print(f"hard levels not clearly harder than their neighbours: {soft_hard or 'none'}", file=sys.stderr)
        if alone:
            print(f"hard levels whose neighbours were not asked for, so not compared: {alone}", file=sys.stderr)


def calibration_text(entries):
    lines = ",\n".join(f'  "{n}": {json.dumps(e)}' for n, e in entries.items())
    return '{"levels": {\n' + lines + "\n}}\n"


def solvable_share(result):
    return result["solvable"] / result["deals"]


def greedy_share(result):
    return result["greedyWins"] / result["deals"]


def easy_neighbours(number):
    """The nearest level on each side that is not hard."""
    found = []
    for step in (-1, 1):
        n = number + step
        while 1 <= n <= LEVEL_COUNT and n in HARD_LEVELS:
            n += step
        if 1 <= n <= LEVEL_COUNT:
            found.append(n)
    return found


def hard_gap(number, results):
    """How far the hard level's greedy win share lies below its neighbours' mean (positive: lower)."""
    neighbours = [results[n] for n in easy_neighbours(number) if n in results]
    if number not in results or not neighbours:
        return HARD_MARGIN
    mean = sum(greedy_share(r) for r in neighbours) / len(neighbours)
    return mean - greedy_share(results[number])


def floor5(value):
    return value - value % 5


def stars_from(result):
    """The three star scores from one level's measurements, integers from 20 to 5900, rising."""
    greedy, best = result["greedyScore"], result["bestScore"] or result["greedyScore"]
    # A quarter of the way from the median down to the 10th percentile: the median itself would
    # leave the share of clears reaching one star at a bare half, at the mercy of the deals drawn.
    one = max(20, floor5(greedy["p50"] - (greedy["p50"] - greedy["p10"]) // 4))
    three = floor5((greedy["p90"] + best["p50"]) // 2)
    if three <= greedy["p90"]:
        three = min(greedy["p90"] + 1, best["p50"])
    three = max(three, one + 2)
    two = (one + three) // 2
    if floor5(two) > one:
        two = floor5(two)
    return [one, two, min(three, 5900)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levelcheck", type=Path, default=LEVELCHECK,
                        help="the levelcheck to measure with (default: the build's, %(default)s)")
    parser.add_argument("--levels", type=parse_levels, default=f"1-{LEVEL_COUNT}",
                        help="the levels to calibrate, as 1-3,7 (default: %(default)s)")
    parser.add_argument("--deals", type=int, default=200, help="deals per level (default: %(default)s)")
    parser.add_argument("--threads", type=int, default=2, help="levelcheck threads (default: %(default)s)")
    parser.add_argument("--stars-only", action="store_true",
                        help="keep the levels as they are and only set the stars again (after a solver change)")
    args = parser.parse_args()
    if not args.levelcheck.is_file():
        parser.error(f"no levelcheck at {args.levelcheck}: build it (cmake --build build --target levelcheck) "
                     "or name one with --levelcheck")
    calibration = Calibration(str(args.levelcheck), args.deals, args.threads)
    calibration.run(args.levels, redesign=not args.stars_only)
    calibration.report()


if __name__ == "__main__":
    main()
