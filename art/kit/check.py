#!/usr/bin/python3
"""Checks every atlas index in data/sprites/ against the picture contract: names lowercase and
`/`-separated, unique across all atlases, rects inside an image of at most 2048 x 2048, no
empty picture, and no two names showing the same pixels. Prints each fault and exits 1 if
there is one."""

import hashlib
import json
import math
import re
import sys

import numpy as np
from PIL import Image

from pack import DATA, MAX_SIDE

NAME = re.compile(r"^[a-z0-9_]+(/[a-z0-9_]+)+$")


def faults():
    owner = {}
    for index in sorted(DATA.glob("*.json")):
        meta = json.loads(index.read_text())
        w, h = meta["size"]
        if w > MAX_SIDE or h > MAX_SIDE:
            yield f"{index.name}: {w}x{h} is larger than {MAX_SIDE}"
        if not (DATA / meta["image"]).exists():
            yield f"{index.name}: no image {meta['image']}"
        for name, s in meta["sprites"].items():
            if not NAME.match(name):
                yield f"{index.name}: bad name {name!r}"
            if name in owner:
                yield f"{name} is in both {owner[name]} and {index.name}"
            owner[name] = index.name
            x, y, rw, rh = s["rect"]
            if rw <= 1 or rh <= 1 or x < 0 or y < 0 or x + rw > w or y + rh > h:
                yield f"{index.name}: {name} has rect {s['rect']} in {w}x{h}"
            if not all(math.isfinite(v) for v in s["pivot"]) or s["ppu"] <= 0:
                yield f"{index.name}: {name} has pivot {s['pivot']} ppu {s['ppu']}"


def shared_pictures():
    """Names whose pictures are the same pixels: each name must have a picture of its own."""
    first = {}
    for index in sorted(DATA.glob("*.json")):
        meta = json.loads(index.read_text())
        pixels = np.asarray(Image.open(DATA / meta["image"]).convert("RGBA"))
        for name, s in sorted(meta["sprites"].items()):
            x, y, w, h = s["rect"]
            part = np.ascontiguousarray(pixels[y:y + h, x:x + w])
            key = hashlib.sha256(part.tobytes() + f"{w}x{h}".encode()).hexdigest()
            if key in first:
                yield f"{name} shows the same picture as {first[key]}"
            else:
                first[key] = name


def main():
    found = list(faults()) + list(shared_pictures())
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
