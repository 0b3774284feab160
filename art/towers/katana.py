"""Katana rocket battery and the merged Topol.

Katana: `l1_base` the launcher truck bed, `head_<NN>` the rocket pack opening from 01 (closed)
to 05 (open, tubes raised), `cover_<NN>` the tarpaulin drawn over the head while it charges,
one for each head frame (01 covering all, 05 rolled away). `rocket` is a Katana rocket in
flight, pointing up. Topol (two cells along x, pivot between them): `base`, `stand_<NN>` the
erector from 01 (lowered) to 04 (raised), `rocket_<NN>` the missile lying on each stand pose.
All share their tower's pivot.
"""

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, remove, tube, wheel
from _tower import footing, scaled

SCALE = 1.2


def grown(root):
    """The battery at its size on the plate, parts placed about the tower's origin."""
    root.location *= SCALE
    return scaled(root, SCALE)

HEAD_AT = (0.0, 0.0, 0.16)
TUBES = [(r, c) for r in range(3) for c in range(4)]


def katana_base():
    root = group("katana")
    footing(1, root, radius=0.3)
    box((0.44, 0.26, 0.05), (0, 0, 0.075), "olive_dark", parent=root, bevel=0.01)
    for x in (-0.15, 0.0, 0.15):
        for side in (-1, 1):
            wheel(0.05, 0.04, (x, side * 0.13, 0.06), parent=root)
    box((0.1, 0.24, 0.12), (0.26, 0, 0.14), "olive", parent=root, bevel=0.018)
    box((0.012, 0.2, 0.05), (0.311, 0, 0.17), "glass", parent=root, bevel=0.004)
    box((0.1, 0.242, 0.012), (0.26, 0, 0.185), "blue", parent=root, bevel=0.0)
    cyl(0.05, 0.04, HEAD_AT[:2] + (0.12,), "steel_dark", parent=root, verts=14)
    return root


def head(opening):
    """Rocket pack on its pivot; `opening` 0 to 1 raises it and opens the tube caps."""
    root = group("head", at=HEAD_AT)
    pack = group("pack", parent=root, rot=(0, -45 * opening, 0))
    box((0.3, 0.2, 0.14), (0.0, 0, 0.07), "olive", parent=pack, bevel=0.014)
    for r, c in TUBES:
        y, z = -0.07 + c * 0.047, 0.025 + r * 0.045
        m = "charcoal" if opening > 0.6 else "olive_dark"
        cyl(0.017, 0.01, (0.151, y, z), m, parent=pack, rot=(0, 90, 0), verts=10, bevel=0.0)
        if opening > 0.6:
            ball(0.012, (0.145, y, z), "red_light", parent=pack, subdiv=1)
    box((0.04, 0.21, 0.15), (-0.16, 0, 0.07), "olive_dark", parent=pack, bevel=0.01)
    for side in (-1, 1):
        box((0.2, 0.015, 0.03), (-0.05, side * 0.095, 0.0), "steel", parent=root, bevel=0.004,
            rot=(0, -30 * opening, 0))
    return root


def cover(opening):
    """A tarpaulin over the pack, rolling back as it opens."""
    root = group("cover", at=HEAD_AT)
    length = 0.34 * (1 - opening)
    if length > 0.02:
        box((length, 0.23, 0.17), (0.17 - length / 2, 0, 0.075), "canvas", parent=root,
            bevel=0.03)
        for k in range(int(length / 0.08)):
            box((0.01, 0.235, 0.174), (0.13 - k * 0.08, 0, 0.075), "wood", parent=root,
                bevel=0.004)
    roll = (-0.17 - 0.06 * opening, 0, 0.17 - 0.13 * opening)   # slides down behind the pack
    cyl(0.04, 0.24, roll, "canvas", parent=root, rot=(90, 0, 0), verts=12)
    return root


def flying_rocket(scale=2.0):
    root = group("rocket", rot=(0, 0, 135))
    tube(0.018 * scale, 0.2 * scale, (-0.1 * scale, 0, 0), "olive", parent=root, verts=10)
    cyl(0.018 * scale, 0.05 * scale, (0.125 * scale, 0, 0), "steel", parent=root,
        rot=(0, 90, 0), r2=0.002, verts=10)
    for a in (0, 90):
        box((0.04 * scale, 0.06 * scale, 0.004), (-0.08 * scale, 0, 0), "steel_dark",
            parent=root, rot=(a, 0, 0), bevel=0.0)
    return root


def topol_base():
    root = group("topol")
    box((1.3, 0.38, 0.05), (0, 0, 0.09), "olive_dark", parent=root, bevel=0.012)
    for k in range(7):
        for side in (-1, 1):
            wheel(0.065, 0.05, (-0.55 + k * 0.16, side * 0.19, 0.07), parent=root)
    box((0.2, 0.36, 0.18), (0.55, 0, 0.2), "olive", parent=root, bevel=0.025)
    box((0.012, 0.3, 0.07), (0.651, 0, 0.24), "glass", parent=root, bevel=0.005)
    box((0.202, 0.362, 0.015), (0.55, 0, 0.28), "blue", parent=root, bevel=0.0)
    for x in (-0.45, -0.25):
        box((0.12, 0.3, 0.08), (x, 0, 0.15), "olive", parent=root, bevel=0.012)
    return root


STAND_PIVOT = (-0.5, 0.0, 0.16)


def stand(raise_by, with_rocket=False):
    root = group("stand", at=STAND_PIVOT, rot=(0, -72 * raise_by, 0))
    if with_rocket:
        tube(0.06, 0.9, (0.07, 0, 0.09), "olive", parent=root, verts=18)
        cyl(0.06, 0.16, (1.05, 0, 0.09), "olive", parent=root, rot=(0, 90, 0), r2=0.01,
            verts=18)
        box((0.05, 0.12, 0.003), (0.9, 0, 0.09), "white", parent=root, bevel=0.0,
            rot=(0, 0, 0))
        ball(0.02, (1.12, 0, 0.09), "red_light", parent=root)
    else:
        for side in (-1, 1):
            box((1.0, 0.03, 0.05), (0.5, side * 0.08, 0.02), "steel", parent=root,
                bevel=0.006)
        for k in range(5):
            box((0.03, 0.18, 0.03), (0.1 + k * 0.2, 0, 0.02), "steel_dark", parent=root,
                bevel=0.004)
        cyl(0.05, 0.2, (0, 0, 0), "steel_dark", parent=root, rot=(90, 0, 0))
    return root


def render():
    atlas = Atlas("tower_katana")
    stage(380, 380, origin=(0.45, 0.3))
    root = grown(katana_base())
    render_still(atlas, "tower/katana/l1_base")
    remove(root)
    for k in range(5):
        for name, make in (("head", head), ("cover", cover)):
            part = grown(make(k / 4))
            render_still(atlas, f"tower/katana/{name}_{k + 1:02d}")
            remove(part)
    stage(560, 560, origin=(0.5, 0.25))
    root = topol_base()
    render_still(atlas, "tower/topol/base")
    remove(root)
    for k in range(4):
        for name, rocket in (("stand", False), ("rocket", True)):
            part = stand(k / 3, rocket)
            render_still(atlas, f"tower/topol/{name}_{k + 1:02d}")
            remove(part)
    stage(112, 160, origin=(0.5, 0.5), shadow=False, tilt=0.0)
    root = flying_rocket()
    render_still(atlas, "tower/katana/rocket")
    remove(root)
    atlas.save()
