"""Road mines: the stack's marking on the road and a mine (the template lays up to five of
it), plus the pair used on bridges. Pivots: the cell's centre for the stacks, the mine's
centre on the ground for the mines."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, remove


def stack(bridge):
    root = group("stack")
    if bridge:
        box((0.5, 0.5, 0.012), (0, 0, 0.006), "steel", parent=root, bevel=0.004)
        for k in range(4):
            box((0.5, 0.02, 0.004), (0, -0.18 + k * 0.12, 0.014), "steel_dark", parent=root,
                bevel=0.0)
    else:
        cyl(0.28, 0.008, (0, 0, 0.004), mat("dug", ((0.22, 0.16, 0.09), (0.3, 0.22, 0.12))),
            parent=root, verts=24, bevel=0.002)
    for k in range(8):
        a = 2 * math.pi * k / 8
        box((0.06, 0.025, 0.006), (0.26 * math.cos(a), 0.26 * math.sin(a), 0.015),
            "yellow" if k % 2 else "charcoal", parent=root, rot=(0, 0, math.degrees(a) + 90),
            bevel=0.0)
    return root


def mine(bridge):
    root = group("mine")
    cyl(0.05, 0.03, (0, 0, 0.015), "steel" if bridge else "olive_dark", parent=root,
        verts=18, bevel=0.01)
    cyl(0.02, 0.015, (0, 0, 0.035), "steel_dark", parent=root, verts=12, bevel=0.004)
    ball(0.008, (0, 0, 0.046), "red_light", parent=root, subdiv=1)
    if bridge:
        for a in (0, 120, 240):
            r = math.radians(a)
            box((0.02, 0.012, 0.01), (0.05 * math.cos(r), 0.05 * math.sin(r), 0.01),
                "yellow", parent=root, rot=(0, 0, a), bevel=0.0)
    return root


def render():
    atlas = Atlas("mines")
    stage(224, 160, origin=(0.5, 0.5))
    for bridge, suffix in ((False, ""), (True, "_bridge")):
        root = stack(bridge)
        render_still(atlas, f"mine/stack{suffix}")
        remove(root)
    stage(64, 64, origin=(0.5, 0.4))
    for bridge, suffix in ((False, ""), (True, "_bridge")):
        root = mine(bridge)
        render_still(atlas, f"mine/mine{suffix}")
        remove(root)
    atlas.save()
