"""Rotorcraft: a transport with two rotors on the tips of its wing, dropping paratroopers.

`body_<NN>` has no blades; the game lays `rotor_<FF>` (4 frames of spin, pivot on the hub) at
the hub positions its rotor table gives for each frame: the hubs stand ROTOR_SPAN to either
side, ROTOR_FORWARD ahead and ROTOR_UP above the craft's pivot."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, prism, remove, tube
from _enemy import render_portrait, render_road
from _rotor import rotor

ROTOR_SPAN = 0.5
ROTOR_FORWARD = 0.14
ROTOR_UP = 0.36


def model():
    root = group("rotorcraft")
    prism([(-0.34, 0.0), (0.2, 0.0), (0.3, 0.04), (0.28, 0.11), (0.14, 0.16), (-0.22, 0.16),
           (-0.34, 0.1)], 0.16, (0, 0, 0.1), "rust", parent=root, bevel=0.03)
    prism([(0.2, 0.09), (0.28, 0.1), (0.18, 0.15), (0.12, 0.15)], 0.162, (0, 0, 0.1), "glass",
          parent=root, bevel=0.004)
    for y in (-0.05, 0.05):
        box((0.04, 0.005, 0.03), (-0.05, y * 1.65, 0.2), "glass", parent=root, bevel=0.002)
    box((0.14, 2 * ROTOR_SPAN, 0.02), (ROTOR_FORWARD, 0, ROTOR_UP - 0.07), "rust_dark",
        parent=root, bevel=0.008)
    for side in (-1, 1):
        cyl(0.045, 0.11, (ROTOR_FORWARD, side * ROTOR_SPAN, ROTOR_UP - 0.06), "charcoal",
            parent=root, verts=14)
        cyl(0.02, 0.02, (ROTOR_FORWARD, side * ROTOR_SPAN, ROTOR_UP), "steel_dark",
            parent=root, verts=10)
    prism([(-0.34, 0.1), (-0.22, 0.1), (-0.36, 0.28), (-0.4, 0.28)], 0.02, (0, 0, 0.1),
          "rust_dark", parent=root, bevel=0.004)
    box((0.08, 0.22, 0.012), (-0.37, 0, 0.37), "rust_dark", parent=root, bevel=0.004)
    ball(0.014, (0.0, -0.082, 0.14), "yellow", parent=root)
    tube(0.01, 0.08, (0.26, 0.05, 0.15), "charcoal", parent=root, verts=6)
    return root


def whole():
    root = model()
    for side in (-1, 1):
        r = rotor(0.26, 3, 0.3, parent=root)
        r.location = (ROTOR_FORWARD, side * ROTOR_SPAN, ROTOR_UP)
    return root

def render():
    atlas = Atlas("enemy_rotorcraft")
    render_road(atlas, "rotorcraft", model, frame=(288, 256), origin=(0.5, 0.3), shadow=False)
    stage(144, 96, origin=(0.5, 0.5), shadow=False)
    for k in range(4):
        r = rotor(0.26, 3, k * math.pi / 6)
        render_still(atlas, f"enemy/rotorcraft/rotor_{k + 1:02d}")
        remove(r)
    render_portrait(atlas, "rotorcraft", whole, True)
    atlas.save()
