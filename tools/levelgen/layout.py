"""A shape put on the table: the largest card scale at which it fits, and the layer of every card
worked out from what lies under it."""

from geometry import covered_by, fits
from shapes import SHAPES, centred

# Scale codes of the level header, largest cards first.
SCALE_OF_CODE = {0: 1.0, 1: 0.95, 2: 0.9, 3: 0.85, 4: 0.8, 5: 0.75, 6: 0.7}


class Layout:
    def __init__(self, scale_code, spots):
        self.scale_code = scale_code
        self.spots = spots  # (layer, x, y, rotation) in record order, lowest first
        self.covers = covered_by(spots, SCALE_OF_CODE[scale_code])  # later cards lying on each card

    def free(self):
        """The cards nothing lies on at the start."""
        return [i for i, over in enumerate(self.covers) if not over]


def layered(places, scale):
    """Gives each card the layer one above the highest card under it, so heights agree with the
    covering order."""
    spots = [(1, round(x), round(y), rotation) for x, y, rotation in places]
    covers = covered_by(spots, scale)
    layers = [1] * len(spots)
    for i in range(len(spots)):
        for j in covers[i]:
            layers[j] = max(layers[j], layers[i] + 1)
    return [(layer, x, y, rotation) for layer, (_, x, y, rotation) in zip(layers, spots)]


def place(shape, count, largest_code=0):
    """The shape at the largest scale (code `largest_code` or smaller cards) at which it fits."""
    for code in range(largest_code, max(SCALE_OF_CODE) + 1):
        scale = SCALE_OF_CODE[code]
        places = SHAPES[shape](count, scale)
        if places is None:
            continue
        spots = layered(centred(places, scale), scale)
        if fits(spots, scale):
            return Layout(code, spots)
    raise ValueError(f"{shape} of {count} cards fits the table at no scale")
