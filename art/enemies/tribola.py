"""Tribola: a round-bellied autogyro transport with a three-bladed rotor and three tail fins;
drops paratroopers and can pass over towers. `rotor_<FF>` spins above its pivot at ROTOR_UP."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, prism, remove, tube
from _enemy import render_portrait, render_road
from _rotor import rotor

ROTOR_UP = 0.3


def model():
    root = group("tribola")
    ball(0.14, (0, 0, 0.15), "rust", parent=root, scale=(1.3, 0.9, 0.75))
    ball(0.07, (0.14, 0, 0.17), "glass", parent=root, scale=(1, 1.1, 0.8))
    box((0.08, 0.3, 0.015), (0.0, 0, 0.1), "rust_dark", parent=root, bevel=0.005)
    tube(0.02, 0.16, (-0.36, 0, 0.17), "charcoal", parent=root, verts=10)
    for a in (0, 120, 240):
        fin = group("fin", at=(-0.34, 0, 0.17), parent=root, rot=(a, 0, 0))
        prism([(0, 0), (0.08, 0), (0.0, 0.09)], 0.01, (0, 0, 0), "rust_dark", parent=fin,
              bevel=0.003)
    cyl(0.04, 0.03, (-0.36, 0, 0.17), "charcoal", parent=root, rot=(0, 90, 0), verts=12)
    cyl(0.025, ROTOR_UP - 0.24, (0, 0, 0.24 + (ROTOR_UP - 0.24) / 2), "charcoal", parent=root)
    for side in (-1, 1):
        box((0.14, 0.012, 0.012), (0.0, side * 0.09, 0.02), "charcoal", parent=root,
            bevel=0.002)
    return root


def whole():
    root = model()
    r = rotor(0.4, 3, 0.3, parent=root)
    r.location = (0, 0, ROTOR_UP)
    return root

def render():
    atlas = Atlas("enemy_tribola")
    render_road(atlas, "tribola", model, frame=(224, 192), origin=(0.5, 0.3), shadow=False)
    stage(256, 160, origin=(0.5, 0.5), shadow=False)
    for k in range(4):
        r = rotor(0.4, 3, k * math.pi / 6)
        render_still(atlas, f"enemy/tribola/rotor_{k + 1:02d}")
        remove(r)
    render_portrait(atlas, "tribola", whole, True)
    atlas.save()
