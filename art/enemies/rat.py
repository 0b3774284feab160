"""Rat: a twin-boom raider with a snub nose and a freezing lance; it swoops on towers one
after another."""

from shapes import ball, box, cyl, group, mat, prism, tube
from _enemy import debris_plate, unit


def model():
    root = group("rat")
    ball(0.06, (0.06, 0, 0.0), "rust", parent=root, scale=(2.0, 0.9, 0.8))
    ball(0.03, (0.14, 0, 0.03), "glass", parent=root, scale=(1.4, 0.9, 0.6))
    box((0.08, 0.56, 0.014), (0.0, 0, 0.0), "charcoal", parent=root, bevel=0.005)
    for side in (-1, 1):
        tube(0.022, 0.3, (-0.3, side * 0.1, 0.0), "rust_dark", parent=root, verts=10)
        cyl(0.025, 0.05, (0.02, side * 0.1, 0.0), "charcoal", parent=root, rot=(0, 90, 0),
            verts=12)
        prism([(0, 0), (0.05, 0), (-0.02, 0.07), (-0.04, 0.07)], 0.01, (-0.3, side * 0.1, 0.0),
              "rust", parent=root, bevel=0.003)
    box((0.04, 0.22, 0.01), (-0.31, 0, 0.06), "rust", parent=root, bevel=0.003)
    lance = mat("lance", ((0.4, 0.8, 1.0), (0.6, 0.9, 1.0)), emit=1.5)
    tube(0.008, 0.14, (0.17, 0, -0.01), lance, parent=root, verts=8, r2=0.002)
    return root


render = unit("rat", air=model, frame=(192, 192),
              parts=[("boom", debris_plate("rust_dark", (0.14, 0.04, 0.04)))])
