#!/usr/bin/env python3
"""Writes the demo game's small binary data files into Game/: the engine's
curve pack and the texture atlas descriptors that every game ships.

- engine.curves: the curves the engine loads at start-up (a pack of
  Catmull-Rom splines: linear, easing and fade curves).
- atlas.zarnelatlas and enatlas.zarnelatlas: the atlas descriptors, general
  and English. The demo draws every picture from its own file, so they pack
  no texture.

Only the standard library is used:  python3 make_data.py
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "Game")

# Entries of the lookup table each curve rebuilds when it is read.
TABLE_SIZE = 32

CURVES = [
    ("Linear", [(0.0, 0.0), (1.0, 1.0)]),
    ("EaseIn", [(0.0, 0.0), (0.5, 0.2), (1.0, 1.0)]),
    ("EaseOut", [(0.0, 0.0), (0.5, 0.8), (1.0, 1.0)]),
    ("EaseInOut", [(0.0, 0.0), (0.25, 0.1), (0.75, 0.9), (1.0, 1.0)]),
    ("Fade", [(0.0, 1.0), (1.0, 0.0)]),
]


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<I", len(data)) + data


def curve_record(name, knots):
    # Type 1 (Catmull-Rom spline), the size of what follows, then the body.
    xs = [x for x, _ in knots]
    ys = [y for _, y in knots]
    body = text(name) + struct.pack("<i", TABLE_SIZE)
    body += struct.pack("<ffff", min(xs), max(xs), min(ys), max(ys))
    body += struct.pack("<i", len(knots))
    body += b"".join(struct.pack("<ff", x, y) for x, y in knots)
    return struct.pack("<ii", 1, len(body)) + body


def curve_pack():
    return struct.pack("<i", len(CURVES)) + b"".join(curve_record(name, knots) for name, knots in CURVES)


def atlas_descriptor():
    # One ATLASDATA chunk (id 1, version 1, its whole size) holding no pack.
    body = struct.pack("<I", 0)
    return struct.pack("<BBI", 1, 1, 6 + len(body)) + body


def main():
    os.makedirs(GAME, exist_ok=True)
    with open(os.path.join(GAME, "engine.curves"), "wb") as out:
        out.write(curve_pack())
    for name in ("atlas.zarnelatlas", "enatlas.zarnelatlas"):
        with open(os.path.join(GAME, name), "wb") as out:
            out.write(atlas_descriptor())


if __name__ == "__main__":
    main()
