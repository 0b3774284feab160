"""The player's base: headquarters and every upgrade part, each its own sprite.

All parts share one frame and pivot (the base cell's centre on the ground), so the template
stacks them at one point. While a part renders, the headquarters is a holdout: the part's
pixels behind the building are cut, and draw order between them does not matter.
"""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, holdout, mat, prism, remove, sandbags, tube

ATLAS = "base"
W, H = 512, 448
HX, HY = 0.66, 0.54  # half sides of the compound; the road crosses it along y
GATE = 0.17          # half width of the gateways
ROOF = 0.41          # top of the headquarters
GUN = (-0.05, 0.05)  # where the roof gun stands


def headquarters():
    """A two-storey command block on a plinth, garage annex, radar and flag."""
    root = group("hq")
    box((0.66, 0.56, 0.05), (0.0, 0.0, 0.025), "concrete", parent=root, bevel=0.02)
    for k in range(3):
        box((0.12, 0.05, 0.017), (-0.12, -0.29 - k * 0.025, 0.05 - k * 0.017), "concrete",
            parent=root, bevel=0.004)
    box((0.46, 0.4, 0.3), (-0.04, 0.02, 0.2), "olive", parent=root, bevel=0.025)
    for x, y in ((-0.27, -0.18), (0.19, -0.18), (0.19, 0.22), (-0.27, 0.22)):
        box((0.06, 0.06, 0.33), (x, y, 0.215), "olive_dark", parent=root, bevel=0.012)
    box((0.5, 0.44, 0.025), (-0.04, 0.02, 0.2), "steel", parent=root, bevel=0.008)
    box((0.5, 0.44, 0.03), (-0.04, 0.02, 0.36), "blue", parent=root, bevel=0.008)
    box((0.5, 0.44, 0.035), (-0.04, 0.02, 0.39), "steel", parent=root, bevel=0.01)
    for z in (0.12, 0.28):
        for x in (-0.17, -0.04, 0.09):
            box((0.07, 0.012, 0.06), (x, -0.183, z), "glass", parent=root, bevel=0.004)
            box((0.085, 0.01, 0.012), (x, -0.186, z - 0.036), "concrete", parent=root,
                bevel=0.003)
        for y in (-0.08, 0.1):
            box((0.012, 0.08, 0.06), (0.193, y, z), "glass", parent=root, bevel=0.004)
    box((0.1, 0.014, 0.13), (-0.12, -0.183, 0.115), "steel_dark", parent=root, bevel=0.005)
    box((0.14, 0.07, 0.014), (-0.12, -0.21, 0.19), "blue", parent=root, bevel=0.004)
    # garage annex on the right
    box((0.2, 0.3, 0.17), (0.27, 0.08, 0.135), "olive_dark", parent=root, bevel=0.018)
    box((0.22, 0.32, 0.02), (0.27, 0.08, 0.23), "steel", parent=root, bevel=0.006)
    box((0.012, 0.2, 0.12), (0.372, 0.08, 0.11), "steel", parent=root, bevel=0.004)
    for z in (0.07, 0.1, 0.13, 0.16):
        box((0.014, 0.2, 0.006), (0.376, 0.08, z), "steel_dark", parent=root, bevel=0.0)
    # roof: radar, aerials, flag, vents
    tube(0.012, 0.12, (0.1, 0.15, 0.4), "steel_dark", axis="z", parent=root)
    cyl(0.09, 0.02, (0.1, 0.15, 0.53), "white", parent=root, r2=0.05,
               rot=(0, 55, 30))
    tube(0.007, 0.08, (0.1, 0.15, 0.53), "steel_dark", axis="z", parent=root)
    tube(0.006, 0.45, (0.12, -0.14, 0.4), "steel", axis="z", parent=root)
    box((0.004, 0.13, 0.08), (0.12, -0.075, 0.8), "blue", parent=root, bevel=0.002)
    box((0.004, 0.13, 0.02), (0.12, -0.075, 0.77), "white", parent=root, bevel=0.001)
    tube(0.004, 0.3, (-0.22, 0.18, 0.4), "steel_dark", axis="z", parent=root)
    ball(0.012, (-0.22, 0.18, 0.7), "red_light", parent=root)
    box((0.08, 0.06, 0.05), (-0.24, -0.12, 0.43), "steel", parent=root, bevel=0.01)
    cyl(0.018, 0.012, (-0.24, -0.12, 0.458), "steel_dark", parent=root)
    return root


def guard_post():
    root = group("kpp")
    x, y = 0.36, -HY + 0.13
    box((0.15, 0.15, 0.19), (x, y, 0.095), "olive", parent=root, bevel=0.015)
    box((0.2, 0.2, 0.03), (x, y, 0.205), "olive_dark", parent=root, bevel=0.01)
    box((0.01, 0.1, 0.06), (x - 0.076, y, 0.13), "glass", parent=root, bevel=0.003)
    box((0.1, 0.01, 0.06), (x, y - 0.076, 0.13), "glass", parent=root, bevel=0.003)
    box((0.01, 0.08, 0.06), (x + 0.076, y, 0.13), "glass", parent=root, bevel=0.003)
    box((0.16, 0.04, 0.01), (x, y - 0.1, 0.23), "blue", parent=root, bevel=0.003)
    tube(0.004, 0.14, (x + 0.06, y + 0.06, 0.22), "steel_dark", axis="z", parent=root)
    sandbags(0.14, (x, y, 0), rows=2, parent=root, gap=(60, 200))
    return root


def helipad():
    root = group("helipad")
    x, y = -0.44, 0.3
    cyl(0.2, 0.03, (x, y, 0.015), "concrete", parent=root, verts=32)
    cyl(0.17, 0.006, (x, y, 0.031), "steel_dark", parent=root, verts=32, bevel=0.002)
    for dx in (-0.045, 0.045):
        box((0.03, 0.13, 0.006), (x + dx, y, 0.036), "white", parent=root, bevel=0.001)
    box((0.09, 0.03, 0.006), (x, y, 0.036), "white", parent=root, bevel=0.001)
    for a in range(0, 360, 45):
        r = 0.185
        ball(0.01, (x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)),
                    0.035), "yellow", parent=root, subdiv=1)
    box((0.006, 0.006, 0.1), (x + 0.2, y + 0.12, 0.05), "steel", parent=root, bevel=0.0)
    box((0.05, 0.004, 0.03), (x + 0.2, y + 0.143, 0.09), "orange", parent=root, bevel=0.0,
        rot=(0, 0, 90))
    return root


def air_tower():
    root = group("air_tower")
    x, y = -0.5, -0.3
    for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        tube(0.012, 0.42, (x + dx * 0.07, y + dy * 0.07, 0), "steel", axis="z", parent=root)
    for z in (0.14, 0.28):
        box((0.16, 0.16, 0.012), (x, y, z), "steel", parent=root, bevel=0.0)
    box((0.22, 0.22, 0.04), (x, y, 0.44), "steel_dark", parent=root)
    cyl(0.06, 0.06, (x, y, 0.49), "olive", parent=root)
    for s in (-1, 1):
        tube(0.018, 0.18, (x, y + s * 0.04, 0.53), "olive_dark", axis="x", parent=root)
    return root


def barricade(i):
    """Rings of defence on the roads out of the gates: hedgehogs, concrete blocks, dragon's
    teeth, each a level further."""
    root = group(f"barricade_{i}")
    for side in (-1, 1):
        y = side * (HY + 0.1 + 0.11 * i)
        for x in (-0.34, -0.22, 0.22, 0.34):
            if i == 0:
                for a in (0, 60, 120):
                    box((0.13, 0.016, 0.016), (x, y, 0.045), "steel_dark", parent=root,
                        rot=(0, 45, a), bevel=0.004)
            elif i == 1:
                box((0.09, 0.07, 0.07), (x, y, 0.035), "concrete", parent=root,
                    taper=(0.75, 0.7))
                box((0.06, 0.074, 0.008), (x, y, 0.05), "yellow", parent=root, bevel=0.0)
            else:
                box((0.07, 0.07, 0.1), (x, y, 0.05), "concrete", parent=root,
                    taper=(0.25, 0.25), rot=(0, 0, 45))
    return root


FENCE_STEP = 0.13


def fence_line(level, root):
    """The compound's outline, open at both gateways."""
    corners = [(-HX, -HY), (HX, -HY), (HX, HY), (-HX, HY)]
    for side in range(4):
        (x0, y0), (x1, y1) = corners[side], corners[(side + 1) % 4]
        length = math.hypot(x1 - x0, y1 - y0)
        n = max(1, round(length / FENCE_STEP))
        for k in range(n):
            ax, ay = x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n
            bx, by = x0 + (x1 - x0) * (k + 1) / n, y0 + (y1 - y0) * (k + 1) / n
            mx, my = (ax + bx) / 2, (ay + by) / 2
            if side in (0, 2) and abs(mx) < GATE:
                continue
            span = math.hypot(bx - ax, by - ay)
            angle = math.degrees(math.atan2(by - ay, bx - ax))
            fence_span(level, root, (ax, ay), (mx, my), span, angle)


def fence_span(level, root, post, at, length, angle):
    x, y = at
    if level == 0:       # wooden stakes and two rails
        tube(0.011, 0.13, (*post, 0), "wood", axis="z", parent=root, verts=6)
        for z in (0.05, 0.1):
            box((length, 0.012, 0.016), (x, y, z), "wood", parent=root, rot=(0, 0, angle),
                bevel=0.003)
    elif level == 1:     # barbed wire on steel posts
        tube(0.009, 0.16, (*post, 0), "steel_dark", axis="z", parent=root, verts=6)
        for z in (0.05, 0.1, 0.15):
            box((length, 0.005, 0.005), (x, y, z), "steel", parent=root, rot=(0, 0, angle),
                bevel=0.0)
        ball(0.02, (x, y, 0.17), "steel", parent=root, scale=(1.6, 1, 1), subdiv=1,
             rot=(0, 0, angle), smooth=False)
    elif level == 2:     # chain-link panels
        tube(0.011, 0.2, (*post, 0), "steel", axis="z", parent=root, verts=8)
        box((length, 0.006, 0.17), (x, y, 0.1), mat("mesh", ((0.35, 0.37, 0.4),
            (0.45, 0.47, 0.5)), alpha=0.5, metal=0.5), parent=root, rot=(0, 0, angle),
            bevel=0.0)
        box((length, 0.012, 0.012), (x, y, 0.19), "steel", parent=root, rot=(0, 0, angle),
            bevel=0.0)
    else:                # concrete wall with a coping and a blue band
        box((length + 0.004, 0.05, 0.2), (x, y, 0.1), "concrete", parent=root,
            rot=(0, 0, angle), bevel=0.008)
        box((length + 0.004, 0.054, 0.02), (x, y, 0.15), "blue", parent=root,
            rot=(0, 0, angle), bevel=0.002)
        box((length + 0.004, 0.07, 0.02), (x, y, 0.205), "concrete", parent=root,
            rot=(0, 0, angle), bevel=0.005)


def fence(level):
    root = group(f"fence_{level}")
    fence_line(level, root)
    return root


def gate(level):
    """Both gateways, in the style of the fence of the same level."""
    root = group(f"gate_{level}")
    for y in (-HY, HY):
        height = (0.14, 0.18, 0.22, 0.26)[level]
        for x in (-GATE, GATE):
            if level == 3:
                box((0.08, 0.08, height), (x, y, height / 2), "concrete", parent=root)
            else:
                tube(0.018, height, (x, y, 0), ("wood", "steel_dark", "steel")[level],
                     axis="z", parent=root, verts=8)
        if level == 0:     # a striped boom
            for k in range(4):
                box((0.08, 0.018, 0.022), (-0.12 + k * 0.08, y, 0.1),
                    "white" if k % 2 else "rust", parent=root, bevel=0.003)
        elif level == 1:   # a welded frame gate
            for z in (0.05, 0.13):
                box((0.32, 0.02, 0.02), (0, y, z), "steel_dark", parent=root)
            box((0.018, 0.02, 0.12), (0, y, 0.09), "steel_dark", parent=root)
            box((0.3, 0.008, 0.008), (0, y, 0.09), "steel", parent=root, rot=(0, 18, 0))
        elif level == 2:   # a steel sliding gate
            box((0.32, 0.03, 0.17), (0, y, 0.1), "steel", parent=root, bevel=0.006)
            for x in (-0.08, 0.0, 0.08):
                box((0.012, 0.035, 0.15), (x, y, 0.1), "steel_dark", parent=root, bevel=0.003)
        else:              # a blast gate under a lintel with lamps
            box((0.28, 0.06, 0.2), (0, y, 0.1), "olive_dark", parent=root, bevel=0.01)
            box((0.26, 0.062, 0.03), (0, y, 0.12), "yellow", parent=root, bevel=0.004)
            box((0.44, 0.1, 0.05), (0, y, 0.285), "concrete", parent=root, bevel=0.01)
            for x in (-0.16, 0.16):
                ball(0.018, (x, y - 0.05, 0.285), "red_light", parent=root)
    return root


def repair(i):
    """Repair stations: a gantry crane, a workshop shed, a parts and fuel depot."""
    root = group(f"repair_{i}")
    x, y = [(0.45, 0.34), (0.47, -0.3), (-0.48, 0.0)][i]
    if i == 0:
        box((0.22, 0.18, 0.02), (x, y, 0.01), "concrete", parent=root)
        for dy in (-0.08, 0.08):
            tube(0.014, 0.3, (x - 0.08, y + dy, 0.02), "yellow", axis="z", parent=root)
        box((0.03, 0.2, 0.03), (x - 0.08, y, 0.33), "yellow", parent=root, bevel=0.005)
        box((0.22, 0.03, 0.025), (x + 0.02, y, 0.35), "yellow", parent=root, bevel=0.005)
        tube(0.003, 0.13, (x + 0.09, y, 0.22), "steel_dark", axis="z", parent=root)
        box((0.04, 0.03, 0.03), (x + 0.09, y, 0.21), "steel_dark", parent=root)
        box((0.1, 0.08, 0.05), (x + 0.04, y, 0.045), "steel", parent=root)
    elif i == 1:
        box((0.2, 0.18, 0.15), (x, y, 0.075), "steel", parent=root)
        prism([(-0.11, 0), (0.11, 0), (0, 0.07)], 0.2, (x, y, 0.15), "olive_dark",
              plane="xz", parent=root, rot=(0, 0, 90))
        box((0.012, 0.11, 0.11), (x + 0.1, y, 0.06), "steel_dark", parent=root)
        box((0.014, 0.06, 0.02), (x + 0.105, y, 0.13), "yellow", parent=root)
        box((0.04, 0.04, 0.06), (x + 0.15, y + 0.07, 0.03), "rust", parent=root)
    else:
        for k in range(3):
            cyl(0.032, 0.1, (x, y - 0.09 + k * 0.07, 0.05),
                ("yellow", "rust", "steel")[k], parent=root, verts=14)
        box((0.1, 0.09, 0.08), (x + 0.03, y + 0.15, 0.04), "olive", parent=root)
        box((0.09, 0.005, 0.02), (x + 0.03, y + 0.104, 0.05), "white", parent=root)
        box((0.08, 0.06, 0.06), (x - 0.03, y - 0.2, 0.03), "wood", parent=root)
    return root


def tower(i):
    """Roof guns as the base's `towers` list: 0 the emplacement ring; 1 and 2 the guns of
    levels 2 and 3-4; 3 the raised gun of levels 4-5; 4 and 5 the corner towers of level 5."""
    root = group(f"tower_{i}")
    gx, gy = GUN
    if i == 0:
        sandbags(0.12, (gx, gy, ROOF), rows=1, parent=root)
        cyl(0.09, 0.03, (gx, gy, ROOF + 0.015), "steel_dark", parent=root)
    elif i in (1, 2):
        s = 1.0 if i == 1 else 1.35
        cyl(0.065 * s, 0.06 * s, (gx, gy, ROOF + 0.03 + 0.03 * s), "olive", parent=root,
            r2=0.05 * s)
        tube(0.013 * s, 0.17 * s, (gx, gy, ROOF + 0.05 + 0.02 * s), "steel_dark", axis="x",
             parent=root)
        if i == 2:
            box((0.08, 0.11, 0.04), (gx - 0.07, gy, ROOF + 0.1), "olive_dark", parent=root)
            box((0.02, 0.113, 0.012), (gx - 0.07, gy, ROOF + 0.105), "blue", parent=root,
                bevel=0.0)
    elif i == 3:
        for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            tube(0.012, 0.2, (gx + dx * 0.065, gy + dy * 0.065, ROOF + 0.02), "steel",
                 axis="z", parent=root)
        box((0.2, 0.2, 0.04), (gx, gy, ROOF + 0.23), "steel_dark", parent=root)
        cyl(0.08, 0.08, (gx, gy, ROOF + 0.29), "olive", parent=root, r2=0.06)
        tube(0.02, 0.26, (gx, gy, ROOF + 0.31), "steel_dark", axis="x", parent=root)
        box((0.09, 0.12, 0.05), (gx - 0.08, gy, ROOF + 0.34), "olive_dark", parent=root)
        box((0.02, 0.123, 0.015), (gx - 0.08, gy, ROOF + 0.345), "blue", parent=root,
            bevel=0.0)
    else:
        x, y = (HX - 0.06, -HY + 0.06) if i == 4 else (-HX + 0.06, HY - 0.06)
        box((0.13, 0.13, 0.34), (x, y, 0.17), "concrete", parent=root, taper=(0.8, 0.8))
        box((0.17, 0.17, 0.06), (x, y, 0.37), "olive_dark", parent=root)
        box((0.172, 0.172, 0.015), (x, y, 0.37), "blue", parent=root, bevel=0.0)
        prism([(-0.1, 0), (0.1, 0), (0, 0.06)], 0.2, (x, y, 0.4), "olive", parent=root)
        tube(0.012, 0.14, (x, y, 0.38), "steel_dark", axis="x", parent=root)
    return root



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
        if name.startswith("tower_0") and name[-1] in "1234":
            for obj in part.children_recursive:
                obj.visible_shadow = False    # roof guns would shadow the ground through it
        render_still(atlas, f"base/{name}")
        remove(part)
    atlas.save()
