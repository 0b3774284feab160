"""Siege house: a fortified house that grows from a hut to a strongpoint.

It has no turret; its gunner fires from the roof nest. `fire_<FF>` is the muzzle fire in 24
directions with its pivot on the muzzle's base: the game sets it where the gun is
(`gun_at.json` in the cache gives that point per level, from the cell's centre).
"""

import json
import math

from blend import Atlas, render_turns, screen_offset, stage
from shapes import ball, box, cyl, group, mat, prism, remove, sandbags, tube
from _tower import render_levels

KIND = "ghouse"
SCALE = 1.15
GUN_Z = {1: 0.2, 2: 0.27, 3: 0.38, 4: 0.42, 5: 0.48}
GUN_XY = (0.04, -0.06)


def gable(width, depth, at, m, parent, rise=0.1):
    prism([(-width / 2 - 0.02, 0), (width / 2 + 0.02, 0), (0, rise)], depth + 0.04, at, m,
          parent=parent, bevel=0.008)


def windows(face_y, xs, z, parent, size=(0.05, 0.05), m="glass"):
    for x in xs:
        box((size[0], 0.012, size[1]), (x, face_y, z), m, parent=parent, bevel=0.003)
        box((size[0] + 0.016, 0.014, 0.012), (x, face_y - 0.002, z - size[1] / 2 - 0.004),
            "white", parent=parent, bevel=0.002)


def house(level):
    root = group("house")
    if level == 1:            # a timber hut with a sandbagged window
        box((0.34, 0.28, 0.15), (0, 0, 0.075), "wood", parent=root, bevel=0.01)
        gable(0.34, 0.28, (0, 0, 0.15), "steel", root, rise=0.08)
        windows(-0.141, (0.06,), 0.09, root)
        box((0.07, 0.012, 0.1), (-0.08, -0.141, 0.05), "wood", parent=root, bevel=0.004)
        sandbags(0.1, (0.06, -0.22, 0.0), rows=2, parent=root, gap=(20, 200))
    elif level == 2:          # a brick cottage, sandbags along the front
        box((0.44, 0.32, 0.2), (0, 0, 0.1), "brick", parent=root, bevel=0.012)
        gable(0.44, 0.32, (0, 0, 0.2), "roof", root, rise=0.12)
        windows(-0.161, (-0.12, 0.12), 0.12, root)
        box((0.08, 0.012, 0.13), (0.0, -0.161, 0.065), "wood", parent=root, bevel=0.004)
        box((0.05, 0.05, 0.1), (0.12, 0.08, 0.3), "brick", parent=root, bevel=0.006)
        for x in (-0.16, 0.16):
            sandbags(0.07, (x, -0.24, 0.0), rows=2, parent=root, gap=(0, 180))
    else:                     # two storeys, flat roof, a sandbagged gun nest on top
        w, d = 0.46 + 0.03 * (level - 3), 0.36 + 0.02 * (level - 3)
        low = "concrete" if level >= 4 else "brick"
        box((w, d, 0.18), (0, 0, 0.09), low, parent=root, bevel=0.012)
        box((w - 0.02, d - 0.02, 0.16), (0, 0, 0.26), "brick", parent=root, bevel=0.012)
        box((w + 0.02, d + 0.02, 0.03), (0, 0, 0.35), "concrete", parent=root, bevel=0.008)
        if level >= 4:
            for x in (-0.14, 0.0, 0.14):
                box((0.06, 0.012, 0.02), (x, -d / 2 - 0.001, 0.11), "charcoal", parent=root,
                    bevel=0.003)
            box((w + 0.022, d + 0.022, 0.02), (0, 0, 0.185), "blue", parent=root, bevel=0.004)
        else:
            windows(-d / 2 - 0.001, (-0.14, 0.14), 0.1, root)
            box((0.08, 0.012, 0.13), (0.0, -d / 2 - 0.001, 0.065), "wood", parent=root,
                bevel=0.004)
        windows(-d / 2 + 0.009, (-0.14, 0.0, 0.14), 0.27, root)
        for y in (-0.06, 0.08):
            box((0.012, 0.05, 0.05), (w / 2 - 0.009, y, 0.27), "glass", parent=root,
                bevel=0.003)
        sandbags(0.1, (GUN_XY[0], GUN_XY[1], 0.365), rows=2 if level >= 4 else 1, parent=root)
        if level >= 5:
            x, y = -w / 2 + 0.03, d / 2 - 0.03
            for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                tube(0.01, 0.22, (x + dx * 0.05, y + dy * 0.05, 0.365), "wood", axis="z",
                     parent=root, verts=6)
            box((0.14, 0.14, 0.02), (x, y, 0.59), "wood", parent=root, bevel=0.004)
            gable(0.14, 0.14, (x, y, 0.6), "olive", root, rise=0.06)
            tube(0.004, 0.3, (w / 2 - 0.05, -d / 2 + 0.05, 0.365), "steel_dark", axis="z",
                 parent=root)
            box((0.004, 0.08, 0.05), (w / 2 - 0.05, -d / 2 + 0.09, 0.64), "blue", parent=root,
                bevel=0.0)
    gun(level, root)
    return root


def gun(level, parent):
    z = GUN_Z[level]
    g = group("gun", at=(GUN_XY[0], GUN_XY[1], z), parent=parent, rot=(0, 0, -60))
    box((0.1, 0.03, 0.03), (0, 0, 0), "steel_dark", parent=g, bevel=0.006)
    tube(0.008, 0.12, (0.05, 0, 0.005), "steel_dark", parent=g, verts=8)
    box((0.03, 0.05, 0.04), (-0.03, 0, -0.03), "steel", parent=g, bevel=0.004)
    ball(0.03, (-0.06, 0.0, 0.03), "olive", parent=g, scale=(1, 1, 0.8))


def flash():
    """A three-tongued muzzle flash along +x from the origin."""
    root = group("flash")
    hot = mat("flash", ((1.0, 0.45, 0.06), (1.0, 0.72, 0.22)), emit=3.0)
    core = mat("flash_core", ((1.0, 0.9, 0.6), (1.0, 0.95, 0.75)), emit=5.0)
    ball(0.03, (0.04, 0, 0), core, parent=root, scale=(1.6, 1, 1), subdiv=1)
    cyl(0.04, 0.14, (0.09, 0, 0), hot, parent=root, rot=(0, 90, 0), r2=0.0, verts=8,
        bevel=0.0)
    for a in (-50, 50):
        r = math.radians(a)
        cyl(0.018, 0.08, (0.04 * math.cos(r), 0.04 * math.sin(r), 0), hot, parent=root,
            rot=(0, 90, a), r2=0.0, verts=6, bevel=0.0)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, house, frame=(360, 360), origin=(0.45, 0.25), scale=SCALE)
    stage(160, 128, origin=(0.5, 0.5), shadow=False)
    gun_at = {f"l{lv}": [round(v * SCALE, 3) for v in screen_offset((*GUN_XY, z))]
              for lv, z in GUN_Z.items()}
    (atlas.dir / "gun_at.json").write_text(json.dumps(gun_at, indent=1))
    root = flash()
    render_turns(atlas, root, f"tower/{KIND}/fire_{{:02d}}", 24)
    remove(root)
    atlas.save()
