"""Droid: a walking war machine that splits into smaller copies when destroyed.

`body_<NN>` is the hull without legs. The legs walk in 8 frames: `legs_odd_<FF>` for the
diagonal road frames (01, 03, 05, 07; drawn for 01, the game mirrors them for the others as it
needs) and `legs_even_<FF>` for 02, 04, 06, 08 (drawn for 02). Same pivot as the body.
"""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, remove, tube
from _enemy import debris_plate, render_portrait, render_road, road_angle

HIP = 0.2
STEPS = 8


def hull():
    root = group("droid")
    box((0.2, 0.18, 0.1), (0, 0, HIP + 0.06), "charcoal", parent=root, bevel=0.03)
    box((0.14, 0.2, 0.06), (0.02, 0, HIP + 0.14), "rust", parent=root, bevel=0.02)
    box((0.04, 0.1, 0.03), (0.11, 0, HIP + 0.14), "glass", parent=root, bevel=0.006)
    ball(0.015, (0.125, -0.03, HIP + 0.14), "red_light", parent=root, subdiv=1)
    ball(0.015, (0.125, 0.03, HIP + 0.14), "red_light", parent=root, subdiv=1)
    for side in (-1, 1):
        cyl(0.035, 0.04, (0.0, side * 0.12, HIP + 0.08), "rust_dark", parent=root,
            rot=(90, 0, 0), verts=12)
        tube(0.012, 0.16, (0.0, side * 0.13, HIP + 0.07), "charcoal", parent=root, verts=8)
    tube(0.003, 0.14, (-0.06, 0.05, HIP + 0.17), "steel_dark", axis="z", parent=root)
    return root


def legs(phase):
    root = group("legs")
    for side, shift in ((-1, 0.0), (1, math.pi)):
        swing = 0.07 * math.sin(phase + shift)
        lift = max(0.0, 0.04 * math.cos(phase + shift))
        y = side * 0.07
        knee = (swing * 0.5 + 0.03, y, HIP * 0.5 + lift)
        foot = (swing, y, 0.015 + lift)
        box((0.03, 0.03, HIP * 0.55), ((knee[0]) / 2, y, (HIP + knee[2]) / 2), "steel",
            parent=root, bevel=0.008, rot=(0, math.degrees(math.atan2(knee[0], HIP - knee[2])),
                                           0))
        box((0.026, 0.026, HIP * 0.55), ((knee[0] + foot[0]) / 2, y, (knee[2] + foot[2]) / 2),
            "steel_dark", parent=root, bevel=0.008,
            rot=(0, math.degrees(math.atan2(knee[0] - foot[0], knee[2] - foot[2])), 0))
        ball(0.02, knee, "rust_dark", parent=root, subdiv=1)
        box((0.07, 0.04, 0.02), (foot[0] + 0.01, y, foot[2]), "charcoal", parent=root,
            bevel=0.006)
    return root


def whole():
    root = hull()
    legs(0.0).parent = root
    return root

def render():
    atlas = Atlas("enemy_droid")
    render_road(atlas, "droid", hull, frame=(176, 192), origin=(0.5, 0.3))
    stage(176, 192, origin=(0.5, 0.3))
    for name, frame in (("legs_odd", 1), ("legs_even", 2)):
        for k in range(STEPS):
            root = legs(2 * math.pi * k / STEPS)
            root.rotation_euler.z = road_angle(frame)
            render_still(atlas, f"enemy/droid/{name}_{k + 1:02d}")
            remove(root)
    stage(128, 128, origin=(0.5, 0.5), shadow=False)
    piece = debris_plate("charcoal", (0.1, 0.08, 0.02))()
    render_still(atlas, "enemy/droid/part_plate")
    remove(piece)
    render_portrait(atlas, "droid", whole)
    atlas.save()

