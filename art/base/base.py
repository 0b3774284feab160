"""The player's base: headquarters and every upgrade part, each its own sprite.

All parts share one frame and pivot (the base cell's centre on the ground), so the template
stacks them at one point. While a part renders, the headquarters is a holdout: the part's
pixels behind the building are cut, and draw order between them does not matter.
"""

import math

from blend import Atlas, CELL, clear_model, render_still, stage
from shapes import ball, box, cyl, group, prism, sandbags, tube, wheel, mat

ATLAS = "base"
W, H = 512, 448
HALF = 0.78          # half side of the compound


def headquarters():
    root = group("hq")
    box((0.62, 0.5, 0.05), (0.0, 0.02, 0.025), "concrete", parent=root, bevel=0.02)
    box((0.5, 0.4, 0.26), (0.0, 0.02, 0.18), "olive", parent=root, bevel=0.03)
    box((0.54, 0.44, 0.04), (0.0, 0.02, 0.32), "olive_dark", parent=root, bevel=0.015)
    box((0.26, 0.22, 0.12), (-0.05, 0.06, 0.40), "olive", parent=root, bevel=0.02)
    for x in (-0.18, -0.06, 0.06, 0.18):
        box((0.07, 0.012, 0.05), (x, -0.18, 0.22), "glass", parent=root, bevel=0.004)
    for y in (-0.08, 0.06):
        box((0.012, 0.07, 0.05), (0.25, y, 0.22), "glass", parent=root, bevel=0.004)
    box((0.012, 0.12, 0.17), (0.25, 0.16, 0.13), "steel_dark", parent=root, bevel=0.006)
    box((0.02, 0.14, 0.03), (0.26, 0.16, 0.23), "blue", parent=root, bevel=0.005)
    tube(0.008, 0.55, (0.17, 0.15, 0.34), "steel", axis="z", parent=root)
    box((0.005, 0.13, 0.08), (0.17, 0.21, 0.83), "blue", parent=root, bevel=0.002)
    tube(0.006, 0.3, (-0.2, 0.17, 0.34), "steel", axis="z", parent=root)
    ball(0.04, (-0.2, 0.17, 0.66), "white", parent=root)
    cyl(0.07, 0.03, (0.1, -0.08, 0.36), "steel_dark", parent=root)
    return root


def guard_post():
    root = group("kpp")
    x, y = 0.28, -HALF + 0.14
    box((0.16, 0.16, 0.2), (x, y, 0.1), "olive", parent=root)
    box((0.2, 0.2, 0.03), (x, y, 0.215), "olive_dark", parent=root, bevel=0.01)
    box((0.01, 0.1, 0.06), (x - 0.08, y, 0.13), "glass", parent=root, bevel=0.003)
    box((0.1, 0.01, 0.06), (x, y - 0.08, 0.13), "glass", parent=root, bevel=0.003)
    for i in range(5):
        box((0.05, 0.02, 0.025), (x - 0.2 + i * 0.0, y - 0.12 + 0.0, 0.012), "sand",
            parent=root, bevel=0.008) if False else None
    sandbags(0.13, (x, y, 0), rows=2, parent=root, gap=(20, 160))
    return root


def helipad():
    root = group("helipad")
    x, y = 0.42, 0.42
    cyl(0.24, 0.03, (x, y, 0.015), "concrete", parent=root, verts=32)
    cyl(0.2, 0.006, (x, y, 0.031), "steel_dark", parent=root, verts=32, bevel=0.002)
    box((0.04, 0.16, 0.006), (x - 0.05, y, 0.036), "white", parent=root, bevel=0.001)
    box((0.04, 0.16, 0.006), (x + 0.05, y, 0.036), "white", parent=root, bevel=0.001)
    box((0.1, 0.035, 0.006), (x, y, 0.036), "white", parent=root, bevel=0.001)
    return root


def air_tower():
    root = group("air_tower")
    x, y = -0.5, 0.48
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        tube(0.012, 0.42, (x + dx * 0.07, y + dy * 0.07, 0), "steel", axis="z", parent=root)
    box((0.22, 0.22, 0.04), (x, y, 0.44), "steel_dark", parent=root)
    cyl(0.06, 0.06, (x, y, 0.49), "olive", parent=root)
    for s in (-1, 1):
        tube(0.018, 0.18, (x, y + s * 0.04, 0.53), "olive_dark", axis="x", parent=root)
    return root


def barricade(i):
    """Three lines of defence along the front: hedgehogs, concrete blocks, tank traps."""
    root = group(f"barricade_{i}")
    y = -HALF - 0.08 - 0.0
    xs = [(-0.62, -0.35), (-0.15, 0.1), (0.45, 0.7)][i]
    if i == 0:
        for k in range(3):
            cx = xs[0] + k * 0.12
            for a in (0, 60, 120):
                box((0.16, 0.018, 0.018), (cx, y + 0.05, 0.05), "steel_dark", parent=root,
                    rot=(0, 45, a), bevel=0.004)
    elif i == 1:
        for k in range(3):
            box((0.1, 0.08, 0.08), (xs[0] + k * 0.11, y + 0.03, 0.04), "concrete", parent=root,
                taper=(0.8, 0.7))
    else:
        for k in range(3):
            prism([(-0.05, 0), (0.05, 0), (0, 0.1)], 0.07, (xs[0] + k * 0.11, y + 0.04, 0),
                  "concrete", parent=root)
    return root


FENCE_POSTS = 9


def fence_line(level, root, gate_gap):
    """The compound's outline, open at the front for the gate."""
    corners = [(-HALF, -HALF), (HALF, -HALF), (HALF, HALF), (-HALF, HALF)]
    for side in range(4):
        (x0, y0), (x1, y1) = corners[side], corners[(side + 1) % 4]
        for k in range(FENCE_POSTS):
            t0, t1 = k / FENCE_POSTS, (k + 1) / FENCE_POSTS
            ax, ay = x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0
            bx, by = x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1
            mx, my = (ax + bx) / 2, (ay + by) / 2
            if side == 0 and abs(mx) < gate_gap:
                continue
            length = math.hypot(bx - ax, by - ay)
            angle = math.degrees(math.atan2(by - ay, bx - ax))
            fence_span(level, root, (mx, my), length, angle)


def fence_span(level, root, at, length, angle):
    x, y = at
    if level == 0:       # wooden stakes and a rail
        tube(0.01, 0.12, (x, y, 0), "wood", axis="z", parent=root, verts=6)
        box((length, 0.012, 0.015), (x, y, 0.09), "wood", parent=root, rot=(0, 0, angle),
            bevel=0.003)
    elif level == 1:     # barbed wire on steel posts
        tube(0.009, 0.16, (x, y, 0), "steel_dark", axis="z", parent=root, verts=6)
        for z in (0.05, 0.1, 0.15):
            box((length, 0.005, 0.005), (x, y, z), "steel", parent=root, rot=(0, 0, angle),
                bevel=0.0)
    elif level == 2:     # chain-link panels
        tube(0.011, 0.2, (x, y, 0), "steel", axis="z", parent=root, verts=8)
        box((length, 0.006, 0.17), (x, y, 0.1), mat("mesh", ((0.35, 0.37, 0.4), (0.45, 0.47,
            0.5)), alpha=0.55, metal=0.5), parent=root, rot=(0, 0, angle), bevel=0.0)
    else:                # concrete wall with a coping
        box((length + 0.005, 0.05, 0.2), (x, y, 0.1), "concrete", parent=root,
            rot=(0, 0, angle), bevel=0.008)
        box((length + 0.005, 0.07, 0.02), (x, y, 0.205), "concrete", parent=root,
            rot=(0, 0, angle), bevel=0.005)


def fence(level):
    root = group(f"fence_{level}")
    fence_line(level, root, 0.2)
    return root


def gate(level):
    root = group(f"gate_{level}")
    y = -HALF
    post = [("wood", 0.14), ("steel_dark", 0.18), ("steel", 0.22), ("concrete", 0.26)][level]
    for x in (-0.2, 0.2):
        if level == 3:
            box((0.08, 0.08, post[1]), (x, y, post[1] / 2), "concrete", parent=root)
        else:
            tube(0.018, post[1], (x, y, 0), post[0], axis="z", parent=root, verts=8)
    if level == 0:
        box((0.36, 0.015, 0.02), (0, y, 0.1), "red_light" if False else "white", parent=root)
        for k in range(4):
            box((0.045, 0.017, 0.022), (-0.135 + k * 0.09, y, 0.1), "rust", parent=root,
                bevel=0.002)
    elif level == 1:
        for z in (0.06, 0.12):
            box((0.38, 0.02, 0.02), (0, y, z), "steel_dark", parent=root)
        box((0.02, 0.02, 0.14), (0, y, 0.08), "steel_dark", parent=root)
    elif level == 2:
        box((0.36, 0.03, 0.18), (0, y, 0.1), "steel", parent=root, bevel=0.006)
        for x in (-0.09, 0.09):
            box((0.012, 0.035, 0.16), (x, y, 0.1), "steel_dark", parent=root, bevel=0.003)
    else:
        box((0.34, 0.06, 0.2), (0, y, 0.1), "olive_dark", parent=root, bevel=0.01)
        box((0.5, 0.1, 0.05), (0, y, 0.28), "concrete", parent=root, bevel=0.01)
        ball(0.02, (-0.2, y - 0.05, 0.28), "red_light", parent=root)
        ball(0.02, (0.2, y - 0.05, 0.28), "red_light", parent=root)
    return root


def repair(i):
    """Repair stations: a lifting crane, a workshop shed, a fuel-and-parts depot."""
    root = group(f"repair_{i}")
    x, y = [(0.48, -0.32), (0.5, 0.05), (-0.52, -0.38)][i]
    if i == 0:
        box((0.2, 0.16, 0.02), (x, y, 0.01), "concrete", parent=root)
        tube(0.02, 0.36, (x - 0.06, y, 0.02), "yellow", axis="z", parent=root)
        tube(0.014, 0.24, (x - 0.08, y, 0.36), "yellow", axis="x", parent=root)
        tube(0.004, 0.16, (x + 0.12, y, 0.2), "steel_dark", axis="z", parent=root)
        box((0.05, 0.04, 0.03), (x + 0.12, y, 0.19), "steel_dark", parent=root)
    elif i == 1:
        box((0.22, 0.2, 0.16), (x, y, 0.08), "steel", parent=root)
        prism([(-0.12, 0), (0.12, 0), (0, 0.07)], 0.22, (x, y, 0.16), "olive_dark",
              plane="xz", parent=root, rot=(0, 0, 90))
        box((0.012, 0.12, 0.12), (x - 0.11, y, 0.06), "steel_dark", parent=root)
        box((0.014, 0.05, 0.02), (x - 0.115, y, 0.135), "yellow", parent=root)
    else:
        for k in range(3):
            cyl(0.035, 0.1, (x + k * 0.075, y, 0.05), "yellow" if k != 1 else "rust",
                parent=root, verts=14)
        box((0.1, 0.08, 0.08), (x + 0.05, y + 0.1, 0.04), "olive", parent=root)
        box((0.1, 0.08, 0.005), (x + 0.05, y + 0.1, 0.083), "white", parent=root)
    return root


def tower(i):
    """Tower pictures: 0 is the roof ring; 1 and 2 the gun of levels 2 and 3-4;
    3 the raised gun of levels 4-5; 4 and 5 the corner towers of level 5."""
    root = group(f"tower_{i}")
    if i == 0:
        sandbags(0.13, (-0.05, 0.06, 0.46), rows=1, parent=root)
        cyl(0.1, 0.03, (-0.05, 0.06, 0.475), "steel_dark", parent=root)
    elif i in (1, 2):
        s = 1.0 if i == 1 else 1.3
        cyl(0.07 * s, 0.06 * s, (-0.05, 0.06, 0.49 + 0.03 * s), "olive", parent=root)
        tube(0.014 * s, 0.18 * s, (-0.05, 0.06, 0.52 + 0.02 * s), "steel_dark", axis="x",
             parent=root)
        if i == 2:
            box((0.08, 0.1, 0.03), (-0.1, 0.06, 0.58), "olive_dark", parent=root)
    elif i == 3:
        for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            tube(0.012, 0.22, (-0.05 + dx * 0.07, 0.06 + dy * 0.07, 0.46), "steel",
                 axis="z", parent=root)
        box((0.22, 0.22, 0.04), (-0.05, 0.06, 0.7), "steel_dark", parent=root)
        cyl(0.08, 0.08, (-0.05, 0.06, 0.76), "olive", parent=root)
        tube(0.02, 0.26, (-0.05, 0.06, 0.77), "steel_dark", axis="x", parent=root)
        box((0.1, 0.12, 0.04), (-0.11, 0.06, 0.82), "blue", parent=root)
    else:
        x, y = (-HALF + 0.08, -HALF + 0.08) if i == 4 else (HALF - 0.08, HALF - 0.08)
        box((0.12, 0.12, 0.34), (x, y, 0.17), "concrete", parent=root, taper=(0.8, 0.8))
        box((0.16, 0.16, 0.06), (x, y, 0.37), "olive_dark", parent=root)
        tube(0.012, 0.14, (x, y, 0.38), "steel_dark", axis="x", parent=root)
    return root


def holdout(root, on):
    """A holdout hides what lies behind it and casts no shadow of its own."""
    for obj in [root] + list(root.children_recursive):
        obj.is_holdout = on
        obj.visible_shadow = not on


PARTS = ([("kpp", guard_post), ("helipad", helipad), ("air_tower", air_tower)]
         + [(f"barricade_{i + 1:02d}", lambda i=i: barricade(i)) for i in range(3)]
         + [(f"fence_{i + 1:02d}", lambda i=i: fence(i)) for i in range(4)]
         + [(f"gate_{i + 1:02d}", lambda i=i: gate(i)) for i in range(4)]
         + [(f"repair_{i + 1:02d}", lambda i=i: repair(i)) for i in range(3)]
         + [(f"tower_{i + 1:02d}", lambda i=i: tower(i)) for i in range(6)])


def render():
    atlas = Atlas(ATLAS)
    stage(W, H, origin=(0.5, 0.3))
    hq = headquarters()
    render_still(atlas, "base/main_01")
    holdout(hq, True)
    for name, make in PARTS:
        part = make()
        render_still(atlas, f"base/{name}")
        for obj in [part] + list(part.children_recursive):
            import bpy
            bpy.data.objects.remove(obj, do_unlink=True)
    atlas.save()
