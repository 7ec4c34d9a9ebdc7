#!/usr/bin/env python3
"""Checks that every #include points down the layers of docs/architecture.md.

Each folder may include itself and the folders listed for it; tests, benchmarks and fuzz targets
may include anything. Prints each include that breaks a rule and exits 1 when there is one.
"""
import re
import sys

from source_checks import run, sources

# Layer -> the layers below it that its files may include.
ALLOWED = {
    "engine": set(),
    "common/base": set(),
    "goods": set(),
    "promo": set(),
    "host": {"engine"},
    "level": {"common/base"},
    "table/rules": {"level", "common/base"},
    "table/control": {"table/rules", "level", "common/base", "goods"},
    "common": {"common/base", "goods", "engine", "host"},
    "shop": {"common", "common/base", "goods", "engine", "host"},
    "hud": {"common", "common/base", "goods", "engine", "host", "shop"},
    "meta": {"hud", "common", "common/base", "goods", "engine", "host"},
    "table": {"table/control", "table/rules", "level", "common", "common/base", "goods", "engine", "host", "shop",
              "hud", "meta"},
    "map/control": {"level", "common/base", "table/rules", "goods"},
    "map": {"map/control", "table", "table/control", "table/rules", "meta", "hud", "shop", "level", "common",
            "common/base", "goods", "engine", "host"},
    "app": {"map", "map/control", "table", "table/control", "table/rules", "meta", "hud", "shop", "level",
            "common", "common/base", "goods", "engine", "host"},
    "tools/levelcheck": {"table/rules", "level", "common/base"},
    "tools/levelfile": {"level", "common/base"},
    "tools/contentgen": {"common/base"},
    "tools/promo-server": {"promo"},
    "examples": {"engine"},
}
FREE = {"tests", "bench", "fuzz"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """The layer a repository path belongs to: the longest ALLOWED key it starts with."""
    parts = path.split("/")
    for depth in (2, 1):
        name = "/".join(parts[:depth])
        if name in ALLOWED or name in FREE:
            return name
    return None


def violations(root):
    for path, text in sources(root, sorted(set(k.split("/")[0] for k in ALLOWED))):
        source = layer_of(path)
        for include in INCLUDE.findall(text):
            target = layer_of(include)
            if target is None or target == source:
                continue
            if target not in ALLOWED[source]:
                yield f"{path}: includes {include} ({source} may not include {target})"


if __name__ == "__main__":
    sys.exit(run(violations))
