"""Flame tower: a fuel depot with a flamethrower head in 24 frames.

The game lays the flame jet at fixed offsets from the turret object, which stands at the
tower's origin: so the turret frames keep the tower's ground centre as their pivot, and the
head turns about HEAD (on screen 0.144 right of it) with the nozzle 0.098 from the axis and
0.397 above the ground, where the flame table puts the jet.
"""

from blend import Atlas
from shapes import ball, box, cyl, group, tube
from _tower import footing, render_levels, render_turret

KIND = "azs"
HEAD = (0.102, 0.102)
NOZZLE_Z = 0.397
NOZZLE_R = 0.098


def depot(level):
    root = group("depot")
    footing(level, root, radius=0.3)
    hx, hy = HEAD
    cyl(0.05, NOZZLE_Z - 0.09, (hx, hy, 0.04 + (NOZZLE_Z - 0.09) / 2), "steel", parent=root,
        verts=12)
    cyl(0.075, 0.03, (hx, hy, NOZZLE_Z - 0.06), "steel_dark", parent=root, verts=16)
    tanks = 1 + (level >= 3)
    for k in range(tanks):
        y = -0.12 - 0.0 * k
        x = -0.12 + 0.17 * k
        cyl(0.07, 0.2, (x, y, 0.115), "orange" if k == 0 else "rust", parent=root,
            rot=(90, 0, 0), verts=18, bevel=0.02)
        for dy in (-0.07, 0.07):
            box((0.12, 0.02, 0.05), (x, y + dy, 0.055), "steel_dark", parent=root, bevel=0.004)
        box((0.02, 0.202, 0.02), (x, y, 0.185), "white", parent=root, bevel=0.002)
    if level >= 2:
        box((0.07, 0.06, 0.16), (-0.15, 0.14, 0.12), "steel", parent=root, bevel=0.012)
        box((0.05, 0.005, 0.04), (-0.15, 0.108, 0.15), "glass", parent=root, bevel=0.0)
        tube(0.008, 0.2, (-0.12, 0.14, 0.12), "tyre", axis="x", parent=root, verts=6)
    if level >= 4:
        for dx, dy in ((-0.2, -0.22), (0.2, -0.22)):
            tube(0.008, 0.28, (dx, dy, 0.04), "steel", axis="z", parent=root)
        box((0.46, 0.12, 0.014), (0, -0.22, 0.32), "blue", parent=root, bevel=0.004)
    if level >= 5:
        for dx in (-0.24, 0.24):
            ball(0.014, (dx, -0.22, 0.335), "yellow", parent=root)
        box((0.08, 0.08, 0.1), (0.18, 0.12, 0.09), "rust_dark", parent=root, bevel=0.01)
        box((0.07, 0.082, 0.012), (0.18, 0.12, 0.11), "yellow", parent=root, bevel=0.0)
    return root


def head(level):
    """Turns about HEAD; nozzle along +x at NOZZLE_R, height NOZZLE_Z."""
    root = group("head", at=(HEAD[0], HEAD[1], 0))
    z = NOZZLE_Z
    size = 1 + 0.05 * (level - 1)
    box((0.1 * size, 0.08 * size, 0.06), (-0.005, 0, z - 0.005), "olive", parent=root,
        bevel=0.014)
    tube(0.014, NOZZLE_R - 0.02, (0.02, 0, z), "steel_dark", parent=root, verts=10)
    cyl(0.02, 0.025, (NOZZLE_R - 0.012, 0, z), "brass", parent=root, rot=(0, 90, 0), verts=10)
    for side in (-1, 1):
        cyl(0.022, 0.07, (-0.035, side * 0.055 * size, z - 0.01), "rust", parent=root,
            rot=(0, 90, 0), verts=10)
    ball(0.008, (NOZZLE_R + 0.004, 0, z), "blue", parent=root, subdiv=1)
    if level >= 3:
        box((0.012, 0.1 * size, 0.05), (0.05, 0, z + 0.01), "olive_dark", parent=root,
            bevel=0.004)
    if level >= 4:
        box((0.1 * size, 0.082 * size, 0.01), (-0.005, 0, z + 0.027), "blue", parent=root,
            bevel=0.0)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, depot, scale=(1.25, 1.25, 1.0))
    render_turret(atlas, KIND, head, frame=(288, 288), origin=(0.45, 0.2))
    atlas.save()
