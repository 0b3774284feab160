"""Galaxy: a heavy four-engined transport with a high wing and a T-tail; it drops
paratroopers over the road."""

from shapes import ball, box, cyl, group, prism, tube
from _enemy import debris_plate, unit


def model():
    root = group("galaxy")
    prism([(-0.5, 0.04), (-0.3, -0.04), (0.38, -0.04), (0.5, 0.0), (0.42, 0.07), (-0.5, 0.09)],
          0.13, (0, 0, -0.02), "char_light", parent=root, bevel=0.04)
    ball(0.04, (0.42, 0, 0.05), "glass", parent=root, scale=(1.2, 1.2, 0.5))
    for side in (-1, 1):
        prism([(0.12, 0.0), (-0.06, side * 0.6), (-0.14, side * 0.6), (-0.1, 0.0)], 0.02,
              (0, 0, 0.06), "rust", plane="xy", parent=root, bevel=0.006)
        for d in (0.2, 0.4):
            cyl(0.032, 0.12, (0.04 - d * 0.3, side * d, 0.04), "charcoal", parent=root,
                rot=(0, 90, 0), verts=14)
            cyl(0.022, 0.01, (0.1 - d * 0.3, side * d, 0.04), "steel_dark", parent=root,
                rot=(0, 90, 0), verts=12)
    prism([(-0.42, 0.09), (-0.34, 0.09), (-0.46, 0.26), (-0.52, 0.26)], 0.02, (0, 0, -0.02),
          "rust", parent=root, bevel=0.004)
    box((0.08, 0.36, 0.014), (-0.49, 0, 0.24), "rust", parent=root, bevel=0.004)
    box((0.3, 0.135, 0.01), (0.0, 0, 0.03), "rust_dark", parent=root, bevel=0.0)
    tube(0.006, 0.06, (0.3, 0.04, 0.07), "steel_dark", axis="z", parent=root)
    return root


render = unit("galaxy", air=model, frame=(352, 320),
              parts=[("engine", debris_plate("charcoal", (0.1, 0.05, 0.05)))])
