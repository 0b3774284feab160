"""Foot soldiers: the rifleman (`solder`) and the paratrooper (`solder2`).

Animations, each 6 frames, named after the game's animator states: `enemy/solder/run<AAA>_<FF>`
and `enemy/solder2/run<AAA>_<FF>`, `enemy/solder2/crawl<AAA>_<FF>` for the 8 directions (AAA =
000, 045 ... 315 for road frames 01 to 08), and `die<AAA>_<FF>` for AAA = 000, 090, 180, 270
(falling while facing road frames 01, 03, 05, 07). `skydiver_<FF>` is a paratrooper swinging
under his canopy (4 frames of one swing, to play forth and back; no shadow). Pivot: between the feet.
"""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, remove, tube
from _enemy import render_portrait, road_angle

STEPS = 6
HIP = 0.075


def limb(parent, at, length, width, m, swing):
    """A limb hanging from `at`, swung forward by `swing` degrees."""
    pivot = group("limb", at=at, parent=parent, rot=(0, swing, 0))
    box((width, width, length), (0, 0, -length / 2), m, parent=pivot, bevel=width * 0.3)
    return pivot


def soldier(look, pose, t):
    """`pose` run, crawl or die; `t` the phase 0 to 1 through the 6 frames."""
    root = group("soldier")
    body = group("body", parent=root)
    cloth = "rust" if look == 1 else "char_light"
    if pose == "run":
        a = math.sin(2 * math.pi * t)
        body.location.z = 0.006 * abs(math.cos(2 * math.pi * t))
        body.rotation_euler.y = math.radians(12)
        legs = (35 * a, -35 * a)
        arms = (-30 * a, 30 * a)
    elif pose == "crawl":
        a = math.sin(2 * math.pi * t)
        body.rotation_euler.y = math.radians(80)
        body.location = (-0.06, 0, 0.025)
        legs = (20 * a, -20 * a)
        arms = (-70 + 30 * a, -70 - 30 * a)
    else:
        k = min(1.0, t * 1.25)
        body.rotation_euler.y = math.radians(-88 * k * k)
        body.location = (-0.03 * k, 0, 0.0)
        legs = (10 * k, -5 * k)
        arms = (-120 * k, -90 * k)
    for side, leg in zip((-1, 1), legs):
        limb(body, (0, side * 0.016, HIP), HIP, 0.02, "charcoal", leg)
    box((0.04, 0.052, 0.06), (0, 0, HIP + 0.03), cloth, parent=body, bevel=0.012)
    if look == 2:
        box((0.03, 0.04, 0.045), (-0.032, 0, HIP + 0.035), "canvas", parent=body, bevel=0.01)
    for side, arm in zip((-1, 1), arms):
        limb(body, (0.0, side * 0.032, HIP + 0.055), 0.05, 0.016, cloth, arm)
    ball(0.017, (0.003, 0, HIP + 0.08), "sand", parent=body)
    helmet = "rust_dark" if look == 1 else "charcoal"
    ball(0.02, (0.0, 0, HIP + 0.088), helmet, parent=body, scale=(1.1, 1.1, 0.7))
    gun = group("rifle", at=(0.03, 0.02, HIP + 0.045), parent=body, rot=(0, -20, 0))
    box((0.07, 0.008, 0.012), (0.02, 0, 0), "wood", parent=gun, bevel=0.002)
    tube(0.003, 0.03, (0.05, 0, 0.002), "steel_dark", parent=gun, verts=5)
    return root


def canopy():
    root = group("canopy")
    ball(0.13, (0, 0, 0.33), "white", parent=root, scale=(1, 1, 0.45))
    cyl(0.13, 0.01, (0, 0, 0.31), "rust", parent=root, verts=16, bevel=0.0)
    for a in range(0, 360, 60):
        r = math.radians(a)
        box((0.002, 0.002, 0.2), (0.06 * math.cos(r), 0.06 * math.sin(r), 0.2), "steel",
            parent=root, bevel=0.0, rot=(0, 0, 0))
    return root


def render():
    atlas = Atlas("enemy_solder")
    stage(96, 96, origin=(0.5, 0.3))
    for kind, look, poses in (("solder", 1, ("run",)), ("solder2", 2, ("run", "crawl"))):
        for pose in poses:
            for n in range(1, 9):
                for k in range(STEPS):
                    root = soldier(look, pose, k / STEPS)
                    root.rotation_euler.z = road_angle(n)
                    render_still(atlas, f"enemy/{kind}/{pose}{(n - 1) * 45:03d}_{k + 1:02d}")
                    remove(root)
        for n in (1, 3, 5, 7):
            for k in range(STEPS):
                root = soldier(look, "die", k / (STEPS - 1))
                root.rotation_euler.z = road_angle(n)
                render_still(atlas, f"enemy/{kind}/die{(n - 1) * 45:03d}_{k + 1:02d}")
                remove(root)
    stage(128, 160, origin=(0.5, 0.2), shadow=False)
    for k in range(4):
        root = group("skydiver", rot=((-10, -3.5, 3.5, 10)[k], 0, 30))
        soldier(2, "run", 0.25).parent = root
        canopy().parent = root
        render_still(atlas, f"enemy/solder2/skydiver_{k + 1:02d}")
        remove(root)
    render_portrait(atlas, "solder", lambda: soldier(1, "run", 0.25))
    render_portrait(atlas, "solder2", lambda: soldier(2, "run", 0.25))
    atlas.save()
