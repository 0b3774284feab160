"""Doomsday: the boss ship, a missile cruiser three cells long.

`hull_01` sails towards the lower left (the game mirrors it for the lower right), `hull_02`
along the road grid towards the upper right (mirrored for the upper left), so that each hull
points the way the ship moves over the map; `wake_<FF>` and `wake_up_<FF>` (4 frames each) are
the water running behind them. The game fires its rockets from a fixed point of each hull:
LAUNCHER from the pivot on `hull_01`; on `hull_02` the ship sits HULL_UP_AHEAD forward of the
pivot, which brings its missile deck under that hull's launch point."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, prism, remove, tube
from _enemy import render_portrait

LAUNCHER = (-1.05, -0.91, 0.3)
HULL_UP_AHEAD = 0.5


def turret(parent, x, twin=2, size=1.0):
    t = group("gun", at=(x, 0, 0.17), parent=parent)
    cyl(0.1 * size, 0.07, (0, 0, 0.035), "char_light", parent=t, verts=14, r2=0.085 * size)
    box((0.12 * size, 0.14 * size, 0.06), (0.03, 0, 0.09), "char_light", parent=t,
        bevel=0.015)
    for k in range(twin):
        y = (k - (twin - 1) / 2) * 0.05 * size
        tube(0.014 * size, 0.3 * size, (0.08, y, 0.1), "steel_dark", parent=t, verts=8)
    return t


def ahead_of_pivot(heading, distance):
    a = math.radians(heading)
    return (distance * math.cos(a), distance * math.sin(a), 0)


def ship(heading, ahead=0.0):
    root = group("ship", at=ahead_of_pivot(heading, ahead), rot=(0, 0, heading))
    hull = [(-1.45, 0.0), (1.15, 0.0), (1.6, 0.16), (1.25, 0.24), (-1.3, 0.22), (-1.45, 0.17)]
    prism(hull, 0.52, (0, 0, -0.06), "charcoal", parent=root, bevel=0.035)
    box((2.6, 0.54, 0.05), (-0.08, 0, -0.03), "rust", parent=root, bevel=0.008)
    box((2.5, 0.47, 0.02), (-0.1, 0, 0.165), "char_light", parent=root, bevel=0.006)
    for x in (-1.1, -0.6, 0.2, 0.9):
        box((0.02, 0.47, 0.005), (x, 0, 0.177), "steel_dark", parent=root, bevel=0.0)
    # superstructure in three tiers, bridge windows, mast with radar
    box((0.7, 0.32, 0.16), (-0.35, 0, 0.25), "char_light", parent=root, bevel=0.02)
    box((0.44, 0.26, 0.14), (-0.3, 0, 0.39), "char_light", parent=root, bevel=0.02)
    box((0.24, 0.22, 0.1), (-0.26, 0, 0.5), "steel", parent=root, bevel=0.015)
    box((0.02, 0.222, 0.035), (-0.14, 0, 0.52), "glass", parent=root, bevel=0.004)
    box((0.02, 0.262, 0.02), (-0.08, 0, 0.42), "glass", parent=root, bevel=0.004)
    box((0.702, 0.322, 0.02), (-0.35, 0, 0.3), "rust", parent=root, bevel=0.004)
    tube(0.018, 0.4, (-0.32, 0, 0.55), "steel_dark", axis="z", parent=root)
    for z, w in ((0.75, 0.26), (0.85, 0.16)):
        box((0.02, w, 0.015), (-0.32, 0, z), "steel_dark", parent=root, bevel=0.0)
    ball(0.07, (-0.32, 0, 0.98), "white", parent=root, subdiv=2)
    cyl(0.09, 0.03, (-0.52, 0.1, 0.48), "white", parent=root, r2=0.05, rot=(0, 55, 30))
    cyl(0.08, 0.28, (-0.72, 0, 0.3), "rust", parent=root, verts=16, r2=0.07)
    cyl(0.072, 0.02, (-0.72, 0, 0.44), "charcoal", parent=root, verts=16)
    # the missile deck at the bow, its silos glowing
    lx = math.hypot(LAUNCHER[0], LAUNCHER[1])
    pad = group("launcher", at=(lx, 0, 0.17), parent=root)
    box((0.46, 0.38, 0.12), (0, 0, 0.06), "rust", parent=pad, bevel=0.018)
    glow = mat("silo", ((1.0, 0.2, 0.05), (1.0, 0.35, 0.08)), emit=2.5)
    for i in range(3):
        for j in range(2):
            cyl(0.045, 0.014, (-0.13 + 0.13 * i, -0.085 + 0.17 * j, 0.125), glow, parent=pad,
                verts=14, bevel=0.0)
            cyl(0.052, 0.008, (-0.13 + 0.13 * i, -0.085 + 0.17 * j, 0.12), "steel_dark",
                parent=pad, verts=14, bevel=0.0)
    turret(root, 0.45, twin=2, size=1.2)
    turret(root, 0.75, twin=2)
    aft = turret(root, -1.05, twin=3, size=1.1)
    aft.rotation_euler.z = math.pi
    for side in (-1, 1):
        for x in (-0.9, 0.1):
            tube(0.012, 0.18, (x, side * 0.2, 0.2), "steel_dark", parent=root, verts=6)
    for x in (-1.25, -1.15, 1.25):
        ball(0.028, (x, 0.22, 0.2), "red_light", parent=root, subdiv=1)
    box((0.2, 0.1, 0.05), (-1.3, 0, 0.2), "steel", parent=root, bevel=0.01)
    return root


def wake(phase, heading, ahead=0.0):
    root = group("wake", at=ahead_of_pivot(heading, ahead), rot=(0, 0, heading))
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
    for name, heading, ahead in (("hull_01", 225, 0.0), ("hull_02", 90, HULL_UP_AHEAD)):
        stage(720, 560, origin=(0.5, 0.45), shadow=False)
        root = ship(heading, ahead)
        render_still(atlas, f"enemy/doomsday/{name}")
        remove(root)
    for name, heading, ahead in (("wake", 225, 0.0), ("wake_up", 90, HULL_UP_AHEAD)):
        stage(720, 480, origin=(0.5, 0.5), shadow=False)
        for k in range(4):
            root = wake(k / 4, heading, ahead)
            render_still(atlas, f"enemy/doomsday/{name}_{k + 1:02d}")
            remove(root)
    render_portrait(atlas, "doomsday", lambda: ship(0), True, turn=math.radians(-30))
    atlas.save()
