#!/usr/bin/env python3
"""Writes a settings store file down as an input of the store fuzz target (fuzz/store_fuzz.cpp
describes the form), base64-encoded as the seed corpus keeps binary seeds.

    python3 fuzz/make_store_seed.py PROFILE/settings.sqlite > fuzz/corpus/store/NAME.b64
"""
import base64
import sqlite3
import struct
import sys


def length(size):
    if size < 255:
        return bytes([size])
    return bytes([255]) + struct.pack("<H", size - 255)


def value(v):
    if v is None:
        return b"\x00"
    if isinstance(v, int):
        return b"\x01\x08" + struct.pack("<q", v)
    if isinstance(v, float):
        return b"\x02" + struct.pack("<d", v)
    raw = v.encode() if isinstance(v, str) else bytes(v)
    return (b"\x03" if isinstance(v, str) else b"\x04") + length(len(raw)) + raw


def main(path):
    rows = sqlite3.connect(path).execute("SELECT key, value FROM settings ORDER BY key")
    records = b"".join(length(len(k.encode())) + k.encode() + value(v) for k, v in rows)
    sys.stdout.write(base64.encodebytes(records).decode())


if __name__ == "__main__":
    main(sys.argv[1])
