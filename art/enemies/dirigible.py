"""Dirigible: a slow armoured airship with a gondola and cross fins."""

from shapes import ball, box, cyl, group, prism
from _enemy import debris_plate, unit


def model():
    root = group("dirigible")
    ball(0.16, (0, 0, 0.3), "rust", parent=root, scale=(2.3, 1, 1), subdiv=3)
    for x in (-0.15, 0.0, 0.15):
        cyl(0.162 * (1 - abs(x) * 1.2), 0.012, (x, 0, 0.3), "charcoal", parent=root,
            rot=(0, 90, 0), verts=24, bevel=0.0)
    for a in (0, 90, 180, 270):
        fin = group("fin", at=(-0.3, 0, 0.3), parent=root, rot=(a, 0, 0))
        prism([(0, 0.04), (0.1, 0.04), (-0.04, 0.15), (-0.06, 0.15)], 0.012, (0, 0, 0),
              "rust_dark", parent=fin, bevel=0.004)
    box((0.16, 0.07, 0.05), (0.02, 0, 0.14), "charcoal", parent=root, bevel=0.015)
    box((0.04, 0.072, 0.02), (0.08, 0, 0.15), "glass", parent=root, bevel=0.004)
    for side in (-1, 1):
        cyl(0.025, 0.05, (-0.06, side * 0.07, 0.16), "char_light", parent=root,
            rot=(0, 90, 0), verts=10)
    return root


render = unit("dirigible", flyer=True, road=model, frame=(224, 192),
              parts=[("fin", debris_plate("rust_dark", (0.1, 0.08, 0.01)))])
