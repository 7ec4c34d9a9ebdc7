"""Level numbers on the command line: "1-3,7" and back."""

import argparse

from plan import LEVEL_COUNT


def parse_levels(text):
    """"1-3,7" as the sorted level numbers; an argparse type, so a bad list is a usage error."""
    levels = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        try:
            numbers = range(int(first), int(last or first) + 1)
        except ValueError:
            raise argparse.ArgumentTypeError(f"{part!r} is not a level or a range of levels") from None
        if not numbers or numbers[0] < 1 or numbers[-1] > LEVEL_COUNT:
            raise argparse.ArgumentTypeError(f"{part!r} is not within levels 1 to {LEVEL_COUNT}")
        levels.update(numbers)
    return sorted(levels)


def level_list(levels):
    """The levels as levelcheck's comma list of ranges."""
    runs = []
    for n in sorted(levels):
        if runs and runs[-1][1] == n - 1:
            runs[-1][1] = n
        else:
            runs.append([n, n])
    return ",".join(f"{a}-{b}" if a != b else str(a) for a, b in runs)
