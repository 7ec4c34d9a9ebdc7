"""Table layouts: pyramids, peaks, walls, rings, spirals and figures.

A shape gives the cards' places in record order, lowest first: (x, y, rotation). Which card lies on
which follows from that order alone (a later card covers an earlier one it meets), so the layers are
worked out afterwards from the footprints. Every shape is centred on the table area that its card
scale leaves free above the piles.
"""

import math

from geometry import CARD_H, CARD_W, SCREEN_H, TABLE_X, TABLE_Y, lowest_allowed_edge

GAP = 8  # pixels between cards of one row, so that neighbours in a row never cover each other
CENTRE_X = 640


def pitch(scale):
    """Horizontal and vertical distance of two cards that lie side by side without touching."""
    return CARD_W * scale + GAP, CARD_H * scale + GAP


def centre_y(scale):
    low = max(TABLE_Y[0], lowest_allowed_edge(scale) + CARD_H * scale / 2)
    high = min(TABLE_Y[1], SCREEN_H - CARD_H * scale / 2)
    return (low + high) / 2


def usable_height(scale):
    low = max(TABLE_Y[0], lowest_allowed_edge(scale) + CARD_H * scale / 2)
    return min(TABLE_Y[1], SCREEN_H - CARD_H * scale / 2) - low


def trim(places, layers, count):
    """Drops cards of the lowest layers, outermost first, until `count` are left, so the shape keeps
    its outline and its symmetry as far as the count allows."""
    order = sorted(range(len(places)), key=lambda i: (layers[i], -abs(places[i][0] - CENTRE_X)))
    dropped = set(order[:max(0, len(places) - count)])
    return [p for i, p in enumerate(places) if i not in dropped]


def rows_of_cards(rows, scale, tilt=0):
    """Rows given top row first as (cards, x offset in pitches); each row lies half over the row above
    it, so every card covers up to two cards of that row."""
    gx, gy = pitch(scale)
    dy = CARD_H * scale / 2
    top = centre_y(scale) + (len(rows) - 1) * dy / 2
    places, layers = [], []
    for r, (cards, offset) in enumerate(rows):
        for c in range(cards):
            x = CENTRE_X + (c - (cards - 1) / 2 + offset) * gx
            lean = tilt * (c - (cards - 1) / 2) / max(1, cards - 1) * 2
            places.append((x, top - r * dy, round(lean)))
            layers.append(r)
    return places, layers


def max_rows(scale):
    return 1 + int(usable_height(scale) // (CARD_H * scale / 2))


def max_cols(scale):
    return int((TABLE_X[1] - TABLE_X[0] - CARD_W * scale) // pitch(scale)[0]) + 1


def centred(places, scale):
    """The places moved so that their box of centres sits in the middle of the free table."""
    xs, ys = [p[0] for p in places], [p[1] for p in places]
    dx = CENTRE_X - (max(xs) + min(xs)) / 2
    dy = centre_y(scale) - (max(ys) + min(ys)) / 2
    return [(x + dx, y + dy, rotation) for x, y, rotation in places]


# ---- the shapes: each takes the wanted card count and the card scale -------------------------------

def pyramid(count, scale):
    """The classic pyramid: rows growing by one card downwards, each card on two of the row above;
    the smallest one that holds the count, its apex cut flat when the count asks for fewer cards."""
    options = []
    for height in range(2, max_rows(scale) + 1):
        for top in range(1, max_cols(scale) - height + 2):
            total = sum(top + r for r in range(height))
            if total >= count:
                # Only the apex row is cut, and the tallest such pyramid reads best.
                if total - count < top:
                    options.append((-height, total - count, top))
                break
    if not options:
        return None
    height, _, top = min(options)
    places, layers = rows_of_cards([(top + r, 0) for r in range(-height)], scale)
    return trim(places, layers, count)


def diamond(count, scale):
    """Rows widening to the middle and narrowing again: a lozenge."""
    for half in range(2, max_rows(scale) // 2 + 1):
        for widest in range(half + 1, max_cols(scale) + 1):
            rows = [widest - half + r for r in range(half)] + [widest - r for r in range(half + 1)]
            if sum(rows) >= count:
                places, layers = rows_of_cards([(n, 0) for n in rows], scale)
                return trim(places, layers, count)
    return None


def wall(count, scale):
    """Rows of equal length, every other one shifted by half a card, each lying half over the row
    above: a brick wall seen from above, about twice as wide as tall in cards."""
    options = []
    for height in range(3, max_rows(scale) + 1):
        cols = math.ceil(count / height)
        if cols <= max_cols(scale) - 1:
            options.append((abs(cols - 2.2 * height), height, cols))
    if not options:
        return None
    _, height, cols = min(options)
    rows = [(cols, 0.25 if r % 2 else -0.25) for r in range(height)]
    places, layers = rows_of_cards(rows, scale, tilt=4)
    return trim(places, layers, count)


def peaks(count, scale, peak_count=3):
    """Peaks side by side on one shared bottom row; rows above it belong to one peak each."""
    gx, _ = pitch(scale)
    for height in range(3, max_rows(scale) + 1):
        bottom = peak_count * (height - 1) + 1
        total = peak_count * height * (height - 1) // 2 + bottom
        if total < count:
            continue
        if bottom > max_cols(scale):
            return None
        dy = CARD_H * scale / 2
        top = centre_y(scale) + (height - 1) * dy / 2
        places, layers = [], []
        for r in range(height - 1):
            for p in range(peak_count):
                peak_x = (p - (peak_count - 1) / 2) * (height - 1)
                for c in range(r + 1):
                    places.append((CENTRE_X + (peak_x + c - r / 2) * gx, top - r * dy, 0))
                    layers.append(r)
        for c in range(bottom):
            places.append((CENTRE_X + (c - (bottom - 1) / 2) * gx, top - (height - 1) * dy, 0))
            layers.append(height - 1)
        return trim(places, layers, count)
    return None


def twin_peaks(count, scale):
    return peaks(count, scale, 2)


def four_peaks(count, scale):
    return peaks(count, scale, 4)


def brick_mound(count, scale):
    """Layers stacked on the gaps of the layer below, each one card shorter both ways: a stepped
    mound whose top layer lies open."""
    gx, gy = pitch(scale)
    for rows in range(2, int(usable_height(scale) // gy) + 2):
        for cols in range(rows, max_cols(scale) + 1):
            total = sum((cols - k) * (rows - k) for k in range(min(cols, rows)))
            if total < count:
                continue
            places, layers = [], []
            for k in range(min(cols, rows)):
                for r in range(rows - k):
                    for c in range(cols - k):
                        x = CENTRE_X + (c - (cols - k - 1) / 2) * gx
                        y = centre_y(scale) + (r - (rows - k - 1) / 2) * gy
                        places.append((x, y, 0))
                        layers.append(k)
            # The top layer is the one cut short, so the mound keeps its base.
            keep = len(places) - (total - count)
            return places[:keep]
    return None


def _ellipse_fit(scale, extent):
    """Semi-axes of the largest ellipse whose cards, reaching `extent` beyond their centre, fit."""
    low = max(TABLE_Y[0], lowest_allowed_edge(scale) + extent)
    high = min(TABLE_Y[1], SCREEN_H - extent)
    return min(CENTRE_X - TABLE_X[0], 1280 - CENTRE_X - extent) - 4, (high - low) / 2 - 2


def rings(count, scale):
    """Concentric rings of cards turned along the ring; each inner ring lies over the gaps of the
    ring outside it, and a small heap in the middle lies on top. The rings are drawn as small as
    holds the cards, so a few cards make a tight ring and many fill the table."""
    reach = CARD_H * scale / 2
    most_x, most_y = _ellipse_fit(scale, reach)
    step = CARD_H * scale * 0.6
    slot = CARD_W * scale + GAP + 6
    for size in (0.5, 0.6, 0.7, 0.8, 0.9, 1.0):
        rx, ry = most_x * size, most_y * size
        axes = []
        while ry - len(axes) * step > CARD_H * scale * 0.45:
            ax, ay = rx - len(axes) * step, ry - len(axes) * step
            perimeter = math.pi * (3 * (ax + ay) - math.sqrt((3 * ax + ay) * (ax + 3 * ay)))
            axes.append((ax, ay, int(perimeter // slot)))
        if sum(slots for *_, slots in axes) + 3 < count:
            continue
        places = []
        for ring, (ax, ay, slots) in enumerate(axes):
            cards = min(slots, count - len(places))
            shift = (ring % 2) * math.pi / max(1, slots)
            for k in range(cards):
                angle = shift + 2 * math.pi * k / max(1, cards)
                x, y = CENTRE_X + ax * math.cos(angle), centre_y(scale) + ay * math.sin(angle)
                places.append((x, y, 90 - round(math.degrees(angle))))
        while len(places) < count:  # the heap in the middle
            k = count - len(places)
            places.append((CENTRE_X + (k % 3 - 1) * CARD_W * scale * 0.55, centre_y(scale), (k % 3 - 1) * 12))
        return places
    return None


def spiral(count, scale):
    """A spiral arm wound outwards from the middle; the cards lie turned along the arm, every second
    one over its two neighbours, and the arm's turns overlap a little. Centred on the table."""
    spacing = CARD_W * scale * 0.62
    stretch = 1.7  # wider than tall, like the table
    growth = CARD_H * scale * 0.95  # how far the arm moves out per turn
    start = CARD_H * scale * 0.7
    places = []
    angle, travelled, last = 0.0, spacing, None
    while len(places) < count:
        radius = start + growth * -angle / (2 * math.pi)
        point = (radius * stretch * math.cos(angle), radius * math.sin(angle))
        if last is not None:
            travelled += math.hypot(point[0] - last[0], point[1] - last[1])
        if travelled >= spacing:
            places.append((point[0], point[1], 90 - round(math.degrees(angle))))
            travelled = 0.0
        last = point
        angle -= 0.005  # clockwise, outwards
    # Centre the arm's box on the table.
    mid_x = (max(p[0] for p in places) + min(p[0] for p in places)) / 2
    mid_y = (max(p[1] for p in places) + min(p[1] for p in places)) / 2
    places = [(CENTRE_X + x - mid_x, centre_y(scale) + y - mid_y, rotation) for x, y, rotation in places]
    # Every second card goes on top, so half the arm lies open at the start.
    return places[0::2] + places[1::2]


# Figures on a grid of half card steps: a "#" is a card. Cards on neighbouring rows touch corner to
# corner, so the rows lying on top (every second one) cover the rows between them.
FIGURES = {
    "heart": [
        "..#.#...#.#..",
        ".#.#.#.#.#.#.",
        "#.#.#.#.#.#.#",
        ".#.#.#.#.#.#.",
        "..#.#.#.#.#..",
        "...#.#.#.#...",
        "....#.#.#....",
        ".....#.#.....",
        "......#......",
    ],
    "fish": [
        "......#.#.#.........",
        "...#.#.#.#.#.#...#.#",
        "..#.#.#.#.#.#.#.#.#.",
        ".#.#.#.#.#.#.#.#.#..",
        "..#.#.#.#.#.#.#.#.#.",
        "...#.#.#.#.#.#...#.#",
        "......#.#.#.........",
    ],
    "crown": [
        "#.....#.....#",
        ".#...#.#...#.",
        "#.#.#.#.#.#.#",
        ".#.#.#.#.#.#.",
        "#.#.#.#.#.#.#",
        ".#.#.#.#.#.#.",
    ],
    "butterfly": [
        "#.#.#.....#.#.#",
        ".#.#.#...#.#.#.",
        "#.#.#.#.#.#.#.#",
        ".#.#.#.#.#.#.#.",
        "..#.#.#.#.#.#..",
        ".#.#.#.#.#.#.#.",
        "#.#.#.....#.#.#",
    ],
    "arrow": [
        "........#.....",
        ".........#....",
        "#.#.#.#.#.#...",
        ".#.#.#.#.#.#..",
        "#.#.#.#.#.#...",
        ".........#....",
        "........#.....",
    ],
    "cross": [
        "....#.#....",
        ".....#.....",
        "#.#.#.#.#.#",
        ".#.#.#.#.#.",
        "#.#.#.#.#.#",
        ".....#.....",
        "....#.#....",
        ".....#.....",
    ],
    "tree": [
        "......#......",
        ".....#.#.....",
        "....#.#.#....",
        "...#.#.#.#...",
        "..#.#.#.#.#..",
        ".#.#.#.#.#.#.",
        "#.#.#.#.#.#.#",
        ".....#.#.....",
        "......#......",
    ],
    "house": [
        "....#.#....",
        "...#.#.#...",
        "..#.#.#.#..",
        ".#.#.#.#.#.",
        "..#.#.#.#..",
        ".#.#.#.#.#.",
        "..#.#.#.#..",
        ".#.#...#.#.",
    ],
    "star": [
        "......#......",
        ".....#.#.....",
        "#.#.#.#.#.#.#",
        ".#.#.#.#.#.#.",
        "..#.#.#.#.#..",
        ".#.#.#.#.#.#.",
        "#.#.......#.#",
    ],
    "anchor": [
        ".....#.#.....",
        "......#......",
        "...#.#.#.#...",
        "......#......",
        "#.....#.....#",
        ".#....#....#.",
        "..#.#.#.#.#..",
        "...#.#.#.#...",
    ],
}


def figure(name):
    def shape(count, scale):
        gx, gy = pitch(scale)
        art = FIGURES[name]
        rows, cols = len(art), max(len(line) for line in art)
        lying_under, lying_over = [], []
        for r, line in enumerate(art):
            for c, mark in enumerate(line):
                if mark != "#":
                    continue
                x = CENTRE_X + (c - (cols - 1) / 2) * gx / 2
                y = centre_y(scale) + ((rows - 1) / 2 - r) * gy / 2
                (lying_over if r % 2 else lying_under).append((x, y, 0))
        places = lying_under + lying_over
        return places if len(places) == count else None
    shape.size = sum(line.count("#") for line in FIGURES[name])
    return shape


SHAPES = {
    "pyramid": pyramid,
    "diamond": diamond,
    "wall": wall,
    "peaks": peaks,
    "twin_peaks": twin_peaks,
    "four_peaks": four_peaks,
    "mound": brick_mound,
    "rings": rings,
    "spiral": spiral,
    **{name: figure(name) for name in FIGURES},
}
