"""Special cards put into a layout, each where it can always be freed: keys and moss roots lie open
from the start (so no lock or moss can hold them down), locks and twins lie under other cards (so
that uncovering them is part of the level)."""

from cards import (BANDAGED, CLUB_CARD, DIAMOND_CARD, HEART_CARD, HIDDEN_TWIN, KEY, LOCK, MOSS_COVERED, MOSS_ROOT,
                   PLAIN, RED_KEY, RED_LOCK, SPADE_CARD, TWIN_COVER)

# The special kinds by what the level plan calls them; pairs are a card and the card that frees it.
MECHANICS = {
    "lock": (LOCK, KEY),
    "red_lock": (RED_LOCK, RED_KEY),
    "twins": (HIDDEN_TWIN, TWIN_COVER),
    "moss": (MOSS_COVERED, MOSS_ROOT),
    "bandage": (BANDAGED,),
    "spade_card": (SPADE_CARD,),
    "heart_card": (HEART_CARD,),
    "club_card": (CLUB_CARD,),
    "diamond_card": (DIAMOND_CARD,),
}


def place_specials(layout, wanted, rng):
    """Kinds for every card of `layout`: `wanted` maps a mechanic to how many it should get (pairs
    count once). Asks that can't be met in full are met as far as the layout allows."""
    kinds = [PLAIN] * len(layout.spots)
    free = set(layout.free())

    def plain(pool):
        spots = [i for i in pool if kinds[i] == PLAIN]
        rng.shuffle(spots)
        return spots

    def open_cards():
        # Keep a few open plain cards besides the keys and roots, so the first moves are real.
        return plain(free)[: max(0, len(plain(free)) - 3)]

    def buried(low_first=True):
        spots = plain(set(range(len(kinds))) - free)
        spots.sort(key=lambda i: layout.spots[i][0] if low_first else -layout.spots[i][0])
        return spots

    for mechanic, count in wanted.items():
        kind = MECHANICS[mechanic]
        if mechanic in ("lock", "red_lock", "moss"):
            held, opener = kind
            openers = open_cards()[:count]
            # Moss may lie anywhere not open; a lock lies under the cards, the deeper the better.
            holders = buried(low_first=mechanic != "moss")
            if mechanic == "moss":
                rng.shuffle(holders)
            pairs = min(len(openers), len(holders))
            for i in openers[:pairs]:
                kinds[i] = opener
            # A key opens one lock; the roots together free every moss-covered card, so moss comes
            # in about two thirds of the roots' number, and only where a root was placed.
            if mechanic != "moss":
                held_count = pairs
            else:
                held_count = min(len(holders), count * 2 // 3 + 1) if pairs else 0
            for i in holders[:held_count]:
                kinds[i] = held
        elif mechanic == "twins":
            spots = buried(low_first=False)
            pairs = min(count, len(spots) // 2)
            for n in range(pairs):
                kinds[spots[2 * n]] = HIDDEN_TWIN
                kinds[spots[2 * n + 1]] = TWIN_COVER
        elif mechanic == "bandage":
            for i in plain(range(len(kinds)))[:count]:
                kinds[i] = BANDAGED
        else:  # a suit card anywhere: open, it can take its suit at once; buried, it holds its cards
            for i in plain(range(len(kinds)))[:count]:
                kinds[i] = kind[0]
    return kinds
