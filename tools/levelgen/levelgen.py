#!/usr/bin/env python3
"""Writes res/levels/levels.json, all 220 levels: the five hand-made ones below and the designed ones
that the map plan (plan.py) lays out with the shapes (shapes.py) and special cards (card_kinds.py).
Star scores and easing steps come from the calibration (calibration.json, written by calibrate.py).
The output is the same on every run.

    python3 tools/levelgen/levelgen.py [OUT]
"""

import argparse
import json
import random
from pathlib import Path

from card_kinds import place_specials
from cards import ACE, BANDAGED, HIDDEN_TWIN, KEY, KING, LOCK, MOSS_COVERED, MOSS_ROOT, PLAIN, receives_deck_value
from layout import place
from plan import LEVEL_COUNT, level_plan

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
CALIBRATION = HERE / "calibration.json"
LEVELS = ROOT / "res/levels/levels.json"

ALL_SUITS = [1, 1, 1, 1]


def card(kind, rank, layer, y, x, rotation=0, suit=0):
    return [kind, rank, layer, y, x, rotation, suit]


def gen_flags(ranks, suits=ALL_SUITS, unread=0):
    return suits + [1 if r in ranks else 0 for r in range(ACE, KING + 1)] + [unread]


def stage(turnovers, stars, card_count, copies=0):
    # Fields the game does not read keep the values the data always had.
    return [1, 0, 1, turnovers, 1, 960, 640, 85, 128, *stars, 0, copies, card_count]


def level(number, scale, cards, turnovers, stars, ranks, stock, copies=0, suits=ALL_SUITS, gen17=0):
    return {
        "level": number,
        "scale": scale,
        "cards": cards,
        "stage": stage(turnovers, stars, len(cards), copies),
        "gen": gen_flags(ranks, suits, gen17),
        "stock": stock,
    }


# ---- hand-made levels ----------------------------------------------------------------------------

def level_1():
    # The first level teaches the pairs: a loose fan of nine cards, every one soon reachable.
    ranks = [10, 11, 11, 13, 5, 12, 5, 6, 12]
    spots = [  # layer, y, x, rotation
        (1, 324, 871, 40), (1, 324, 409, -40), (1, 470, 640, 0),
        (2, 400, 770, 18), (2, 400, 510, -18), (2, 300, 640, 0),
        (3, 470, 900, 8), (3, 470, 380, -8), (3, 400, 640, 0),
    ]
    cards = [card(PLAIN, rank, *spot) for rank, spot in zip(ranks, spots)]
    return level(1, 100, cards, 4, (20, 35, 50), [1, 2, 3, 10, 11, 12], 0)


def level_2():
    # A row of five with a row of four below and above it; the row starts with A, 2, 3.
    middle = [card(PLAIN, rank, 1, 388, x) for rank, x in zip([1, 2, 3, 0, 0], [412, 528, 639, 752, 868])]
    below = [card(PLAIN, 0, 2, 318, x, r) for x, r in zip([470, 584, 696, 810], [-4, 2, -2, 4])]
    above = [card(PLAIN, 0, 2, 458, x, r) for x, r in zip([470, 584, 696, 810], [4, -2, 2, -4])]
    return level(2, 80, middle + below + above, 2, (60, 120, 230), [1, 3, 5, 6, 7, 8, 10, 12], 0)


def level_6():
    # A honeycomb of rows 3-4-5-4-3: the long middle row lies lowest, the short rows on top.
    rows = [(1, 420, 5), (2, 350, 4), (2, 490, 4), (3, 280, 3), (3, 560, 3)]
    cards = [card(PLAIN, 0, layer, y, round(640 + (i - (n - 1) / 2) * 84))
             for layer, y, n in rows for i in range(n)]
    return level(6, 4, cards, 1, (80, 105, 120), [4, 5, 6, 7, 8, 9], 36)


def level_51():
    # A stepped mound of plain cards, each layer on the gaps of the one below.
    layout = place("mound", 53, 4)
    cards = [card(PLAIN, 0, layer, y, x, rotation) for layer, x, y, rotation in layout.spots]
    return level(51, layout.scale_code, cards, 0, (250, 400, 530),
                 [1, 4, 5, 6, 7, 8, 9, 12, 13], 78, gen17=1)


def level_220():
    # The last level: a band of ten moss roots along the top holds seven moss-covered cards frozen
    # over two open rows of plain cards; one pass through the stock and no turnover, so every card
    # lies open and the stock is the whole puzzle.
    rows = [card(PLAIN, 0, 1, y, round(640 + (i - 6) * 82), (i - 6) * (1 if y < 300 else -1))
            for y in (250, 362) for i in range(13)]
    moss = [card(MOSS_COVERED, 0, 1, 474, 640 + (i - 3) * 130, (i - 3) * 3) for i in range(7)]
    roots = [card(MOSS_ROOT, 0, 1, 586, round(640 + (i - 4.5) * 104), 0) for i in range(10)]
    return level(220, 4, rows + moss + roots, 0, (200, 460, 600), list(range(1, 13)), 82, copies=1)


DESIGNED = {1: level_1, 2: level_2, 6: level_6, 51: level_51, 220: level_220}



# ---- designed levels -----------------------------------------------------------------------------

RANK_NO_VALUE = 15  # a rank constraint that takes no value from the deck
DECK_SIZING_KINDS = (PLAIN, HIDDEN_TWIN, KEY, LOCK)  # the cards the deck builder counts for its copies


def receives_value(c):
    return c[1] != RANK_NO_VALUE and receives_deck_value(c[0])


def automatic_deck_size(number, cards, allowed_count, copies):
    """The deck the deck builder makes for a stock size of 0."""
    counted = sum(1 for c in cards if c[1] != RANK_NO_VALUE and c[0] in DECK_SIZING_KINDS)
    d = (counted + 3) // allowed_count if number < 145 else copies
    return (d + 1) * allowed_count


def records_at_setup(cards, deck_size):
    valued = sum(1 for c in cards if receives_value(c))
    bandages = sum(1 for c in cards if c[0] == BANDAGED)
    return len(cards) + deck_size - valued + bandages


MIN_SPARE = 10  # stock cards left after the deal, at the least
MAX_RECORDS = 104  # card records a level may have at set-up, so two bought jokers still find a model


def stock_size(plan, cards, allowed_count, copies):
    """0 (the deck builder's own size) where the plan asks for it and it leaves a fair stock; else an
    even deck size of 36 to 100 that gives the planned spare cards within the table's records."""
    valued = sum(1 for c in cards if receives_value(c))
    room = min(100, MAX_RECORDS - records_at_setup(cards, 0))
    if plan.auto_stock and not plan.fill_records:
        size = automatic_deck_size(plan.number, cards, allowed_count, copies)
        if size - valued >= MIN_SPARE + 4 and records_at_setup(cards, size) <= MAX_RECORDS:
            return 0
    size = room if plan.fill_records else min(room, max(36, valued + plan.spare))
    size -= size % 2
    if size - valued < MIN_SPARE:
        raise ValueError(f"level {plan.number}: {len(cards)} cards leave too small a stock")
    return size


def provisional_stars(cards):
    """Stars until the calibration has measured the level."""
    return [len(cards) * 4, len(cards) * 7, len(cards) * 10]


def designed_level(number, calibration):
    entry = calibration.get(str(number), {})
    variant = entry.get("variant", 0)
    plan = level_plan(number, entry.get("ease", 0), variant)
    layout = place(plan.shape, plan.cards, plan.scale_code)
    kinds = place_specials(layout, plan.mechanics, random.Random(number + 1000 * variant))
    cards = [card(kind, 0, layer, y, x, rotation)
             for kind, (layer, x, y, rotation) in zip(kinds, layout.spots)]
    copies = 1 if number >= 145 else 0
    allowed_count = sum(plan.suits) * len(plan.ranks)
    stock = stock_size(plan, cards, allowed_count, copies)
    stars = entry.get("stars", provisional_stars(cards))
    return level(number, layout.scale_code, cards, plan.turnovers, stars, plan.ranks, stock, copies,
                 plan.suits)


def load_calibration():
    if not CALIBRATION.exists():
        return {}
    return json.loads(CALIBRATION.read_text())["levels"]


# ---- output --------------------------------------------------------------------------------------

def format_level(entry):
    """One level per block and one card per line, so a diff shows which card moved."""
    cards = ",\n".join("        " + json.dumps(c) for c in entry["cards"])
    return (f'    {{"level": {entry["level"]}, "scale": {entry["scale"]}, "stock": {entry["stock"]},\n'
            f'     "stage": {json.dumps(entry["stage"])},\n'
            f'     "gen": {json.dumps(entry["gen"])},\n'
            f'     "cards": [\n{cards}\n     ]}}')


def write_levels(out=LEVELS, calibration=None, levels=None):
    """Writes the level data; `calibration` (level -> entry) stands for calibration.json when given.
    With `levels`, only those are built anew and every other level keeps its entry in `out`."""
    calibration = load_calibration() if calibration is None else calibration
    kept = json.loads(Path(out).read_text())["levels"] if levels is not None else []
    entries = [kept[n - 1] if levels is not None and n not in levels else built_level(n, calibration)
               for n in range(1, LEVEL_COUNT + 1)]
    Path(out).write_text('{"levels": [\n' + ",\n".join(format_level(e) for e in entries) + "\n]}\n")


def built_level(number, calibration):
    return DESIGNED[number]() if number in DESIGNED else designed_level(number, calibration)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out", nargs="?", default=str(LEVELS),
                        help="the level data file to write (default: %(default)s)")
    write_levels(parser.parse_args().out)


if __name__ == "__main__":
    main()
