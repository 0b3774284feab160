"""Clever: a long-winged reconnaissance drone with a pusher propeller and a sensor ball."""

import math

from shapes import ball, box, cyl, group, mat, prism, tube
from _enemy import debris_plate, unit


def model():
    root = group("clever")
    ball(0.06, (0.0, 0, 0), "white", parent=root, scale=(3.2, 0.7, 0.6))
    ball(0.03, (0.14, 0, -0.03), "glass", parent=root)
    box((0.07, 0.7, 0.012), (0.0, 0, 0.02), "rust", parent=root, bevel=0.004)
    for side in (-1, 1):
        box((0.04, 0.02, 0.04), (0.0, side * 0.34, 0.035), "rust_dark", parent=root,
            bevel=0.004)
    tube(0.01, 0.2, (-0.38, 0, 0.0), "charcoal", parent=root, verts=8)
    for a in (45, 135):
        tail = group("tail", at=(-0.36, 0, 0.0), parent=root, rot=(a, 0, 0))
        prism([(0, 0), (0.06, 0), (0.0, 0.08), (-0.03, 0.08)], 0.008, (0, 0, 0), "rust",
              parent=tail, bevel=0.002)
    blur = mat("prop_blur", ((0.1, 0.1, 0.1), (0.12, 0.12, 0.12)), alpha=0.35)
    cyl(0.07, 0.003, (-0.2, 0, 0), blur, parent=root, rot=(0, 90, 0), verts=24, bevel=0.0)
    for k in range(2):
        a = math.radians(90 * k + 30)
        box((0.004, 0.13, 0.012), (-0.2, 0, 0), "charcoal", parent=root,
            rot=(math.degrees(a), 0, 0), bevel=0.0)
    return root


render = unit("clever", air=model, frame=(224, 224),
              parts=[("wing", debris_plate("rust", (0.16, 0.05, 0.01)))])
