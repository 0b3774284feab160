"""Hologram: a projector that grows from a field emitter to a tall array.

`dop` is the extra ring shown from level 5, `tesla_stand` the lightning mast of the Tesla
mode; both share the tower's pivot. The projections themselves are effects (`fx/holo_*`).
"""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, remove, tube
from _tower import footing, render_levels, scaled

KIND = "hologram"
SCALE = 1.35


def lens():
    return mat("lens", ((0.1, 0.75, 1.0), (0.3, 0.9, 1.0)), emit=2.5, rough=0.2)


def projector(level):
    root = group("projector")
    footing(level, root, radius=0.27)
    height = 0.12 + 0.05 * level
    for a in (45, 165, 285):
        r = math.radians(a)
        box((0.1, 0.03, 0.03), (0.09 * math.cos(r), 0.09 * math.sin(r), 0.05), "steel",
            parent=root, rot=(0, 0, a), bevel=0.005)
    cyl(0.08, height, (0, 0, 0.04 + height / 2), "steel", parent=root, verts=6, r2=0.06)
    cyl(0.11, 0.03, (0, 0, 0.04 + height), "steel_dark", parent=root, verts=16)
    cyl(0.07, 0.02, (0, 0, 0.06 + height), lens(), parent=root, verts=20, bevel=0.005)
    for k in range(level):
        a = math.radians(90 * k + 30)
        x, y = 0.17 * math.cos(a), 0.17 * math.sin(a)
        tube(0.015, 0.06 + 0.02 * k, (x, y, 0.04), "steel_dark", axis="z", parent=root,
             verts=10)
        ball(0.018, (x, y, 0.11 + 0.02 * k), lens(), parent=root, subdiv=2)
    if level >= 2:
        box((0.09, 0.07, 0.07), (-0.16, -0.1, 0.075), "olive", parent=root, bevel=0.01)
        box((0.06, 0.072, 0.012), (-0.16, -0.1, 0.09), "blue", parent=root, bevel=0.0)
    if level >= 4:
        for z in (0.3 * height, 0.6 * height):
            cyl(0.085, 0.012, (0, 0, 0.04 + z), "blue", parent=root, verts=6, bevel=0.0)
    return root


def dop():
    """A halo ring of emitters floating over the level-5 projector."""
    root = group("dop")
    z = 0.04 + 0.12 + 0.05 * 5 + 0.1
    for k in range(8):
        a = 2 * math.pi * k / 8
        box((0.05, 0.02, 0.015), (0.14 * math.cos(a), 0.14 * math.sin(a), z), "steel",
            parent=root, rot=(0, 0, math.degrees(a) + 90), bevel=0.004)
        ball(0.012, (0.14 * math.cos(a), 0.14 * math.sin(a), z + 0.012), lens(), parent=root,
             subdiv=1)
    return root


def tesla_stand():
    root = group("tesla")
    x, y = 0.15, 0.15
    tube(0.016, 0.42, (x, y, 0.04), "steel", axis="z", parent=root, verts=10)
    for k, z in enumerate((0.16, 0.26, 0.36)):
        cyl(0.05 - 0.01 * k, 0.016, (x, y, z), "brass", parent=root, verts=14)
    ball(0.045, (x, y, 0.5), "steel", parent=root, subdiv=2)
    ball(0.02, (x, y, 0.5), lens(), parent=root, subdiv=1)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, projector, frame=(360, 380), origin=(0.45, 0.25), scale=SCALE)
    stage(360, 380, origin=(0.45, 0.25))
    for name, make in (("dop", dop), ("tesla_stand", tesla_stand)):
        part = scaled(make(), SCALE)
        render_still(atlas, f"tower/{KIND}/{name}")
        remove(part)
    atlas.save()
