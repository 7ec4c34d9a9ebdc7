#!/usr/bin/env python3
"""Checks that only the goods model writes the goods' keys (goods/keys.h).

Coins, boosters, lives, the star chest, the piggy bank's coins and the pending purchases change
through the goods model alone (goods/, with its settings-store adapter common/goods_store.*), so
that every change is bounded, committed with what its caller settles and told to the displays.
Anywhere else in the game a goods key may only be read: a key constant named outside a read call,
or a key string passed to a write, is reported. Tests, benchmarks and fuzz targets may set up any
profile. Prints each offending line and exits 1 when there is one.
"""
import re
import sys

from source_checks import run, sources

# The game's folders; tests/, bench/ and fuzz/ are free.
CHECKED = ("app", "common", "examples", "host", "hud", "level", "map", "meta", "shop", "table", "tools")
# The model, its adapter, and the key list that names the model's keys for reading.
OWNERS = ("goods/", "common/goods_store.h", "common/goods_store.cpp", "common/profile_keys.h")

# The constants of common::key that name goods keys, and the model's own list.
KEY_CONSTANTS = ("kGold", "kShuffleProp", "kJokerProp", "kFireworksProp", "kUndoProp", "kBoosterNum",
                 "kLastHeart", "kLastHeartTime", "kUnlimit", "kBoxStarNum", "kBoxOpenTimes",
                 "kCollectedStarIndex", "kPiggyBankCoins", "kGameBoughtItem")
CONSTANT = re.compile(r"(?:\bkey::(?:%s)\b|\bgoods::keys::\w+)" % "|".join(KEY_CONSTANTS))
# A read: the constant is the key argument of a getter.
READ_BEFORE = re.compile(r"\bget(?:Default)?(?:Int|Bool|Float)\(\s*(?:common::)?$")

# The goods' stored names; a trailing "_" is a prefix of names made with a number.
KEY_NAMES = ("gold", "shuffleprop", "jokerprop", "fireworksprop", "undoprop", "booster_num_", "lastHeart",
             "lastHeartTime", "unlimit", "box_star_num", "box_open_times", "collectedStarIndex",
             "biggyBankGoldNum", "game_bought_first", "game_bought_end", "game_bought_item",
             "game_bought_item_")
# The longest name first, so that "lastHeartTime" is not taken for "lastHeart".
WRITE_OF_NAME = re.compile(r"\b(?:setDefault(?:Int|Bool|Float)|set(?:Int|Bool|Float)|writeInt)\(\s*\"(%s)"
                           % "|".join(re.escape(name) for name in sorted(KEY_NAMES, key=len, reverse=True)))


def is_owner(path):
    return any(path == owner or path.startswith(owner) for owner in OWNERS)


def offences(source):
    """(line number, what) for every write of a goods key in one file's text."""
    for number, line in enumerate(source.splitlines(), 1):
        for match in CONSTANT.finditer(line):
            if not READ_BEFORE.search(line[:match.start()]):
                yield number, f"names the goods key {match.group(0)} outside a read"
        for match in WRITE_OF_NAME.finditer(line):
            whole_name = line[match.end(1):match.end(1) + 1] == '"'
            if whole_name or match.group(1).endswith("_"):
                yield number, f'writes the goods key "{match.group(1)}"'


def violations(root):
    for path, text in sources(root, CHECKED):
        if is_owner(path):
            continue
        for number, what in offences(text):
            yield f"{path}:{number}: {what}; only the goods model (goods/) changes the goods"


if __name__ == "__main__":
    sys.exit(run(violations))
