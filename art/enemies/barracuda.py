"""Barracuda: a hover-saucer that rises over the towers and dives onto the road again.

Its picture has no direction: `body` the saucer, `head` the armoured cupola drawn over it,
`jet` the thruster flame under it (all three on one pivot: the craft's centre)."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, remove
from _enemy import render_portrait


def saucer():
    root = group("barracuda")
    cyl(0.26, 0.06, (0, 0, 0.12), "rust", parent=root, verts=32, r2=0.2, bevel=0.02)
    cyl(0.27, 0.02, (0, 0, 0.1), "charcoal", parent=root, verts=32, bevel=0.008)
    cyl(0.2, 0.04, (0, 0, 0.075), "rust_dark", parent=root, verts=32, r2=0.26, bevel=0.01)
    for k in range(8):
        a = 2 * math.pi * k / 8
        box((0.06, 0.02, 0.02), (0.25 * math.cos(a), 0.25 * math.sin(a), 0.1), "charcoal",
            parent=root, rot=(0, 0, math.degrees(a)), bevel=0.004)
        ball(0.01, (0.27 * math.cos(a), 0.27 * math.sin(a), 0.1),
             "red_light" if k % 2 else "yellow", parent=root, subdiv=1)
    return root


def head():
    root = group("head")
    ball(0.11, (0, 0, 0.15), "charcoal", parent=root, scale=(1, 1, 0.6))
    for a in (0, 90, 180, 270):
        r = math.radians(a + 45)
        box((0.03, 0.012, 0.012), (0.1 * math.cos(r), 0.1 * math.sin(r), 0.2), "glass",
            parent=root, rot=(0, 0, a + 45), bevel=0.003)
    box((0.16, 0.02, 0.02), (0.1, 0, 0.2), "steel_dark", parent=root, bevel=0.004)
    return root


def jet():
    root = group("jet")
    flame = mat("jet_flame", ((1.0, 0.5, 0.08), (1.0, 0.8, 0.3)), emit=4.0)
    cyl(0.12, 0.14, (0, 0, 0.0), flame, parent=root, r2=0.02, rot=(180, 0, 0), verts=20,
        bevel=0.0)
    cyl(0.07, 0.1, (0, 0, 0.01), mat("jet_core", ((1, 0.9, 0.7), (1, 0.95, 0.8)), emit=6.0),
        parent=root, r2=0.01, rot=(180, 0, 0), verts=16, bevel=0.0)
    return root


def whole():
    root = saucer()
    head().parent = root
    return root

def render():
    atlas = Atlas("enemy_barracuda")
    stage(160, 160, origin=(0.5, 0.4), shadow=False)
    for name, make in (("body", saucer), ("head", head), ("jet", jet)):
        root = make()
        render_still(atlas, f"enemy/barracuda/{name}")
        remove(root)
    render_portrait(atlas, "barracuda", whole, True)
    atlas.save()
