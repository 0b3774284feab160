"""Sapsan: a fast attack helicopter with stub wings and rocket pods; it can hop over towers.
`rotor_<FF>` is its main rotor (pivot on the hub, which stands ROTOR_UP straight above the
craft's pivot in every frame)."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, prism, remove, tube
from _enemy import render_portrait, render_road
from _rotor import rotor

ROTOR_UP = 0.26


def model():
    root = group("sapsan")
    prism([(-0.1, 0.0), (0.14, 0.0), (0.2, 0.04), (0.12, 0.1), (-0.06, 0.1), (-0.12, 0.06)],
          0.09, (0, 0, 0.1), "charcoal", parent=root, bevel=0.025)
    prism([(0.08, 0.07), (0.17, 0.05), (0.1, 0.11), (0.04, 0.11)], 0.092, (0, 0, 0.1), "glass",
          parent=root, bevel=0.003)
    tube(0.018, 0.3, (-0.38, 0, 0.17), "rust", parent=root, verts=10, r2=0.03)
    box((0.06, 0.01, 0.08), (-0.37, 0, 0.2), "rust_dark", parent=root, bevel=0.004)
    box((0.05, 0.26, 0.012), (-0.01, 0, 0.13), "rust", parent=root, bevel=0.004)
    for side in (-1, 1):
        tube(0.016, 0.1, (-0.05, side * 0.12, 0.115), "charcoal", parent=root, verts=8)
    cyl(0.03, ROTOR_UP - 0.19, (0, 0, 0.19 + (ROTOR_UP - 0.19) / 2), "charcoal", parent=root,
        verts=10)
    tube(0.006, 0.08, (0.18, 0, 0.11), "steel_dark", parent=root, verts=6)
    ball(0.012, (-0.36, 0, 0.24), "red_light", parent=root)
    return root


def whole():
    root = model()
    r = rotor(0.34, 4, 0.3, parent=root)
    r.location = (0, 0, ROTOR_UP)
    return root

def render():
    atlas = Atlas("enemy_sapsan")
    render_road(atlas, "sapsan", model, frame=(224, 192), origin=(0.5, 0.3), shadow=False)
    stage(224, 144, origin=(0.5, 0.5), shadow=False)
    for k in range(4):
        r = rotor(0.34, 4, k * math.pi / 8)
        render_still(atlas, f"enemy/sapsan/rotor_{k + 1:02d}")
        remove(r)
    render_portrait(atlas, "sapsan", whole, True)
    atlas.save()
