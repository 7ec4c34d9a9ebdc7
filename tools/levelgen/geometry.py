"""Card footprints on the table: where a card lies, whether two cards cover each other, and whether a
layout fits the table above the piles."""

import math

CARD_W, CARD_H = 90, 128  # footprint at scale 1.0
TABLE_X = (58, 1221)  # card centres stay in this box
TABLE_Y = (193, 648)
SCREEN_W, SCREEN_H = 1280, 720
PILE_Y = 96  # centre of the stock, waste and reserve marks at the bottom of the table
PILE_CLEARANCE = 6  # pixels kept free between the pile cards and the lowest table card


def corners(x, y, rotation, scale):
    """The four corners of a card's footprint, turned clockwise by its rotation (degrees), as the
    table turns it."""
    half_w, half_h = CARD_W * scale / 2, CARD_H * scale / 2
    turn = -math.radians(rotation)
    cos, sin = math.cos(turn), math.sin(turn)
    return [(x + dx * cos - dy * sin, y + dx * sin + dy * cos)
            for dx, dy in ((-half_w, -half_h), (half_w, -half_h), (half_w, half_h), (-half_w, half_h))]


def _axes(points):
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        yield (y0 - y1, x1 - x0)


def overlap(a, b):
    """Separating-axis test of two footprints; cards that only touch count as overlapping, as in the
    game's covering rule."""
    for ax, ay in list(_axes(a)) + list(_axes(b)):
        pa = [px * ax + py * ay for px, py in a]
        pb = [px * ax + py * ay for px, py in b]
        if max(pa) < min(pb) - 1e-6 or max(pb) < min(pa) - 1e-6:
            return False
    return True


def lowest_allowed_edge(scale):
    """The lowest footprint edge a table card may reach: just above the pile cards."""
    return PILE_Y + CARD_H * scale / 2 + PILE_CLEARANCE


def fits(spots, scale):
    """Every centre in the table box and every footprint on the screen and clear of the piles."""
    floor = lowest_allowed_edge(scale)
    for _, x, y, rotation in spots:
        if not (TABLE_X[0] <= x <= TABLE_X[1] and TABLE_Y[0] <= y <= TABLE_Y[1]):
            return False
        for cx, cy in corners(x, y, rotation, scale):
            if not (0 <= cx <= SCREEN_W and floor <= cy <= SCREEN_H):
                return False
    return True


def covered_by(spots, scale):
    """For each card, the later cards whose footprints meet it (the cards lying on it)."""
    feet = [corners(x, y, rotation, scale) for _, x, y, rotation in spots]
    return [[j for j in range(i + 1, len(spots)) if overlap(feet[i], feet[j])] for i in range(len(spots))]
