"""Chameleon: a stealth flying wing, all facets and no tail; it fades from view."""

from shapes import group, prism, tube
from _enemy import debris_plate, unit


def model():
    root = group("chameleon")
    prism([(0.22, 0.0), (-0.08, 0.36), (-0.14, 0.3), (-0.08, 0.18), (-0.14, 0.08),
           (-0.08, 0.0), (-0.14, -0.08), (-0.08, -0.18), (-0.14, -0.3), (-0.08, -0.36)],
          0.03, (0, 0, -0.015), "charcoal", plane="xy", parent=root, bevel=0.01)
    prism([(0.16, 0.0), (-0.02, 0.08), (-0.06, 0.0), (-0.02, -0.08)], 0.05, (0, 0, 0.0),
          "char_light", plane="xy", parent=root, bevel=0.015)
    prism([(0.14, 0.0), (0.08, 0.03), (0.06, 0.0), (0.08, -0.03)], 0.06, (0, 0, 0.0), "glass",
          plane="xy", parent=root, bevel=0.01)
    for side in (-1, 1):
        tube(0.016, 0.04, (-0.06, side * 0.05, 0.03), "rust_dark", parent=root, verts=8)
    prism([(-0.1, 0.3), (-0.13, 0.3), (-0.1, 0.33)], 0.032, (0, 0, -0.016), "rust",
          plane="xy", parent=root, bevel=0.0)
    prism([(-0.1, -0.3), (-0.13, -0.3), (-0.1, -0.33)], 0.032, (0, 0, -0.016), "rust",
          plane="xy", parent=root, bevel=0.0)
    return root


render = unit("chameleon", air=model, frame=(192, 192),
              parts=[("panel", debris_plate("charcoal", (0.12, 0.08, 0.012)))])
