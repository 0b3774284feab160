"""Oil pump and the merged big pump: pumpjacks nodding in 12 frames (`pump_<FF>`; one
stroke, looping). The big pump spans two cells along the cell's x axis, pivot on the point
between them; the game mirrors it for the other axis."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, prism, remove, tube
from _tower import footing, scaled

FRAMES = 12


def pumpjack(phase, s, root):
    """A pumpjack of scale `s` along x: the head at +x nods by `phase` (radians)."""
    box((0.5 * s, 0.14 * s, 0.03 * s), (0, 0, 0.05 * s), "steel_dark", parent=root,
        bevel=0.008)
    post_h = 0.3 * s
    for side in (-1, 1):
        box((0.025 * s, 0.02 * s, post_h), (0.02 * s, side * 0.05 * s, 0.05 * s + post_h / 2),
            "orange", parent=root, bevel=0.004, rot=(side * 8, 0, 0))
    top = 0.06 * s + post_h
    beam = group("beam", at=(0.02 * s, 0, top), parent=root,
                 rot=(0, -12 * math.sin(phase), 0))
    box((0.42 * s, 0.035 * s, 0.035 * s), (0.02 * s, 0, 0), "orange", parent=beam,
        bevel=0.006)
    prism([(0, -0.09 * s), (0.05 * s, -0.07 * s), (0.07 * s, 0.0), (0.05 * s, 0.05 * s),
           (0, 0.04 * s)], 0.05 * s, (0.23 * s, 0, 0), "olive", parent=beam, bevel=0.006)
    cyl(0.02 * s, 0.08 * s, (0, 0, 0), "steel_dark", parent=beam, rot=(90, 0, 0))
    crank_at = (-0.17 * s, 0, 0.13 * s)
    crank = group("crank", at=crank_at, parent=root, rot=(0, math.degrees(phase), 0))
    for side in (-1, 1):
        box((0.16 * s, 0.02 * s, 0.05 * s), (0.04 * s, side * 0.05 * s, 0), "steel",
            parent=crank, bevel=0.006)
        box((0.07 * s, 0.03 * s, 0.08 * s), (0.1 * s, side * 0.05 * s, 0), "steel_dark",
            parent=crank, bevel=0.01)
    box((0.1 * s, 0.12 * s, 0.08 * s), (-0.19 * s, 0, 0.1 * s), "olive_dark", parent=root,
        bevel=0.01)
    tail = (0.02 * s - 0.19 * s * math.cos(math.radians(12 * math.sin(phase))), 0,
            top - 0.19 * s * math.sin(math.radians(12 * math.sin(phase))))
    pin = (crank_at[0] + 0.1 * s * math.cos(phase), 0, crank_at[2] - 0.1 * s * math.sin(phase))
    dx, dz = tail[0] - pin[0], tail[2] - pin[2]
    arm = math.hypot(dx, dz)
    box((arm, 0.016 * s, 0.016 * s), ((tail[0] + pin[0]) / 2, 0.0, (tail[2] + pin[2]) / 2),
        "steel", parent=root, rot=(0, -math.degrees(math.atan2(dz, dx)), 0), bevel=0.003)
    head_x = 0.02 * s + 0.3 * s
    tube(0.004 * s, 0.2 * s, (head_x, 0, 0.05 * s), "steel_dark", axis="z", parent=root)
    cyl(0.03 * s, 0.06 * s, (head_x, 0, 0.08 * s), "steel", parent=root)
    ball(0.015 * s, (-0.05 * s, 0.08 * s, 0.1 * s), "red_light", parent=root)


def small(phase):
    root = group("pump", rot=(0, 0, -30))
    footing(1, root, radius=0.3)
    for x in (-0.12, 0.12):
        cyl(0.05, 0.1, (x, -0.18, 0.09), "rust", parent=root, rot=(0, 90, 0), verts=14)
    pumpjack(phase, 1.0, root)
    return root


def big(phase):
    root = group("big")
    box((1.3, 0.5, 0.04), (0, 0, 0.02), "steel_dark", parent=root, bevel=0.012)
    box((1.26, 0.46, 0.014), (0, 0, 0.045), "steel", parent=root, bevel=0.004)
    for k in range(3):
        cyl(0.09, 0.16, (-0.45 + 0.2 * k, -0.15, 0.13), "orange" if k != 1 else "rust",
            parent=root, verts=18)
        cyl(0.092, 0.012, (-0.45 + 0.2 * k, -0.15, 0.17), "white", parent=root, verts=18,
            bevel=0.0)
    tube(0.012, 0.6, (-0.55, 0.05, 0.08), "steel_dark", axis="x", parent=root, verts=8)
    jack = group("jack", at=(0.2, 0.08, 0.04), parent=root)
    pumpjack(phase, 1.7, jack)
    box((0.14, 0.1, 0.12), (-0.45, 0.14, 0.1), "olive", parent=root, bevel=0.012)
    box((0.142, 0.102, 0.015), (-0.45, 0.14, 0.12), "blue", parent=root, bevel=0.0)
    return root


def render():
    atlas = Atlas("tower_oilpump")
    for kind, make, frame, size in (("oilpump", small, (340, 320), 1.25),
                                    ("oilpump_big", big, (480, 400), 1.0)):
        stage(*frame, origin=(0.45, 0.3))
        for k in range(FRAMES):
            root = scaled(make(2 * math.pi * k / FRAMES), size)
            render_still(atlas, f"tower/{kind}/pump_{k + 1:02d}")
            remove(root)
    atlas.save()
