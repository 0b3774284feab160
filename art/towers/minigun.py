"""Minigun: a sandbagged gun nest and a six-barrelled rotary gun in 24 frames.

Overlays share the turret's pivot (its turning centre, TURRET_AT above the cell's centre):
`fire` the muzzle flash, `glow` the barrels glowing hot, both in 24 frames.
"""

import math

from blend import Atlas
from shapes import ball, box, cyl, group, mat, tube
from _tower import footing, render_levels, render_overlay, render_turret

KIND = "minigun"
SCALE = 1.3
TURRET_Z = 0.2          # before SCALE: the turning centre shows 0.225 above the cell's centre
MUZZLE = 0.4            # barrel tips from the turning centre
GUN_SCALE = 1.3


def nest(level):
    root = group("nest")
    footing(level, root, radius=0.3 + 0.01 * level)
    cyl(0.07, TURRET_Z - 0.06, (0, 0, (TURRET_Z - 0.06) / 2 + 0.02), "steel_dark", parent=root,
        verts=10)
    cyl(0.1, 0.03, (0, 0, TURRET_Z - 0.045), "steel", parent=root, verts=16)
    for k in range(min(level, 3)):
        a = math.radians(150 + 40 * k)
        box((0.08, 0.055, 0.05), (0.2 * math.cos(a), 0.2 * math.sin(a), 0.065), "olive",
            parent=root, rot=(0, 0, math.degrees(a)), bevel=0.008)
        box((0.082, 0.02, 0.008), (0.2 * math.cos(a), 0.2 * math.sin(a), 0.09), "yellow",
            parent=root, rot=(0, 0, math.degrees(a)), bevel=0.0)
    if level >= 3:
        box((0.12, 0.1, 0.012), (-0.16, 0.12, 0.1), "canvas", parent=root, bevel=0.004)
        for x, y in ((-0.21, 0.08), (-0.11, 0.08), (-0.21, 0.16), (-0.11, 0.16)):
            tube(0.005, 0.06, (x, y, 0.04), "wood", axis="z", parent=root, verts=5)
    return root


def gun(level, part="all"):
    """Rotary gun facing +x, turning centre at the origin. `part` "hot" gives the barrels
    glowing, "body" the gun without them."""
    root = group("gun", rot=None)
    root.scale = (GUN_SCALE,) * 3
    m = mat("hot", ((1.0, 0.25, 0.02), (1.0, 0.45, 0.05)), emit=4.0) if part == "hot" else (
        "steel_dark")
    if part != "body":
        for k in range(6):
            a = 2 * math.pi * k / 6
            tube(0.008, (MUZZLE / GUN_SCALE) - 0.12, (0.12, 0.024 * math.cos(a),
                 0.024 * math.sin(a)), m, parent=root, verts=6)
    if part == "hot":
        return root
    box((0.2, 0.11, 0.09), (0.0, 0, 0.0), "olive", parent=root, bevel=0.02)
    tube(0.038, 0.05, (0.1, 0, 0), "steel", parent=root, verts=14)
    cyl(0.03, 0.01, (MUZZLE - 0.03, 0, 0), "steel", parent=root, rot=(0, 90, 0), verts=12)
    box((0.06, 0.02, 0.05), (-0.02, -0.075, -0.01), "brass", parent=root, bevel=0.006)
    tube(0.006, 0.1, (-0.1, 0, 0.02), "steel_dark", parent=root, axis="x", verts=6)
    if level >= 2:
        box((0.018, 0.2 + 0.02 * level, 0.1 + 0.01 * level), (0.08, 0, 0.025), "olive_dark",
            parent=root, bevel=0.006)
    if level >= 3:
        box((0.08, 0.06, 0.06), (-0.05, 0.09, -0.01), "olive", parent=root, bevel=0.01)
        box((0.082, 0.062, 0.01), (-0.05, 0.09, 0.0), "yellow", parent=root, bevel=0.0)
    if level >= 4:
        box((0.2, 0.112, 0.012), (0.0, 0, 0.04), "blue", parent=root, bevel=0.002)
        box((0.06, 0.03, 0.03), (0.02, 0, 0.06), "steel", parent=root, bevel=0.006)
        tube(0.012, 0.05, (0.05, 0, 0.06), "glass", parent=root, verts=8)
    if level >= 5:
        for side in (-1, 1):
            box((0.02, 0.05, 0.12), (0.08, side * 0.15, 0.01), "olive_dark", parent=root,
                bevel=0.006, rot=(0, 0, side * 25))
        tube(0.004, 0.22, (-0.08, -0.04, 0.04), "steel_dark", axis="z", parent=root)
    return root


def flash():
    root = group("flash")
    hot = mat("flash", ((1.0, 0.45, 0.06), (1.0, 0.7, 0.2)), emit=3.0)
    ball(0.045, (MUZZLE + 0.04, 0, 0), hot, parent=root, scale=(1.8, 1, 1), subdiv=1)
    for a in (0, 60, 120):
        box((0.14, 0.012, 0.012), (MUZZLE + 0.06, 0, 0), hot, parent=root, rot=(a, 0, 0),
            bevel=0.0, taper=(1, 1))
    return root


def proxy(level):
    root = group("proxy", at=(0, 0, TURRET_Z))
    box((0.26, 0.16, 0.12), (0.05, 0, 0), "olive", parent=root, bevel=0.0)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, nest, proxy, scale=SCALE)
    render_turret(atlas, KIND, gun, frame=(256, 224), scale=SCALE)
    render_overlay(atlas, f"tower/{KIND}/fire", flash, lambda: gun(3), frame=(320, 288),
                   scale=SCALE)
    render_overlay(atlas, f"tower/{KIND}/glow", lambda: gun(3, "hot"), lambda: gun(3, "body"),
                   frame=(256, 224), scale=SCALE)
    atlas.save()
