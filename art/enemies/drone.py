"""Drone: a small quadcopter with a camera pod, its four rotors a blur."""

import math

from shapes import ball, box, cyl, group, mat
from _enemy import debris_plate, unit


def model():
    root = group("drone")
    root.scale = (1.5,) * 3
    box((0.08, 0.08, 0.03), (0, 0, 0.1), "charcoal", parent=root, bevel=0.012)
    ball(0.02, (0.04, 0, 0.08), "glass", parent=root)
    blur = mat("drone_blur", ((0.1, 0.1, 0.1), (0.12, 0.12, 0.12)), alpha=0.3)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x, y = 0.09 * math.cos(a), 0.09 * math.sin(a)
        box((0.1, 0.014, 0.012), (x / 2, y / 2, 0.108), "rust", parent=root,
            rot=(0, 0, math.degrees(a)), bevel=0.004)
        cyl(0.014, 0.02, (x, y, 0.115), "rust_dark", parent=root, verts=10)
        cyl(0.05, 0.002, (x, y, 0.127), blur, parent=root, verts=24, bevel=0.0)
    ball(0.008, (-0.04, 0, 0.12), "red_light", parent=root)
    return root


render = unit("drone", flyer=True, road=model, frame=(128, 112),
              parts=[("arm", debris_plate("rust", (0.08, 0.015, 0.012)))])
