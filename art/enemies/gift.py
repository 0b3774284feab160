"""Enemy marks: the gift crate a unit may drop (`gift/box`) with its two prizes
(`gift/crystals`, `gift/gold`), the parachute the supply crate comes down on (`gift/parachute`,
its pivot where the lines meet above the crate), and the boss star worn by bosses (`boss_star`)."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, prism, remove


def crate():
    root = group("crate", rot=(0, 0, 20))
    box((0.2, 0.2, 0.16), (0, 0, 0.08), "blue", parent=root, bevel=0.02)
    box((0.04, 0.205, 0.165), (0, 0, 0.08), "yellow", parent=root, bevel=0.006)
    box((0.205, 0.04, 0.165), (0, 0, 0.08), "yellow", parent=root, bevel=0.006)
    for a in (45, 135):
        box((0.09, 0.03, 0.012), (0, 0, 0.17), "yellow", parent=root, rot=(0, -25, a),
            bevel=0.004)
    return root


def crystals():
    root = group("crystals")
    gem = mat("gem", ((0.2, 0.5, 1.0), (0.4, 0.75, 1.0)), rough=0.15, emit=0.6)
    for k, (x, y, h) in enumerate(((0, 0, 0.2), (0.06, -0.04, 0.13), (-0.05, 0.03, 0.12))):
        cyl(0.035, h, (x, y, h / 2), gem, parent=root, r2=0.0, verts=5, bevel=0.003,
            rot=(0, 8 * (k - 1), 0))
    return root


def gold():
    root = group("gold")
    bar = mat("gold_bar", ((0.85, 0.6, 0.1), (0.95, 0.72, 0.2)), rough=0.3, metal=0.8)
    for k, (x, y, z) in enumerate(((-0.05, 0, 0.02), (0.05, 0, 0.02), (0, 0, 0.06))):
        box((0.09, 0.05, 0.04), (x, y, z), bar, parent=root, taper=(0.8, 0.75), bevel=0.006,
            rot=(0, 0, 10))
    cyl(0.03, 0.01, (0.1, 0.06, 0.005), bar, parent=root, verts=16)
    return root


def parachute():
    root = group("parachute", rot=(0, 0, 20))
    cloth = mat("canopy", ((0.95, 0.45, 0.08), (1.0, 0.55, 0.12)), rough=0.8)
    band = mat("canopy_band", ((0.92, 0.92, 0.88), (1.0, 1.0, 0.96)), rough=0.8)
    height, spread = 0.42, 0.2
    ball(0.25, (0, 0, height), cloth, parent=root, scale=(1, 1, 0.5))
    cyl(0.252, 0.04, (0, 0, height - 0.01), band, parent=root, verts=24, bevel=0.0)
    cyl(0.06, 0.03, (0, 0, height + 0.12), band, parent=root, verts=16, bevel=0.0)
    tilt = math.degrees(math.atan2(spread, height - 0.06))
    length = math.hypot(spread, height - 0.06)
    for k in range(6):
        az = 60 * k + 30
        cx = math.cos(math.radians(az)) * spread / 2
        cy = math.sin(math.radians(az)) * spread / 2
        cyl(0.004, length, (cx, cy, (height - 0.06) / 2), "steel_dark", parent=root,
            rot=(0, tilt, az), verts=6, bevel=0.0)
    return root


def star():
    root = group("star", rot=(0, 0, 45))
    red = mat("boss_red", ((0.9, 0.08, 0.04), (1.0, 0.15, 0.06)), emit=0.6)
    points = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        r = 0.09 if k % 2 == 0 else 0.04
        points.append((r * math.cos(a), r * math.sin(a)))
    prism(points, 0.02, (0, 0, 0), red, plane="xy", parent=root, bevel=0.006)
    root.rotation_euler = (math.radians(-30), 0, math.radians(45))
    ball(0.02, (0, 0, 0.02), "yellow", parent=root)
    return root


def render():
    atlas = Atlas("enemy_marks")
    stage(128, 128, origin=(0.5, 0.3))
    for name, make in (("gift/box", crate), ("gift/crystals", crystals), ("gift/gold", gold)):
        root = make()
        render_still(atlas, f"enemy/{name}")
        remove(root)
    stage(144, 160, origin=(0.5, 0.1), shadow=False)
    root = parachute()
    render_still(atlas, "enemy/gift/parachute")
    remove(root)
    stage(96, 96, origin=(0.5, 0.5), shadow=False, tilt=0.0)
    root = star()
    render_still(atlas, "enemy/boss_star")
    remove(root)
    atlas.save()
