"""The card vocabulary of the game, in the numbers the level data and the game use (the C++ side is
common/base/cards.h; a test holds the two together): card codes, suits, ranks and the kinds of
table card."""

# Codes: 0 no value, 1..52 suit * 13 + rank, 53 the joker.
NO_CODE = 0
RANKS_PER_SUIT = 13
SUIT_COUNT = 4
LAST_PLAIN_CODE = SUIT_COUNT * RANKS_PER_SUIT
JOKER = LAST_PLAIN_CODE + 1

SPADES, HEARTS, CLUBS, DIAMONDS = 0, 1, 2, 3
ACE, JACK, QUEEN, KING = 1, 11, 12, 13
PAIR_SUM = 13  # two cards whose ranks add up to this leave together; a king leaves alone

# The level data's generator flags list the suits in this order.
GEN_SUITS = (CLUBS, SPADES, HEARTS, DIAMONDS)

PLAIN, HIDDEN_TWIN, TWIN_COVER, KEY, LOCK = 1, 2, 3, 4, 5
SPADE_CARD, HEART_CARD, CLUB_CARD, DIAMOND_CARD = 6, 7, 8, 9
INVISIBLE = 10  # shows nothing; no level uses it
RED_KEY, RED_LOCK, BANDAGED, MOSS_ROOT, MOSS_COVERED = 11, 12, 13, 14, 15
SPARE_MARK_A, SPARE_MARK_B = 16, 17  # a face with a mark of its own and no rules; no level uses them
FIRST_KIND, LAST_KIND = PLAIN, SPARE_MARK_B


def code_of(suit, rank):
    return suit * RANKS_PER_SUIT + rank


def is_suit_card(kind):
    return SPADE_CARD <= kind <= DIAMOND_CARD


def suit_of_suit_card(kind):
    """The suit cards lie in the order of the suits."""
    return kind - SPADE_CARD


def receives_deck_value(kind):
    """Twin covers, suit cards and the invisible kind show their kind, not a card."""
    return kind != TWIN_COVER and not is_suit_card(kind) and kind != INVISIBLE
