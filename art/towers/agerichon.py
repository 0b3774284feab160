"""Doomsday gun: a huge vertical gun in its emplacement; level 0 lies under camouflage, levels
1 to 5 add armour, radar and power. `pump` is the charging piston, placed by the game at the
heights it charges through; `shell` flies up, `rocket` comes down (pointing down)."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, remove, sandbags, tube, mat

KIND = "agerichon"


def emplacement(level):
    root = group("gun")
    cyl(0.42, 0.06, (0, 0, 0.03), "concrete", parent=root, verts=12, bevel=0.02)
    cyl(0.36, 0.05, (0, 0, 0.085), "steel_dark", parent=root, verts=12, bevel=0.01)
    if level == 0:
        ball(0.34, (0, 0, 0.1), mat("net", ((0.12, 0.16, 0.05), (0.18, 0.2, 0.08)), noise=20),
             parent=root, scale=(1, 1, 0.75), subdiv=2, smooth=False)
        sandbags(0.4, (0, 0, 0.06), rows=1, parent=root)
        return root
    cyl(0.22, 0.12, (0, 0, 0.17), "olive", parent=root, verts=16, bevel=0.02)
    gun = group("barrel", at=(0, 0, 0.2), parent=root, rot=(0, -8, 0))
    cyl(0.12, 0.3, (0, 0, 0.15), "olive", parent=gun, verts=18, r2=0.1)
    cyl(0.075, 0.5 + 0.04 * level, (0, 0, 0.5 + 0.02 * level), "steel_dark", parent=gun,
        verts=18)
    cyl(0.095, 0.08, (0, 0, 0.76 + 0.04 * level), "steel_dark", parent=gun, verts=18)
    for a in range(0, 360, 90):
        r = math.radians(a + 45)
        box((0.04, 0.04, 0.25), (0.17 * math.cos(r), 0.17 * math.sin(r), 0.18), "steel",
            parent=root, bevel=0.008)
    if level >= 2:
        sandbags(0.38, (0, 0, 0.06), rows=2, parent=root, gap=(250, 290))
    if level >= 3:
        for side in (-1, 1):
            box((0.16, 0.1, 0.12), (side * 0.3, side * -0.15, 0.16), "olive_dark",
                parent=root, bevel=0.014)
            box((0.162, 0.102, 0.015), (side * 0.3, side * -0.15, 0.19), "blue",
                parent=root, bevel=0.0)
    if level >= 4:
        tube(0.008, 0.3, (-0.3, 0.25, 0.1), "steel_dark", axis="z", parent=root)
        cyl(0.07, 0.015, (-0.3, 0.25, 0.42), "white", parent=root, r2=0.03, rot=(0, 50, 0))
    if level >= 5:
        for a in (0, 120, 240):
            r = math.radians(a)
            ball(0.02, (0.4 * math.cos(r), 0.4 * math.sin(r), 0.1), "red_light", parent=root)
        cyl(0.225, 0.02, (0, 0, 0.2), "blue", parent=root, verts=16, bevel=0.0)
    return root


def pump():
    root = group("pump", at=(0.3, -0.24, 0.06))
    cyl(0.04, 0.18, (0, 0, 0.09), "steel", parent=root, verts=12)
    cyl(0.05, 0.03, (0, 0, 0.19), "yellow", parent=root, verts=12)
    return root


def shell():
    root = group("shell", rot=(0, 0, 135))
    tube(0.05, 0.22, (-0.11, 0, 0), "steel_dark", parent=root, verts=14)
    cyl(0.05, 0.1, (0.16, 0, 0), "brass", parent=root, rot=(0, 90, 0), r2=0.005, verts=14)
    return root


def rocket():
    root = group("rocket", rot=(0, 0, -45))
    tube(0.025, 0.18, (-0.09, 0, 0), "rust_dark", parent=root, verts=12)
    cyl(0.025, 0.06, (0.12, 0, 0), "steel", parent=root, rot=(0, 90, 0), r2=0.003, verts=12)
    for a in (0, 90):
        box((0.05, 0.08, 0.005), (-0.07, 0, 0), "steel_dark", parent=root, rot=(a, 0, 0),
            bevel=0.0)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    stage(360, 420, origin=(0.45, 0.22))
    for level in range(0, 6):
        root = emplacement(level)
        render_still(atlas, f"tower/{KIND}/l{level}_base")
        remove(root)
    part = pump()
    render_still(atlas, f"tower/{KIND}/pump")
    remove(part)
    stage(96, 128, origin=(0.5, 0.5), shadow=False, tilt=0.0)
    for name, make in (("shell", shell), ("rocket", rocket)):
        part = make()
        render_still(atlas, f"tower/{KIND}/{name}")
        remove(part)
    atlas.save()
