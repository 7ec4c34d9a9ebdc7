#!/usr/bin/env python3
"""Draws levels from the level data into one PNG, a small picture of the table per level, so a
layout can be looked at without starting the game. Cards are drawn in record order (later ones on
top), coloured by kind; the bar at the bottom marks where the piles lie.

    python3 tools/levelgen/preview.py OUT.png [LEVELS] [--data res/levels/levels.json]
"""

import argparse
import json
import struct
import zlib
from pathlib import Path

import cards
from geometry import PILE_Y, SCREEN_H, SCREEN_W, corners
from layout import SCALE_OF_CODE
from level_numbers import parse_levels
from levelgen import LEVELS

ZOOM = 0.25
COLUMNS = 5
FRAME = 4
TABLE_COLOUR = (22, 70, 96)
PILE_COLOUR = (40, 40, 40)
EDGE = (20, 20, 20)
KIND_COLOURS = {
    cards.PLAIN: (235, 235, 225), cards.HIDDEN_TWIN: (90, 90, 200), cards.TWIN_COVER: (140, 140, 230),
    cards.KEY: (240, 200, 60), cards.LOCK: (150, 110, 30),
    cards.SPADE_CARD: (60, 60, 60), cards.HEART_CARD: (200, 60, 60), cards.CLUB_CARD: (60, 60, 60),
    cards.DIAMOND_CARD: (200, 60, 60), cards.RED_KEY: (255, 120, 120), cards.RED_LOCK: (170, 50, 50),
    cards.BANDAGED: (250, 170, 200), cards.MOSS_ROOT: (60, 160, 60), cards.MOSS_COVERED: (120, 200, 120),
}
UNKNOWN_KIND_COLOUR = (255, 0, 255)


def card_scale(code):
    return SCALE_OF_CODE.get(code, code / 100 if code > 10 else 0)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 3)

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            at = (y * self.width + x) * 3
            self.pixels[at:at + 3] = bytes(colour)

    def rectangle(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.put(x, y, colour)

    def polygon(self, points, colour):
        """A convex polygon with a dark edge."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    crossings.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            if len(crossings) >= 2:
                low, high = int(min(crossings)), int(max(crossings))
                for x in range(low, high + 1):
                    self.put(x, y, EDGE if x in (low, high) else colour)

    def png(self):
        rows = b"".join(b"\0" + bytes(self.pixels[y * self.width * 3:(y + 1) * self.width * 3])
                        for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + \
            chunk(b"IEND", b"")


def draw_level(canvas, entry, left, top):
    w, h = int(SCREEN_W * ZOOM), int(SCREEN_H * ZOOM)
    canvas.rectangle(left, top, w, h, TABLE_COLOUR)
    scale = card_scale(entry["scale"])
    pile_top = top + h - int((PILE_Y + 64 * scale) * ZOOM)
    canvas.rectangle(left, pile_top, w, top + h - pile_top, PILE_COLOUR)
    for kind, _, _, y, x, rotation, _ in entry["cards"]:
        points = [(left + px * ZOOM, top + h - py * ZOOM) for px, py in corners(x, y, rotation, scale)]
        canvas.polygon(points, KIND_COLOURS.get(kind, UNKNOWN_KIND_COLOUR))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out", help="the PNG to write")
    parser.add_argument("levels", nargs="?", type=parse_levels, default="1-20",
                        help="the levels to draw, as 41-60 or 1-3,7 (default: %(default)s)")
    parser.add_argument("--data", default=str(LEVELS), help="the level data (default: %(default)s)")
    args = parser.parse_args()
    levels = json.loads(Path(args.data).read_text())["levels"]
    entries = [levels[n - 1] for n in args.levels]
    w, h = int(SCREEN_W * ZOOM) + FRAME, int(SCREEN_H * ZOOM) + FRAME
    rows = (len(entries) + COLUMNS - 1) // COLUMNS
    canvas = Canvas(w * min(COLUMNS, len(entries)), h * rows)
    for n, entry in enumerate(entries):
        draw_level(canvas, entry, (n % COLUMNS) * w, (n // COLUMNS) * h)
    Path(args.out).write_bytes(canvas.png())


if __name__ == "__main__":
    main()
