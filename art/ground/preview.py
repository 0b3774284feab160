#!/usr/bin/python3
"""Lays a test map of ground pieces with their borders over a backdrop, by the game's rules.

    preview.py OUT.png LOOK BORDER BACKDROP [SCALE]

The map is 4 x 3 pieces fitted at random by edge codes, with one piece hidden to show the inner
corner.
"""

import importlib.machinery
import json
import os
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.join(HERE, "..", "cache")
SCREEN_PPU = 100


def load(name):
    for atlas in os.listdir(CACHE):
        idx_path = os.path.join(CACHE, atlas, "sprites.json")
        if not os.path.exists(idx_path):
            continue
        idx = json.load(open(idx_path))
        if name in idx:
            e = idx[name]
            return Image.open(os.path.join(CACHE, atlas, e["file"])).convert("RGBA"), e
    raise KeyError(name)


def main():
    out, look, border, backdrop = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    scale = float(sys.argv[5]) if len(sys.argv) > 5 else 1.0
    build = importlib.machinery.SourceFileLoader("ground_build", os.path.join(HERE, "build")).load_module()
    pieces = build.corner_sets()
    codes = [build.edge_codes(c) for c in pieces]
    w, h = 4, 3
    hidden = {(3, 2)}
    rng = np.random.default_rng(int(os.environ.get("SEED", "2")))
    grid = {}
    for i in range(w):
        for j in range(h):
            while True:
                k = int(rng.integers(len(pieces)))
                c = codes[k]
                if (i - 1, j) in grid and codes[grid[(i - 1, j)]][1] != c[0]:
                    continue
                if (i, j - 1) in grid and codes[grid[(i, j - 1)]][3] != c[2]:
                    continue
                if 2 in pieces[k] and rng.random() < 0.6:
                    continue  # keep the test map mostly meadow and earth
                grid[(i, j)] = k
                break
    cw, ch = (w + h) * 224 + 200, (w + h) * 112 + 260
    canvas = Image.new("RGBA", (cw, ch), (0, 0, 0, 255))
    bd, e = load(f"ground/backdrop_{backdrop:02d}")
    f = SCREEN_PPU / e["ppu"] * 2
    bd = bd.resize((int(bd.width * f), int(bd.height * f)), Image.LANCZOS)
    canvas.alpha_composite(bd, ((cw - bd.width) // 2, (ch - bd.height) // 2))
    ox, oy = cw // 2 - (w - h) * 112, 100

    def pos(i, j):
        return ox + (i - j) * 224, oy + (i + j) * 112 + 112

    def put(img, entry, cx, cy):
        fx = SCREEN_PPU / entry["ppu"]
        if fx != 1:
            img = img.resize((round(img.width * fx), round(img.height * fx)), Image.LANCZOS)
        px = cx - entry["pivot"][0] * img.width
        py = cy - (1 - entry["pivot"][1]) * img.height
        canvas.alpha_composite(img, (int(round(px)), int(round(py))))

    shown = lambda i, j: 0 <= i < w and 0 <= j < h and (i, j) not in hidden  # noqa: E731
    for i in range(w):
        for j in range(h):
            if shown(i, j):
                img, e = load(f"ground/{look}_{grid[(i, j)] + 1:03d}")
                put(img, e, *pos(i, j))
    up, up_e = load(f"ground/border/up_{border:02d}")
    for i in range(w):
        for j in range(h):
            if not shown(i, j):
                continue
            cx, cy = pos(i, j)
            if not shown(i - 1, j):
                put(up, up_e, cx, cy)
            if not shown(i, j - 1):
                put(up.transpose(Image.FLIP_LEFT_RIGHT), {"ppu": up_e["ppu"], "pivot": [1 - up_e["pivot"][0], up_e["pivot"][1]]}, cx, cy)
            if not shown(i + 1, j):
                put(*load(f"ground/border/down_right_{border:02d}"), cx, cy)
            if not shown(i, j + 1):
                put(*load(f"ground/border/down_left_{border:02d}"), cx, cy)
            if not shown(i + 1, j) and not shown(i, j + 1):
                put(*load(f"ground/border/external_{border:02d}"), cx, cy)
            if i < w - 1 and j > 0 and not shown(i + 1, j) and shown(i + 1, j - 1):
                put(*load(f"ground/border/internal_{border:02d}"), cx, cy)
    if scale != 1:
        canvas = canvas.resize((int(cw * scale), int(ch * scale)), Image.LANCZOS if scale < 1 else Image.NEAREST)
    canvas.convert("RGB").save(out)


if __name__ == "__main__":
    main()
