"""Shared parts of the scenery builders: seeded variety, coloured materials, one render a name.

Scenery renders at 100 pixels per unit with the game's camera and a baked shadow; the pivot is
the object's ground origin, the half cell it stands on. A half cell is 0.396 model units.
"""

import math
import random

from blend import Atlas, clear_model, render_still, stage
from shapes import ball, box, cyl, group, mat, prism, tube

PPU = 100
HALF = 0.396  # side of a half cell in model units


def rng_for(name):
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)


def tone(rgb, k):
    return tuple(max(0.0, min(1.0, c * k)) for c in rgb)


def paint(name, rgb, spread=0.12, **kw):
    """A material of one colour with a little noise, cached by name."""
    return mat(name, (tone(rgb, 1 - spread / 2), tone(rgb, 1 + spread / 2)), **kw)


def restage(frame, origin, shadow=True):
    """A fresh stage; it removes every material, so the material cache starts again too."""
    import shapes
    shapes._materials.clear()
    stage(frame[0], frame[1], ppu=PPU, origin=origin, shadow=shadow)


def render_family(atlas, prefix, count, builder, frame=(192, 192), origin=(0.5, 0.3), only=None, size=0.0,
                  turn=0.0, grow=1.0):
    """Stage once, then build and render `prefix`1 .. `prefix`count, each by `builder(n, rng, root)`.

    `size` and `turn` give every name its own scale (1 +- size) and heading (+- turn degrees), for
    families whose builders repeat a few kinds. `grow` scales the whole family (and its frame)
    against the road grid, so builders keep simple numbers."""
    restage(family_frame(frame, grow), origin)
    for n in range(1, count + 1):
        if only and n not in only:
            continue
        clear_model()
        root = placed_root(prefix, n, size, turn, grow)
        builder(n, rng_for(f"{prefix}{n}"), root)
        render_still(atlas, f"scenery/{prefix}{n}")


def family_frame(frame, grow):
    return (int(frame[0] * grow) // 4 * 4, int(frame[1] * grow) // 4 * 4)


def placed_root(prefix, n, size=0.0, turn=0.0, grow=1.0):
    """The root empty of name `prefix`n with its own heading and scale; overlays of a name use
    the same call so that they sit exactly on it."""
    jitter = rng_for(f"{prefix}{n}/jitter")
    root = group(f"{prefix}{n}", rot=(0, 0, jitter.uniform(-turn, turn)) if turn else None)
    k = grow * (1 + jitter.uniform(-size, size) if size else 1)
    root.scale = (k, k, k)
    return root


def crown(at, r, rng, m, parent, lumps=4, squash=0.9):
    """A low-poly tree crown: a main faceted blob and lumps around it."""
    ball(r, at, m, scale=(1, 1, squash), parent=parent, subdiv=1, smooth=False)
    for k in range(lumps):
        a = rng.uniform(0, 2 * math.pi)
        d = r * rng.uniform(0.45, 0.75)
        rr = r * rng.uniform(0.45, 0.7)
        z = at[2] + r * rng.uniform(-0.35, 0.35)
        ball(rr, (at[0] + d * math.cos(a), at[1] + d * math.sin(a), z), m, scale=(1, 1, squash),
             parent=parent, subdiv=1, smooth=False)


def gable_house(root, w, d, h, wall, roof, rng, at=(0, 0), roof_h=None, windows="glass", door=True):
    """A house of w x d x h with a gable roof along x."""
    x0, y0 = at
    box((w, d, h), (x0, y0, h / 2), wall, parent=root, bevel=0.01)
    rh = roof_h or d * 0.45
    prism([(-d / 2 - 0.03, 0), (d / 2 + 0.03, 0), (0, rh)], w + 0.06, (x0, y0, h), roof, plane="xz",
          parent=root, rot=(0, 0, 90))
    n = max(1, int(w / 0.16))
    for i in range(n):
        x = x0 - w / 2 + (i + 0.5) * w / n
        box((0.06, 0.01, 0.07), (x, y0 - d / 2 - 0.004, h * 0.6), windows, parent=root, bevel=0.003)
    for j in range(max(1, int(d / 0.18))):
        y = y0 - d / 2 + (j + 0.5) * d / max(1, int(d / 0.18))
        box((0.01, 0.06, 0.07), (x0 + w / 2 + 0.004, y, h * 0.6), windows, parent=root, bevel=0.003)
    if door:
        box((0.01, 0.07, 0.12), (x0 + w / 2 + 0.005, y0 + d / 2 - 0.08, 0.06), "wood", parent=root, bevel=0.003)


def block(root, w, d, h, wall, top, at=(0, 0), floors=None, windows="glass", z0=0.0):
    """A flat-roofed block with rows of windows on its two visible sides."""
    x0, y0 = at
    box((w, d, h), (x0, y0, z0 + h / 2), wall, parent=root, bevel=0.008)
    box((w + 0.01, d + 0.01, 0.02), (x0, y0, z0 + h + 0.01), top, parent=root, bevel=0.005)
    floors = floors or max(1, int(h / 0.12))
    for f in range(floors):
        z = z0 + (f + 0.6) * h / floors
        if z > z0 + h - 0.03:
            continue
        for i in range(max(1, int(w / 0.1))):
            x = x0 - w / 2 + (i + 0.5) * w / max(1, int(w / 0.1))
            box((0.045, 0.008, 0.05), (x, y0 - d / 2 - 0.003, z), windows, parent=root, bevel=0)
        for j in range(max(1, int(d / 0.1))):
            y = y0 - d / 2 + (j + 0.5) * d / max(1, int(d / 0.1))
            box((0.008, 0.045, 0.05), (x0 + w / 2 + 0.003, y, z), windows, parent=root, bevel=0)


__all__ = ["Atlas", "HALF", "PPU", "ball", "block", "box", "crown", "cyl", "gable_house", "group", "mat",
           "paint", "prism", "render_family", "rng_for", "tone", "tube", "math"]
