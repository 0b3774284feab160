"""Fighter: a swept-wing jet bomber with twin fins and bombs under its wings."""

from shapes import ball, box, group, prism, tube
from _enemy import debris_plate, unit


def model():
    root = group("fighter")
    prism([(-0.26, 0.0), (0.18, 0.0), (0.3, 0.02), (0.18, 0.05), (-0.26, 0.05)], 0.07,
          (0, 0, -0.025), "char_light", parent=root, bevel=0.02)
    ball(0.035, (0.14, 0, 0.03), "glass", parent=root, scale=(1.8, 0.8, 0.6))
    for side in (-1, 1):
        prism([(0.08, 0.0), (-0.16, side * 0.3), (-0.24, side * 0.3), (-0.14, 0.0)], 0.014,
              (0, 0, -0.005), "rust", plane="xy", parent=root, bevel=0.004)
        prism([(-0.18, 0.0), (-0.28, side * 0.1), (-0.31, side * 0.1), (-0.26, 0.0)], 0.01,
              (0, 0, 0.0), "rust", plane="xy", parent=root, bevel=0.003)
        fin = group("fin", at=(-0.22, side * 0.035, 0.02), parent=root, rot=(side * -15, 0, 0))
        prism([(0, 0), (0.07, 0), (-0.03, 0.09), (-0.06, 0.09)], 0.01, (0, 0, 0), "rust_dark",
              parent=fin, bevel=0.003)
        tube(0.014, 0.08, (-0.1, side * 0.15, -0.03), "charcoal", parent=root, verts=8)
    box((0.06, 0.04, 0.02), (-0.05, 0, -0.035), "charcoal", parent=root, bevel=0.006)
    tube(0.025, 0.03, (-0.3, 0, 0.0), "steel_dark", parent=root, verts=12)
    return root


render = unit("fighter", air=model, frame=(192, 176),
              parts=[("wing", debris_plate("rust", (0.14, 0.08, 0.012)))])
