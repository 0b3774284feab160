"""The air strike's planes: `strike/plane_01` in level flight towards the lower left, then
`_02` to `_09` climbing away more and more steeply (the game's plane frames 0 to 8). Pivot at
the plane's centre; no shadow. `strike/rocket` is the rocket it drops (pointing down)."""

import math

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, prism, remove, tube


def plane():
    root = group("plane")
    prism([(-0.24, 0.0), (0.16, 0.0), (0.27, 0.02), (0.16, 0.05), (-0.24, 0.05)], 0.06,
          (0, 0, -0.025), "olive", parent=root, bevel=0.02)
    ball(0.03, (0.13, 0, 0.025), "glass", parent=root, scale=(1.8, 0.8, 0.6))
    for side in (-1, 1):
        prism([(0.06, 0.0), (-0.1, side * 0.26), (-0.17, side * 0.26), (-0.12, 0.0)], 0.012,
              (0, 0, -0.005), "olive", plane="xy", parent=root, bevel=0.004)
        prism([(-0.16, 0.0), (-0.23, side * 0.09), (-0.26, side * 0.09), (-0.22, 0.0)], 0.01,
              (0, 0, 0.0), "olive_dark", plane="xy", parent=root, bevel=0.003)
        box((0.05, 0.014, 0.004), (-0.12, side * 0.2, 0.002), "blue", parent=root, bevel=0.0)
        tube(0.012, 0.07, (-0.06, side * 0.13, -0.025), "steel_dark", parent=root, verts=8)
    prism([(-0.2, 0.03), (-0.14, 0.03), (-0.22, 0.1), (-0.25, 0.1)], 0.01, (0, 0, 0),
          "olive_dark", parent=root, bevel=0.003)
    glow = mat("afterburner", ((1.0, 0.55, 0.15), (1.0, 0.8, 0.4)), emit=3.5)
    cyl(0.02, 0.06, (-0.27, 0, 0.0), glow, parent=root, rot=(0, -90, 0), r2=0.004, verts=10,
        bevel=0.0)
    return root


def rocket():
    root = group("rocket", rot=(0, 0, -45))
    tube(0.016, 0.14, (-0.07, 0, 0), "olive", parent=root, verts=10)
    cyl(0.016, 0.04, (0.09, 0, 0), "steel", parent=root, rot=(0, 90, 0), r2=0.002, verts=10)
    return root


def render():
    atlas = Atlas("strike")
    stage(192, 192, origin=(0.5, 0.5), shadow=False)
    for k in range(9):
        root = group("flight", rot=(0, 0, 270))
        p = plane()
        p.parent = root
        p.rotation_euler = (0, -math.radians(7 * k), 0)
        render_still(atlas, f"strike/plane_{k + 1:02d}")
        remove(root)
    stage(64, 96, origin=(0.5, 0.5), shadow=False, tilt=0.0)
    root = rocket()
    render_still(atlas, "strike/rocket")
    remove(root)
    atlas.save()
