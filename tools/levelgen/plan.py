"""The plan of the map: for every level its shape, size, card scale, special cards, turnovers, spare
stock and ranks. Difficulty rises along the map in waves; the hard levels get fewer turnovers, a
smaller stock and more special cards than their neighbours, and each special kind is first met on an
easy level of its own before it joins the mix."""

import math
import random

from cards import ACE, KING, PAIR_SUM
from shapes import FIGURES, SHAPES

LEVEL_COUNT = 220
HARD_LEVELS = {15, 20, 25, 30, 37, 40, 45, 49, 54, 59, 61, 74, 76, 81, 83, 87, 103, 105, 111, 114, 115, 117,
               122, 125, 126, 128, 132, 136, 139, 142, 143, 147, 148, 152, 153, 154, 156, 157, 162, 166,
               169, 174, 176, 182, 186, 194, 197, 202, 211}

# Where each special kind is first met; that level has it alone, a few of it, on a small table.
INTRODUCTIONS = {
    12: "lock",
    23: "bandage",
    34: "red_lock",
    47: "twins",
    63: "spade_card",
    70: "heart_card",
    79: "club_card",
    89: "diamond_card",
    100: "moss",
}

# The level with the most card records at set-up: every record the table has room for (104).
FULLEST_LEVEL = 190

# Shapes taken in turn along the map; a figure is taken when its size suits the level.
SHAPE_TURNS = ["pyramid", "wall", "peaks", "rings", "figure", "diamond", "twin_peaks", "mound",
               "spiral", "figure", "four_peaks", "pyramid", "figure", "wall", "rings", "diamond", "figure",
               "twin_peaks"]

RANK_PAIRS = [(rank, PAIR_SUM - rank) for rank in range(ACE, PAIR_SUM // 2 + 1)]  # (1, 12) .. (6, 7)
MIN_SPARE = 12  # the fewest stock cards a plan leaves beyond the table's


class LevelPlan:
    def __init__(self, number, shape, cards, scale_code, mechanics, turnovers, spare, ranks, suits,
                 auto_stock, fill_records=False):
        self.number = number
        self.shape = shape
        self.cards = cards  # wanted table cards (a figure brings its own count)
        self.scale_code = scale_code  # the largest cards the level may use
        self.mechanics = mechanics  # special mechanic -> how many
        self.turnovers = turnovers
        self.spare = spare  # stock cards wanted beyond those the table takes
        self.ranks = ranks
        self.suits = suits  # generator flags: clubs, spades, hearts, diamonds
        self.auto_stock = auto_stock  # let the deck builder size the deck
        self.fill_records = fill_records


def introduced_by(number):
    return [mechanic for level, mechanic in sorted(INTRODUCTIONS.items()) if level <= number]


def wanted_cards(number):
    """Table cards along the map: from a dozen to about 75, in waves of nine levels."""
    trend = 12 + 56 * (number / LEVEL_COUNT) ** 0.9
    return max(9, min(80, round(trend + 6 * math.sin(number * 2 * math.pi / 9))))


def choose_shape(number, cards, rng):
    turn = SHAPE_TURNS[number % len(SHAPE_TURNS)]
    if turn == "figure":
        near = [name for name in FIGURES if abs(SHAPES[name].size - cards) <= 8]
        if near:
            return rng.choice(sorted(near))
        turn = "pyramid"
    if turn == "four_peaks" and cards > 36:
        turn = "peaks"
    if turn in ("peaks", "twin_peaks") and cards > 60:
        turn = "wall"
    return turn


def choose_mechanics(number, hard, rng):
    if number in INTRODUCTIONS:
        return {INTRODUCTIONS[number]: 2}
    known = introduced_by(number)
    if not known or number == 51:
        return {}
    # While kinds are still being introduced the newest one comes on every level, so the player
    # practises it; later it is one among the others. Older kinds join at random.
    still_introducing = number < max(INTRODUCTIONS)
    kinds = [known[-1]] if still_introducing or rng.random() < 0.5 else []
    extra = (number > 140) + hard
    for mechanic in rng.sample(known, min(extra, len(known))):
        if mechanic not in kinds:
            kinds.append(mechanic)
    if rng.random() < 0.15 and not hard:
        kinds = []  # now and then a plain level for a breather
    most = 1 + number // 90 + hard
    return {mechanic: rng.randint(1, most) for mechanic in kinds}


def choose_ranks(number, hard, rng):
    pairs = min(6, 3 + number // 70 + (hard and number > 30) + (rng.random() < 0.3))
    ranks = sorted(r for pair in rng.sample(RANK_PAIRS, pairs) for r in pair)
    if rng.random() < 0.4:
        ranks.append(KING)
    return ranks


def level_plan(number, ease=0, variant=0):
    """The plan of one level; `ease` (from the calibration) makes it kinder step by step: more stock,
    more turnovers, fewer cards and special cards; a negative one stiffer. Another `variant` draws
    the level's choices afresh (shape, special kinds, ranks)."""
    rng = random.Random(number * 7919 + variant * 104729)
    hard = number in HARD_LEVELS
    intro = number in INTRODUCTIONS
    kinder, harder = max(0, ease), max(0, -ease)
    cards = wanted_cards(number) + (4 if hard else 0) - (6 if intro else 0) - 3 * kinder + 2 * harder
    cards = max(9, min(80, cards))
    shape = choose_shape(number, cards, rng)
    if shape in FIGURES:
        cards = SHAPES[shape].size
    scale_code = 2 if number < 30 else 3 if number < 90 else 4
    mechanics = choose_mechanics(number, hard, rng)
    if kinder >= 3:
        mechanics = {m: max(1, n - (kinder - 2)) for m, n in mechanics.items()}
    if number == FULLEST_LEVEL:
        # Four bandaged cards and nothing without a value: with a deck of 100 that is 104 records.
        mechanics = {"bandage": 4}
    base_turnovers = 3 if number < 60 else 2
    turnovers = base_turnovers + (rng.random() < 0.3) - (1 if hard else 0) + (1 if intro else 0)
    turnovers = max(1, min(4, turnovers + (kinder + 1) // 2 - (harder + 1) // 2))
    spare = 26 + number // 10 + rng.randint(-4, 4) - (6 if hard else 0) + 6 * kinder - 4 * harder
    spare = max(MIN_SPARE, spare)
    suits = [1, 1, 1, 1]
    if number > 40 and not hard and rng.random() < 0.12 and not any(m.endswith("_card") for m in mechanics):
        suits[rng.choice([0, 3])] = 0  # three suits only: more pairs of one colour, longer chains
    auto_stock = number <= 5 or (number % 4 == 2 and not hard)
    return LevelPlan(number, shape, cards, scale_code, mechanics, turnovers, spare,
                     choose_ranks(number, hard, rng), suits, auto_stock, number == FULLEST_LEVEL)
