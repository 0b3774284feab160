"""Radar: a cabin on stilts and its dish, which turns in 16 frames (`dish_<FF>`, pivot on the
cell's centre like the base, so the game stacks it on `l1_base`)."""

from blend import Atlas, render_turns, stage
from shapes import ball, box, cyl, group, remove, tube
from _tower import footing, render_levels, scaled

KIND = "radar"
MAST_Z = 0.42
SCALE = 1.2


def cabin(level):
    root = group("cabin")
    footing(1, root, radius=0.28)
    box((0.24, 0.2, 0.16), (0, 0, 0.12), "olive", parent=root, bevel=0.015)
    box((0.26, 0.22, 0.02), (0, 0, 0.21), "olive_dark", parent=root, bevel=0.006)
    for x in (-0.05, 0.05):
        box((0.06, 0.012, 0.05), (x, -0.101, 0.14), "glass", parent=root, bevel=0.003)
    box((0.012, 0.1, 0.12), (0.121, 0.03, 0.1), "steel_dark", parent=root, bevel=0.004)
    tube(0.03, MAST_Z - 0.22, (0, 0, 0.22), "steel", axis="z", parent=root, verts=12)
    cyl(0.05, 0.03, (0, 0, MAST_Z - 0.015), "steel_dark", parent=root)
    box((0.1, 0.06, 0.08), (-0.16, 0.1, 0.08), "steel", parent=root, bevel=0.01)
    for k in range(3):
        box((0.002, 0.05, 0.05), (-0.11 + 0.0, 0.1, 0.06 + 0.0), "steel_dark", parent=root,
            bevel=0.0)
    tube(0.004, 0.22, (0.1, 0.08, 0.22), "steel_dark", axis="z", parent=root)
    ball(0.01, (0.1, 0.08, 0.44), "red_light", parent=root)
    return root


def dish():
    root = group("dish", at=(0, 0, MAST_Z))
    box((0.03, 0.34, 0.12), (0.02, 0, 0.07), "white", parent=root, bevel=0.01,
        rot=(0, -15, 0))
    for y in (-0.1, 0.0, 0.1):
        box((0.012, 0.01, 0.11), (0.04, y, 0.07), "steel", parent=root, bevel=0.0,
            rot=(0, -15, 0))
    box((0.1, 0.03, 0.02), (-0.02, 0, 0.03), "steel_dark", parent=root, bevel=0.004)
    cyl(0.018, 0.03, (0.1, 0, 0.07), "blue", parent=root, rot=(0, 90, 0))
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, cabin, levels=[1], frame=(340, 340), origin=(0.45, 0.3),
                  scale=SCALE)
    stage(340, 340, origin=(0.45, 0.3))
    root = dish()
    root.location.z *= SCALE
    scaled(root, SCALE)
    render_turns(atlas, root, f"tower/{KIND}/dish_{{:02d}}", 16)
    remove(root)
    atlas.save()
