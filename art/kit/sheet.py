#!/usr/bin/python3
"""Contact sheet of packed sprites at the game's size, to look at them as a player would.

    sheet.py OUT.png PATTERN... [--cols N] [--zoom Z] [--ground RRGGBB] [--labels] [--stack]

Patterns are shell globs over sprite names (`enemy/*/body_07`). Each sprite is scaled to
100 pixels per unit times `zoom` and set on a plain ground colour in a grid, pivots aligned.
With --stack each PATTERN is a comma-separated list drawn as one cell, in order, on one pivot
(a tower's base under its turret, the base with its upgrades). A part may end in
`@X:Y`, an offset in world units (+y up), as a template would place it.
"""

import argparse
import fnmatch
import json

from PIL import Image, ImageDraw

from pack import DATA

GAME_PPU = 100


def load_all():
    sprites = {}
    for index in sorted(DATA.glob("*.json")):
        meta = json.loads(index.read_text())
        for name, s in meta.get("sprites", {}).items():
            sprites[name] = (index.with_name(meta["image"]), s)
    return sprites


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("patterns", nargs="+")
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--zoom", type=float, default=1.0)
    ap.add_argument("--ground", default="6f8f3f")
    ap.add_argument("--labels", action="store_true")
    ap.add_argument("--cell", type=int, default=0, help="cell size in pixels (0: fit)")
    ap.add_argument("--stack", action="store_true")
    args = ap.parse_args()
    every = load_all()
    groups = []
    for pattern in args.patterns:
        if args.stack:
            names = []
            for part in pattern.split(","):
                glob, _, at = part.partition("@")
                off = tuple(float(v) for v in at.split(":")) if at else (0.0, 0.0)
                names += [(n, off) for n in sorted(every) if fnmatch.fnmatchcase(n, glob)]
            if names:
                groups.append(names)
        else:
            groups += [[(n, (0.0, 0.0))] for n in sorted(every)
                       if fnmatch.fnmatchcase(n, pattern) and [(n, (0.0, 0.0))] not in groups]
    if not groups:
        raise SystemExit("no sprite matches")
    images = {}

    def scaled(item):
        name, (ox, oy) = item
        path, s = every[name]
        if path not in images:
            images[path] = Image.open(path).convert("RGBA")
        x, y, w, h = s["rect"]
        scale = GAME_PPU * args.zoom / s["ppu"]
        tile = images[path].crop((x, y, x + w, y + h))
        tile = tile.resize((max(1, round(w * scale)), max(1, round(h * scale))), Image.LANCZOS)
        k = GAME_PPU * args.zoom
        return (tile, s["pivot"][0] * tile.width - ox * k,
                (1 - s["pivot"][1]) * tile.height + oy * k)

    tiles = []
    for names in groups:
        parts = [scaled(n) for n in names]
        left = max(px for _, px, _ in parts)
        up = max(py for _, _, py in parts)
        right = max(t.width - px for t, px, _ in parts)
        down = max(t.height - py for t, _, py in parts)
        tile = Image.new("RGBA", (int(left + right) + 1, int(up + down) + 1))
        for t, px, py in parts:
            tile.alpha_composite(t, (int(round(left - px)), int(round(up - py))))
        tiles.append((names[-1][0], tile, left, up))
    left = max(px for _, _, px, _ in tiles)
    right = max(t.width - px for _, t, px, _ in tiles)
    up = max(py for _, _, _, py in tiles)
    down = max(t.height - py for _, t, _, py in tiles)
    cw = args.cell or int(left + right + 8)
    ch = args.cell or int(up + down + (14 if args.labels else 8))
    cols = min(args.cols, len(tiles))
    rows = (len(tiles) + cols - 1) // cols
    ground = tuple(int(args.ground[i:i + 2], 16) for i in (0, 2, 4)) + (255,)
    sheet = Image.new("RGBA", (cols * cw, rows * ch), ground)
    draw = ImageDraw.Draw(sheet)
    for i, (name, tile, px, py) in enumerate(tiles):
        cx = (i % cols) * cw + cw / 2 - (left + right) / 2 + left
        cy = (i // cols) * ch + 4 + up
        sheet.alpha_composite(tile, (int(round(cx - px)), int(round(cy - py))))
        if args.labels:
            draw.text(((i % cols) * cw + 2, (i // cols + 1) * ch - 12), name.split("/", 1)[-1],
                      fill=(255, 255, 255, 255))
    sheet.convert("RGB").save(args.out)
    print(f"{args.out}: {len(tiles)} sprites, {sheet.width}x{sheet.height}")


if __name__ == "__main__":
    main()
