#!/usr/bin/env python3
"""Writes res/levels/levels.json: the hand-made levels below and a placeholder for every other level.

The placeholders are valid, playable levels of the data's shape (brick pyramids of plain cards with
a few special cards) so that every level can be started and checked; they are meant to be replaced
by designed levels. The output is the same on every run.

    python3 tools/levelgen/levelgen.py [OUT]
"""

import json
import math
import random
import sys
from pathlib import Path

LEVEL_COUNT = 220
CARD_W, CARD_H = 90, 128  # at scale 1.0
TABLE_X = (58, 1221)  # card centres stay inside the table area, above the piles at the bottom
TABLE_Y = (193, 648)
SCALE_CODES = {0: 1.0, 1: 0.95, 2: 0.9, 3: 0.85, 4: 0.8, 5: 0.75, 6: 0.7}

PLAIN, HIDDEN_TWIN, TWIN_COVER, KEY, LOCK = 1, 2, 3, 4, 5
RED_KEY, RED_LOCK, BANDAGED, MOSS_ROOT, MOSSY = 11, 12, 13, 14, 15
# Suit cards: kind 6 + suit field order of the generator flags below (spade, heart, club, diamond).
SUIT_CARD_OF_GEN_SUIT = {0: 8, 1: 6, 2: 7, 3: 9}  # clubs, spades, hearts, diamonds

ALL_SUITS = [1, 1, 1, 1]
# Ranks that pair up to 13, so a level allowing both halves of a pair can always be matched.
RANK_PAIRS = [(1, 12), (2, 11), (3, 10), (4, 9), (5, 8), (6, 7)]


def card(kind, rank, layer, y, x, rotation=0, suit=0):
    return [kind, rank, layer, y, x, rotation, suit]


def gen_flags(ranks, suits=ALL_SUITS, unread=0):
    return suits + [1 if r in ranks else 0 for r in range(1, 14)] + [unread]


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
    # Two layers of a brick pyramid: 8 x 4 cards with 7 x 3 on the gaps between them.
    cards = brick_pyramid(53, 8, 4, scale=0.8, centre_x=640)
    return level(51, 4, [card(PLAIN, 0, *spot) for spot in cards], 0, (250, 400, 530),
                 [1, 4, 5, 6, 7, 8, 9, 12, 13], 78, gen17=1)


def level_220():
    # Seven moss-covered cards freeze the centre; the ten roots that hold them sit in the two wings,
    # half of them under plain cards.
    centre = [card(PLAIN, 0, 1, y, 640 + (i - 3) * 110, (i - 3) * 2) for y in (360, 480) for i in range(7)]
    moss = [card(MOSSY, 0, 2, 420, 640 + (i - 3) * 110) for i in range(7)]

    def wing(side):
        def x(offset):
            return 640 + side * (510 - offset)
        return {
            "low": [card(PLAIN, 0, 1, y, x(0), side * 4) for y in (300, 420, 540)],
            "roots": [card(MOSS_ROOT, 0, 2, y, x(45), -side * 6) for y in (360, 480)],
            "high": [card(PLAIN, 0, 3, y, x(90), side * 3) for y in (300, 420, 540)],
            "top": [card(MOSS_ROOT, 0, 4, y, x(135), -side * 5) for y in (240, 360, 480)],
        }

    left, right = wing(-1), wing(1)
    cards = (centre + left["low"] + right["low"] + moss + left["roots"] + right["roots"] + left["high"] +
             right["high"] + left["top"] + right["top"])
    return level(220, 4, cards, 0, (200, 460, 600), list(range(1, 13)), 82, copies=1)


DESIGNED = {1: level_1, 2: level_2, 6: level_6, 51: level_51, 220: level_220}


# ---- placeholders --------------------------------------------------------------------------------

def pyramid_capacity(cols, rows):
    return sum((cols - k) * (rows - k) for k in range(min(cols, rows)))


def brick_pyramid(count, cols, rows, scale, centre_x, rng=None):
    """Layers of a brick pyramid, lowest first, each layer on the gaps of the one below; the top
    layer is cut short to `count` cards. Gives (layer, y, x, rotation) per card."""
    dx, dy = CARD_W * scale * 1.08, CARD_H * scale * 1.08
    centre_y = sum(TABLE_Y) / 2
    spots = []
    for layer in range(min(cols, rows)):
        layer_cols, layer_rows = cols - layer, rows - layer
        for r in range(layer_rows):
            for c in range(layer_cols):
                x = centre_x + (c - (layer_cols - 1) / 2) * dx
                y = centre_y + (r - (layer_rows - 1) / 2) * dy
                tilt = rng.randint(-5, 5) if rng else 0
                spots.append((layer + 1, round(y), round(x), tilt))
    return spots[:count]


def placeholder_layout(count, rng):
    """A scale code and one or two brick pyramids that fit the table with `count` cards."""
    blocks = 1 if count < 24 else 2
    # Smaller cards for fuller tables, so that a big level does not fill the screen edge to edge.
    for code in range(min(6, count // 12), 7):
        scale = SCALE_CODES[code]
        max_rows = 1 + math.floor((TABLE_Y[1] - TABLE_Y[0]) / (CARD_H * scale * 1.08))
        share = [count // blocks + (1 if b < count % blocks else 0) for b in range(blocks)]
        for rows in range(2, max_rows + 1):
            cols = next(c for c in range(rows, 40) if pyramid_capacity(c, rows) >= share[0])
            width = cols * CARD_W * scale * 1.08
            gap = 60
            if blocks * width + (blocks - 1) * gap <= TABLE_X[1] - TABLE_X[0] - CARD_W * scale:
                offsets = [0] if blocks == 1 else [-(width + gap) / 2, (width + gap) / 2]
                spots = []
                for n, offset in zip(share, offsets):
                    spots += brick_pyramid(n, cols, rows, scale, 640 + offset, rng)
                # Lower layers first, so that a later record lies above an earlier one.
                return code, sorted(spots, key=lambda spot: spot[0])
    raise ValueError(f"no layout for {count} cards")


def add_special_cards(number, cards, suits, rng):
    """Turns some plain cards special. Keys, moss roots and twins' partners go on the top layer so
    that nothing they free can lie over them."""
    top = max(c[2] for c in cards)
    lower = [c for c in cards if c[2] < top]
    upper = [c for c in cards if c[2] == top]
    rng.shuffle(lower)
    rng.shuffle(upper)

    def pairs(low_kind, high_kind, most):
        for _ in range(rng.randint(0, most)):
            if lower and upper:
                lower.pop()[0] = low_kind
                upper.pop()[0] = high_kind

    if number >= 15:
        pairs(LOCK, KEY, 2)
    if number >= 30:
        pairs(RED_LOCK, RED_KEY, 1)
    if number >= 45:
        for _ in range(rng.randint(0, 3)):
            if lower:
                lower.pop()[0] = BANDAGED
    if number >= 60:
        pairs(MOSSY, MOSS_ROOT, 3)
    if number >= 80:
        pairs(HIDDEN_TWIN, TWIN_COVER, 2)
    if number >= 100:
        allowed = [s for s in range(4) if suits[s]]
        for _ in range(rng.randint(0, 2)):
            if upper:
                upper.pop()[0] = SUIT_CARD_OF_GEN_SUIT[rng.choice(allowed)]


def receives_value(c):
    return c[1] != 15 and c[0] not in (3, 6, 7, 8, 9, 10)


def automatic_deck_size(number, cards, allowed_count, copies):
    counted = sum(1 for c in cards if c[1] != 15 and c[0] in (1, 2, 4, 5))
    d = (counted + 3) // allowed_count if number < 145 else copies
    return (d + 1) * allowed_count


def fits(cards, deck_size):
    """Enough codes for every card with some left for the stock, and every record at set-up within
    the 104 the table holds."""
    valued = sum(1 for c in cards if receives_value(c))
    bandages = sum(1 for c in cards if c[0] == BANDAGED)
    return deck_size - valued >= 8 and len(cards) + deck_size - valued + bandages <= 104


def placeholder(number):
    rng = random.Random(number)
    count = max(9, min(80, round(12 + number * 0.25 + rng.randint(-6, 6))))
    code, spots = placeholder_layout(count, rng)
    cards = [card(PLAIN, 0, *spot) for spot in spots]
    suits = ALL_SUITS if number < 30 or rng.random() < 0.8 else rng.choice([[1, 1, 1, 0], [1, 0, 1, 1]])
    suits = list(suits)
    add_special_cards(number, cards, suits, rng)
    ranks = sorted(r for pair in rng.sample(RANK_PAIRS, rng.randint(3, 6)) for r in pair)
    if rng.random() < 0.5:
        ranks.append(13)
    copies = 1 if number >= 145 else 0
    allowed_count = sum(suits) * len(ranks)

    stock = 0
    if not (number <= 5 or (number < 145 and number % 5 == 0 and
                            fits(cards, automatic_deck_size(number, cards, allowed_count, copies)))):
        valued = sum(1 for c in cards if receives_value(c))
        bandages = sum(1 for c in cards if c[0] == BANDAGED)
        wanted = max(36, valued + 10 + rng.randint(0, 20))
        stock = min(100, 104 - len(cards) + valued - bandages, wanted) // 2 * 2

    turnovers = rng.randint(1, 3) if number <= 20 else rng.randint(0, 2)
    growth = 1 + number / 440
    stars = [round(count * factor * growth / 5) * 5 for factor in (4.5, 8, 11)]
    return level(number, code, cards, turnovers, stars, ranks, stock, copies, suits)


# ---- output --------------------------------------------------------------------------------------

def format_level(entry):
    """One level per block and one card per line, so a diff shows which card moved."""
    cards = ",\n".join("        " + json.dumps(c) for c in entry["cards"])
    return (f'    {{"level": {entry["level"]}, "scale": {entry["scale"]}, "stock": {entry["stock"]},\n'
            f'     "stage": {json.dumps(entry["stage"])},\n'
            f'     "gen": {json.dumps(entry["gen"])},\n'
            f'     "cards": [\n{cards}\n     ]}}')


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "res/levels/levels.json"
    levels = [DESIGNED[n]() if n in DESIGNED else placeholder(n) for n in range(1, LEVEL_COUNT + 1)]
    out.write_text('{"levels": [\n' + ",\n".join(format_level(e) for e in levels) + "\n]}\n")


if __name__ == "__main__":
    main()
