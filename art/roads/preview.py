#!/usr/bin/python3
"""Lays a test map out of the cached road and ground sprites, the way the editor tiles roads.

    preview.py OUT.png [village|asphalt] [SCALE]

The road plan below has straights, turns, junctions, a wide square, a staircase, plates and a
bridge. Cells are tiled by side codes with the editor's random fitting and diagonal pass, so a
picture without seams also shows that the codes agree with the pixels.
"""

import json
import os
import sys

import numpy as np
from PIL import Image

from road_shapes import arm_codes, arm_pieces, generator_pieces

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.join(HERE, "..", "cache")
PPU = 150
SCREEN_PPU = 100

PLAN = """
....................
.######.............
.#....#......PPP....
.#....######.PPP....
.#....#....#.PPP....
.#######...#..#.....
......#....##.#.....
......#.....###.....
..#...#......#......
...#..#......#......
....#.#......#......
.....##......#......
......#......#......
......#......#......
......#...####......
......#...#.........
......#####.........
....................
....................
....................
"""


def load(atlas, name):
    idx = json.load(open(os.path.join(CACHE, atlas, "sprites.json")))
    e = idx[name]
    return Image.open(os.path.join(CACHE, atlas, e["file"])).convert("RGBA"), e


class Tiler:
    """The editor's road fitting: random pieces whose side codes meet their neighbours'."""

    def __init__(self, plan, seed):
        self.h = len(plan)
        self.w = len(plan[0])
        self.plan = plan
        self.tile = {}
        self.gen = {n: p.codes() for n, p in generator_pieces().items()}
        self.rng = np.random.default_rng(seed)

    def codes_at(self, x, y):
        t = self.tile.get((x, y))
        if t is None:
            return None
        kind, n = t
        return self.gen[n] if kind == "gen" else arm_codes(arm_pieces()[n])

    def planned(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h and self.plan[y][x] != "."

    def facing(self, x, y):
        out = []
        for (dx, dy, s) in ((-1, 0, 1), (1, 0, 0), (0, -1, 3), (0, 1, 2)):
            c = self.codes_at(x + dx, y + dy)
            out.append(c[s] if c else 0)
        return out

    def fits(self, codes, x, y):
        face = self.facing(x, y)
        for s, (dx, dy) in enumerate(((-1, 0), (1, 0), (0, -1), (0, 1))):
            nx, ny = x + dx, y + dy
            inside = 0 <= nx < self.w and 0 <= ny < self.h
            if inside and self.planned(nx, ny) and face[s] == 0:
                pass
            elif codes[s] != face[s]:
                return False
            if inside:
                if self.planned(nx, ny) and codes[s] == 0:
                    return False
                if not self.planned(nx, ny) and codes[s] > 0:
                    return False
        return True

    def run(self):
        for _ in range(100):
            ok = True
            for x in range(self.w):
                for y in range(self.h):
                    if self.planned(x, y) and (x, y) not in self.tile and not self.draw(x, y):
                        ok = False
                        break
                if not ok:
                    break
            if ok:
                return True
            self.tile = {k: v for k, v in self.tile.items() if v[0] == "arm"}
        return False

    def draw(self, x, y):
        keys = list(self.gen)
        for _ in range(1000):
            n = keys[self.rng.integers(len(keys))]
            if self.fits(self.gen[n], x, y):
                self.tile[(x, y)] = ("gen", n)
                return True
        return False

    def diagonals(self):
        for x in range(self.w):
            for y in range(self.h):
                t = self.tile.get((x, y))
                if t == ("gen", 1) and self.tile.get((x + 1, y - 1)) == ("gen", 2):
                    self.tile[(x, y)] = ("gen", 27)
                    self.tile[(x + 1, y - 1)] = ("gen", 28)
                    self.tile.pop((x + 1, y), None)
                    self.tile.pop((x, y - 1), None)
                elif t == ("gen", 3) and self.tile.get((x - 1, y - 1)) == ("gen", 4):
                    self.tile[(x, y)] = ("gen", 29)
                    self.tile[(x - 1, y - 1)] = ("gen", 30)
                    self.tile.pop((x, y - 1), None)
                    self.tile.pop((x - 1, y), None)
        return self.run()


def main():
    out = sys.argv[1]
    kind = sys.argv[2] if len(sys.argv) > 2 else "asphalt"
    scale = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    rows = [r for r in PLAN.strip().splitlines()]
    # The staircase: make every corner contact a 2 x 2 block, as the editor does.
    grid = [list(r) for r in rows]
    for y in range(len(grid)):
        for x in range(len(grid[0])):
            if grid[y][x] == "#":
                for dx, dy in ((1, 1), (-1, 1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < len(grid[0]) and ny < len(grid) and grid[ny][nx] == "#" and grid[y][nx] == "." and grid[ny][x] == ".":
                        grid[y][nx] = "#"
                        grid[ny][x] = "#"
    rows = ["".join(r) for r in grid]
    # Text rows are y and columns x.
    plan = rows
    t = Tiler(plan, seed=int(os.environ.get("SEED", "5")))
    for y, r in enumerate(plan):
        for x, ch in enumerate(r):
            if ch == "P":
                t.tile[(x, y)] = ("arm", 1)
    ok = t.run() and t.diagonals()
    print("tiled" if ok else "tiling FAILED", file=sys.stderr)
    cells = len(plan[0])
    bg_n = cells // 4
    k = PPU / SCREEN_PPU
    cw, ch = int(cells * 112 + 40), int(cells * 56 + 120)
    canvas = Image.new("RGBA", (cw, ch), (36, 44, 60, 255))
    ox, oy = cw // 2, 40

    def put(img, entry, cx, cy, ppu):
        f = SCREEN_PPU / ppu
        if f != 1:
            img = img.resize((round(img.width * f), round(img.height * f)), Image.LANCZOS)
        px = cx - entry["pivot"][0] * img.width
        py = cy - (1 - entry["pivot"][1]) * img.height
        canvas.alpha_composite(img, (int(round(px)), int(round(py))))

    for i in range(bg_n):
        for j in range(bg_n):
            img, e = load("ground_summer_1", "ground/summer_001")
            cx = ox + (i - j) * 224
            cy = oy + (i + j) * 112 + 112
            put(img, e, cx, cy, 100)
    order = sorted(t.tile, key=lambda p: (p[0] + p[1], p[0]))
    for (x, y) in order:
        src, n = t.tile[(x, y)]
        if src == "arm" and n == 1:
            img, e = load("road_plate", "road/plate_01")
        elif src == "arm":
            img, e = load(f"road_{kind}", f"road/{kind}/arm_{n:02d}")
        else:
            img, e = load(f"road_{kind}", f"road/{kind}/piece_{n:02d}")
        cx = ox + (x - y) * 56
        cy = oy + (x + y) * 28 + 28
        put(img, e, cx, cy, e["ppu"])
    if scale != 1:
        canvas = canvas.resize((int(cw * scale), int(ch * scale)), Image.LANCZOS if scale < 1 else Image.NEAREST)
    canvas.save(out)


if __name__ == "__main__":
    main()
