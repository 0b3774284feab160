"""Jumper: a lift-fan jet that hops along the road and over towers; two fans in its wings."""

from shapes import ball, cyl, group, mat, prism, tube
from _enemy import debris_plate, unit


def model():
    root = group("jumper")
    prism([(-0.2, 0.0), (0.16, 0.0), (0.24, 0.03), (0.12, 0.07), (-0.18, 0.07)], 0.09,
          (0, 0, 0.12), "charcoal", parent=root, bevel=0.02)
    ball(0.04, (0.1, 0, 0.2), "glass", parent=root, scale=(1.4, 0.8, 0.6))
    blur = mat("fan_blur", ((0.15, 0.15, 0.16), (0.2, 0.2, 0.21)), alpha=0.45)
    for side in (-1, 1):
        prism([(-0.12, 0), (0.06, 0), (-0.06, side * 0.22), (-0.14, side * 0.22)], 0.02,
              (0, side * 0.02, 0.15), "rust", plane="xy", parent=root, bevel=0.006)
        cyl(0.06, 0.035, (-0.05, side * 0.14, 0.16), "rust_dark", parent=root, verts=18)
        cyl(0.05, 0.004, (-0.05, side * 0.14, 0.18), blur, parent=root, verts=18, bevel=0.0)
    for side in (-1, 1):
        prism([(-0.2, 0.05), (-0.13, 0.05), (-0.22, 0.13)], 0.01, (0, side * 0.035, 0.12),
              "rust", parent=root, bevel=0.003, rot=(side * 20, 0, 0))
    tube(0.022, 0.05, (-0.25, 0, 0.155), "steel_dark", parent=root, verts=10)
    return root


render = unit("jumper", flyer=True, road=model, frame=(176, 160),
              parts=[("wing", debris_plate("rust", (0.1, 0.07, 0.01)))])
