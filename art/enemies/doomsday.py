"""Doomsday: the boss ship, a missile cruiser three cells long.

`hull_01` sails to screen-left (the game mirrors it for right), `hull_02` sails up-screen
(mirrored for the other way); `wake_<FF>` and `wake_up_<FF>` (4 frames each) are the water
running behind `hull_01` and `hull_02`. The launcher
on `hull_01` stands LAUNCHER from its pivot, where the game fires its rockets from."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, prism, remove, tube
from _enemy import render_portrait

LAUNCHER = (-1.05, -0.91, 0.3)


def ship(heading):
    root = group("ship", rot=(0, 0, heading))
    prism([(-1.4, 0.0), (1.1, 0.0), (1.55, 0.12), (1.2, 0.2), (-1.4, 0.2)], 0.5, (0, 0, -0.05),
          "charcoal", parent=root, bevel=0.03)
    box((2.5, 0.46, 0.02), (-0.1, 0, 0.15), "char_light", parent=root, bevel=0.006)
    box((2.6, 0.52, 0.03), (-0.05, 0, 0.0), "rust_dark", parent=root, bevel=0.006)
    box((0.6, 0.3, 0.2), (-0.3, 0, 0.26), "char_light", parent=root, bevel=0.02)
    box((0.34, 0.24, 0.16), (-0.3, 0, 0.42), "char_light", parent=root, bevel=0.02)
    box((0.02, 0.242, 0.04), (-0.14, 0, 0.44), "glass", parent=root, bevel=0.004)
    tube(0.02, 0.34, (-0.4, 0, 0.5), "steel_dark", axis="z", parent=root)
    box((0.02, 0.24, 0.02), (-0.4, 0, 0.76), "steel_dark", parent=root, bevel=0.0)
    cyl(0.1, 0.03, (-0.4, 0, 0.86), "white", parent=root, r2=0.05, rot=(0, 60, 0))
    cyl(0.08, 0.3, (-0.75, 0, 0.3), "rust", parent=root, verts=14)
    cyl(0.085, 0.02, (-0.75, 0, 0.45), "charcoal", parent=root, verts=14)
    lx = math.hypot(LAUNCHER[0], LAUNCHER[1])
    pad = group("launcher", at=(lx, 0, 0.17), parent=root)
    box((0.42, 0.36, 0.12), (0, 0, 0.06), "rust", parent=pad, bevel=0.015)
    glow = mat("silo", ((1.0, 0.2, 0.05), (1.0, 0.35, 0.08)), emit=2.0)
    for i in range(3):
        for j in range(2):
            cyl(0.04, 0.012, (-0.12 + 0.12 * i, -0.08 + 0.16 * j, 0.125), glow, parent=pad,
                verts=12, bevel=0.0)
    for x in (0.3, 0.55):
        t = group("gun", at=(x, 0, 0.17), parent=root)
        cyl(0.1, 0.08, (0, 0, 0.04), "char_light", parent=t, verts=12)
        for side in (-1, 1):
            tube(0.015, 0.28, (0.05, side * 0.03, 0.06), "steel_dark", parent=t, verts=8)
    for x in (-1.2, -1.0):
        ball(0.03, (x, 0.2, 0.2), "red_light", parent=root, subdiv=1)
    return root


def wake(phase, heading):
    root = group("wake", rot=(0, 0, heading))
    foam = mat("foam", ((0.85, 0.9, 0.95), (0.95, 0.97, 1.0)), alpha=0.7)
    for k in range(10):
        t = (k + phase) / 10
        x = -1.4 - t * 1.2
        w = 0.25 + t * 0.5
        for side in (-1, 1):
            ball(0.05 + 0.05 * t, (x, side * w / 2, 0.0), foam, parent=root,
                 scale=(2.0, 1.0, 0.15), subdiv=1)
    return root


def render():
    atlas = Atlas("enemy_doomsday")
    for name, heading in (("hull_01", 225), ("hull_02", 135)):
        stage(720, 560, origin=(0.5, 0.45), shadow=False)
        root = ship(heading)
        render_still(atlas, f"enemy/doomsday/{name}")
        remove(root)
    for name, heading in (("wake", 225), ("wake_up", 135)):
        stage(720, 480, origin=(0.5, 0.5), shadow=False)
        for k in range(4):
            root = wake(k / 4, heading)
            render_still(atlas, f"enemy/doomsday/{name}_{k + 1:02d}")
            remove(root)
    render_portrait(atlas, "doomsday", lambda: ship(0), True, turn=math.radians(-30))
    atlas.save()
