"""Tank: a tracked hull that grows with the level and a long-gunned turret in 24 frames.

The game puts the turret at (0.024, 0.149) from the tank and the muzzle fire on a fixed ellipse
of 0.97 x 0.63 units around it. The turret frames are therefore seen from a steeper camera
(TURRET_TILT), which turns the barrel tip through exactly that ellipse; the pivot of a turret
frame is the turning centre at the height of the barrel.
"""

import math

from blend import Atlas
from shapes import ball, box, cyl, group, prism, tube, wheel
from _tower import render_levels, render_turret

KIND = "tank"
TURRET_TILT = 49.5      # camera tilt whose ground compression (0.65) matches the muzzle table
BARREL = 0.968          # from the turning centre to the muzzle
BARREL_HEIGHT = 0.06    # barrel axis above the turret ring
RING = (0.017, 0.017, 0.119)


def stern_berm(radius, rows, parent, arc=(115, 245), bag=0.09):
    """Sandbags laid in a horseshoe round the stern, open towards the bow (+x)."""
    span = math.radians(arc[1] - arc[0])
    for row in range(rows):
        n = max(4, int(span * radius / bag))
        for i in range(n + 1 - row % 2):
            deg = arc[0] + (arc[1] - arc[0]) * (i + 0.5 * (row % 2)) / n
            a = math.radians(deg)
            ball(0.05, (radius * math.cos(a) - 0.04, radius * math.sin(a), 0.025 + row * 0.042),
                 "sand", scale=(0.9, 0.55, 0.45), parent=parent, rot=(0, 0, deg + 90), subdiv=1)


def hull(level):
    root = group("hull")
    length = 0.6 + 0.05 * level
    width = 0.42 + 0.012 * level
    track_w = 0.1
    for side in (-1, 1):
        y = side * (width / 2 - track_w / 2)
        box((length, track_w, 0.085), (0, y, 0.05), "tyre", parent=root, bevel=0.03)
        n = 5 + (level >= 3)
        for k in range(n):
            x = -length / 2 + 0.07 + k * (length - 0.14) / (n - 1)
            wheel(0.036, 0.02, (x, y - side * 0.04, 0.045), parent=root, m="char_light",
                  hub="steel_dark")
        if level >= 2:
            # Side skirts: armour plates hung over the upper half of the tracks.
            for k in range(4):
                x = -length / 2 + (k + 0.5) * length / 4
                box((length / 4 - 0.012, 0.018, 0.06), (x, y + side * 0.055, 0.085), "olive_dark",
                    parent=root, bevel=0.006)
            if level >= 4:
                for k in range(6):
                    x = -length / 2 + (k + 0.5) * length / 6
                    box((length / 6 - 0.014, 0.016, 0.03), (x, y + side * 0.066, 0.09),
                        "char_light", parent=root, bevel=0.004)
    prism([(-length / 2, 0.07), (length / 2 - 0.1, 0.07), (length / 2 + 0.02, 0.1),
           (length / 2 - 0.08, 0.125), (-length / 2 + 0.02, 0.125)], width - 0.16,
          (0, 0, 0), "olive", parent=root, bevel=0.015)
    box((length * 0.95, width - 0.02, 0.02), (0, 0, 0.11), "olive", parent=root, bevel=0.008)
    box((0.14, width - 0.1, 0.025), (-length / 2 + 0.09, 0, 0.13), "olive_dark", parent=root,
        bevel=0.006)
    for y in (-0.06, 0.06):
        box((0.05, 0.05, 0.01), (-length / 2 + 0.09, y, 0.145), "steel_dark", parent=root,
            bevel=0.003)
    ball(0.014, (length / 2 - 0.02, -width / 2 + 0.06, 0.11), "yellow", parent=root)
    ball(0.014, (length / 2 - 0.02, width / 2 - 0.06, 0.11), "yellow", parent=root)
    if level >= 2:
        for y in (-1, 1):
            box((0.1, 0.05, 0.035), (-0.05, y * (width / 2 - 0.04), 0.135), "olive_dark",
                parent=root, bevel=0.006)
    if level >= 3:
        # Dug in: a horseshoe of sandbags round the stern, open towards the bow.
        stern_berm(length * 0.6, rows=2 if level == 3 else 3, parent=root)
        for y in (-0.08, 0.08):
            cyl(0.04, 0.12, (-length / 2 - 0.01, y, 0.1), "steel_dark", parent=root,
                rot=(90, 0, 0), verts=14)
    if level >= 4:
        for k in range(4):
            box((0.05, 0.075, 0.03), (length / 2 - 0.05, -0.12 + k * 0.08, 0.115),
                "char_light", parent=root, bevel=0.005, rot=(0, -20, 0))
        box((length * 0.96, 0.014, 0.02), (0, -width / 2 + 0.005, 0.1), "blue", parent=root,
            bevel=0.003)
    if level >= 5:
        tube(0.004, 0.34, (-length / 2 + 0.06, width / 2 - 0.06, 0.13), "steel_dark",
             axis="z", parent=root)
        box((0.16, 0.09, 0.03), (-length / 2 + 0.1, 0, 0.16), "canvas", parent=root,
            bevel=0.012)
    return root


def turret(level):
    """Turning centre at the origin, at barrel height; barrel along +x."""
    root = group("turret")
    z0 = -BARREL_HEIGHT
    size = 1.25 + 0.06 * (level - 1)
    body = [(-0.15 * size, 0), (0.1 * size, 0), (0.15 * size, 0.03), (0.12 * size, 0.09),
            (-0.1 * size, 0.1), (-0.17 * size, 0.065)]
    prism(body, 0.24 * size, (0, 0, z0), "olive", parent=root, bevel=0.025)
    box((0.1, 0.2 * size, 0.02), (-0.02, 0, z0 + 0.1), "olive_dark", parent=root, bevel=0.008)
    box((0.08, 0.13, 0.09), (0.15 * size, 0, 0.0), "olive_dark", parent=root, bevel=0.014)
    tube(0.03, 0.32, (0.17, 0, 0), "olive", parent=root, verts=14)
    tube(0.022, BARREL - 0.12, (0.17, 0, 0), "steel_dark", parent=root, verts=12)
    tube(0.032, 0.07, (BARREL - 0.34, 0, 0), "olive_dark", parent=root, verts=14)
    tube(0.036, 0.08, (BARREL - 0.08, 0, 0), "steel_dark", parent=root, verts=10)
    box((0.024, 0.085, 0.024), (BARREL - 0.04, 0, 0), "steel_dark", parent=root, bevel=0.004)
    cyl(0.045, 0.04, (-0.05, 0.06, z0 + 0.12), "olive", parent=root, verts=14)
    box((0.012, 0.07, 0.012), (-0.02, 0.06, z0 + 0.14), "glass", parent=root, bevel=0.002)
    if level >= 2:
        tube(0.008, 0.12, (-0.05, 0.06, z0 + 0.145), "steel_dark", parent=root, verts=8)
    if level >= 3:
        for side in (-1, 1):
            for k in range(3):
                tube(0.011, 0.04, (0.02 + 0.025 * k, side * 0.125 * size, z0 + 0.07),
                     "steel_dark", axis="y" if side > 0 else "y", parent=root, verts=8)
        box((0.08, 0.03, 0.05), (-0.16 * size, -0.1, z0 + 0.05), "olive_dark", parent=root,
            bevel=0.006)
    if level >= 4:
        for side in (-1, 1):
            for k in range(3):
                box((0.05, 0.02, 0.035), (0.06 - k * 0.06, side * 0.128 * size, z0 + 0.05),
                    "char_light", parent=root, bevel=0.004)
        box((0.03, 0.245 * size, 0.012), (-0.12 * size, 0, z0 + 0.075), "blue", parent=root,
            bevel=0.002)
    if level >= 5:
        tube(0.004, 0.3, (-0.13, -0.08, z0 + 0.09), "steel_dark", axis="z", parent=root)
        cyl(0.03, 0.03, (0.02, -0.07, z0 + 0.115), "steel", parent=root, verts=10)
        tube(0.006, 0.09, (0.02, -0.07, z0 + 0.125), "steel_dark", parent=root, verts=6)
    return root


def turret_on_hull(level):
    """The turret's bulk where it stands on the hull, for the hull's shadow."""
    root = group("proxy", at=(RING[0], RING[1], RING[2] + BARREL_HEIGHT))
    cyl(0.13, 0.1, (0, 0, -0.01), "olive", parent=root, verts=12)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, hull, turret_on_hull, frame=(360, 300), origin=(0.42, 0.3))
    render_turret(atlas, KIND, turret, frame=(440, 340), origin=(0.5, 0.5), tilt=TURRET_TILT)
    atlas.save()
