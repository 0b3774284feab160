#!/usr/bin/python3
"""Packs art/cache/<atlas>/ into data/sprites/<atlas>.webp and .json.

Trims each picture to its visible pixels (moving the pivot with it), places the pictures with a
skyline packer in a fixed order, and writes the same bytes for the same input.

    pack.py [ATLAS...]        pack the named atlases, or every atlas in the cache
"""

import hashlib
import json
import re
import sys


import numpy as np
from PIL import Image

from cache import ART, CACHE

DATA = ART.parent / "data" / "sprites"
MAX_SIDE = 2048
GAP = 2                 # transparent pixels between pictures, so mipmaps do not bleed
FAINT = 6               # alpha at or below this is cleared (the shadow catcher's veil)
WEBP = {"quality": 92, "alpha_quality": 100, "method": 6, "exact": False}


def load(path):
    img = np.array(Image.open(path).convert("RGBA"))
    img[img[..., 3] <= FAINT] = 0
    return img


def trim(img, pivot, border):
    """Crop to the visible pixels. Returns the crop and its pivot, normalised from its
    bottom-left. Nine-slice pictures keep their full size so that the border stays true."""
    h, w = img.shape[:2]
    ys, xs = np.nonzero(img[..., 3])
    if border or len(xs) == 0:
        return img, pivot
    x0, x1, y0, y1 = xs.min(), xs.max() + 1, ys.min(), ys.max() + 1
    crop = img[y0:y1, x0:x1]
    px, py = pivot[0] * w, pivot[1] * h
    cw, ch = x1 - x0, y1 - y0
    return crop, ((px - x0) / cw, (py - (h - y1)) / ch)


def skyline(sizes, width):
    """Place (w, h) boxes in order; returns positions and the height used, or None."""
    sky = [(0, width, 0)]          # segments (x, width, top)
    spots = []
    for w, h in sizes:
        w, h = w + GAP, h + GAP
        best = None
        for i, (x, _, _) in enumerate(sky):
            if x + w > width:
                break
            top, span, j = 0, 0, i
            while span < w:
                top = max(top, sky[j][2])
                span = sky[j][0] + sky[j][1] - x
                j += 1
            if best is None or top + h < best[0] + best[2] or (
                    top + h == best[0] + best[2] and x < best[1]):
                best = (top, x, h)
        if best is None:
            return None
        top, x, _ = best
        spots.append((x, top))
        new = (x, w, top + h)
        rest = []
        for sx, sw, st in sky:
            end = sx + sw
            if end <= x or sx >= x + w:
                rest.append((sx, sw, st))
                continue
            if sx < x:
                rest.append((sx, x - sx, st))
            if end > x + w:
                rest.append((x + w, end - x - w, st))
        rest.append(new)
        rest.sort()
        merged = []
        for seg in rest:
            if merged and merged[-1][2] == seg[2] and merged[-1][0] + merged[-1][1] == seg[0]:
                merged[-1] = (merged[-1][0], merged[-1][1] + seg[1], seg[2])
            else:
                merged.append(seg)
        sky = merged
    used = max(t for _, _, t in sky)
    return spots, used


def layout(sizes):
    """Squarest, then smallest, atlas (sides multiples of 4, at most MAX_SIDE) holding every picture."""
    widest = max(w for w, _ in sizes) + GAP
    best = None
    for width in range(max(64, (widest + 3) // 4 * 4), MAX_SIDE + 1, 64):
        placed = skyline(sizes, width)
        if placed is None:
            continue
        spots, used = placed
        height = (used + 3) // 4 * 4
        if height > MAX_SIDE:
            continue
        # Squarish first (a long strip wastes a texture's mip levels), then smallest.
        rank = (max(width, height) // 256, width * height)
        if best is None or rank < best[0]:
            best = (rank, width, height, spots)
    if best is None:
        raise SystemExit(f"pictures do not fit in {MAX_SIDE}x{MAX_SIDE}: split the atlas")
    return best[1:]


# Atlases of things in the world, whose frames should hold the whole thing with its shadow; the
# interface, ground, roads and flat markers fill their frames on purpose.
WORLD = ("enemy_", "tower_", "base", "scenery_", "fx_", "strike", "projectiles", "mines")
EDGE_ALPHA = 24         # a pixel this visible on a frame's border means the frame cut something
EDGE_PIXELS = 3


def thing(name):
    """What a sprite shows: its name without a frame number."""
    return re.sub(r"_[0-9]+$", "", name)


def touches_frame(img):
    """The sides of the untrimmed frame that visible pixels reach."""
    alpha = img[..., 3]
    sides = {"top": alpha[0], "bottom": alpha[-1], "left": alpha[:, 0], "right": alpha[:, -1]}
    return [side for side, line in sides.items() if (line >= EDGE_ALPHA).sum() >= EDGE_PIXELS]


def pack(atlas):
    src = CACHE / atlas
    index = json.loads((src / "sprites.json").read_text())
    names = sorted(index)
    pictures, seen = {}, {}
    for name in names:
        entry = index[name]
        frame = load(src / entry["file"])
        if atlas.startswith(WORLD) and not entry.get("border") and not entry.get("fills"):
            sides = touches_frame(frame)
            if sides:
                print(f"warning: {name} reaches its frame's {', '.join(sides)}: enlarge the frame "
                      "unless it is meant to end there", file=sys.stderr)
        img, pivot = trim(frame, entry["pivot"], entry.get("border"))
        digest = hashlib.sha1(img.tobytes() + bytes(str(img.shape), "ascii")).hexdigest()
        # Frames of one animation (names apart only in their last "_NN") may hold a pose.
        if digest in seen and thing(seen[digest]) != thing(name):
            raise SystemExit(f"{atlas}: {name} has the same picture as {seen[digest]}; "
                             "each name needs a picture of its own")
        seen.setdefault(digest, name)
        pictures[name] = (img, pivot)
    order = sorted(names, key=lambda n: (-pictures[n][0].shape[0], -pictures[n][0].shape[1], n))
    width, height, spots = layout([(pictures[n][0].shape[1], pictures[n][0].shape[0])
                                   for n in order])
    sheet = np.zeros((height, width, 4), np.uint8)
    out = {}
    for name, (x, y) in zip(order, spots):
        img, pivot = pictures[name]
        h, w = img.shape[:2]
        sheet[y:y + h, x:x + w] = img
        entry = index[name]
        sprite = {"rect": [int(x), int(y), int(w), int(h)],
                  "pivot": [round(float(pivot[0]), 4), round(float(pivot[1]), 4)],
                  "ppu": entry["ppu"]}
        if entry.get("border"):
            sprite["border"] = entry["border"]
        out[name] = sprite
    DATA.mkdir(parents=True, exist_ok=True)
    Image.fromarray(sheet).save(DATA / f"{atlas}.webp", "WEBP", **WEBP)
    lines = [f' {json.dumps(n)}: {json.dumps(out[n], separators=(", ", ": "))}' for n in names]
    text = (f'{{"image": "{atlas}.webp", "size": [{width}, {height}],\n"sprites": {{\n'
            + ",\n".join(lines) + "\n}}\n")
    (DATA / f"{atlas}.json").write_text(text)
    print(f"packed {atlas}: {len(names)} sprites, {width}x{height}")


def main(argv):
    atlases = argv or sorted(p.name for p in CACHE.iterdir()
                             if (p / "sprites.json").exists())
    for atlas in atlases:
        pack(atlas)


if __name__ == "__main__":
    main(sys.argv[1:])
