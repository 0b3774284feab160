"""Trucker: a long-nosed tractor unit pulling a box trailer."""

from shapes import box, group, prism, tube
from _enemy import debris_plate, debris_wheel, lights, wheels, unit


def model():
    root = group("trucker")
    wheels(root, (0.22, 0.1), 0.17, 0.038, 0.034)
    wheels(root, (-0.2, -0.28), 0.17, 0.038, 0.034)
    box((0.22, 0.13, 0.03), (0.2, 0, 0.055), "charcoal", parent=root, bevel=0.006)
    prism([(0.12, 0.07), (0.26, 0.07), (0.33, 0.08), (0.33, 0.13), (0.22, 0.15), (0.2, 0.23),
           (0.12, 0.23)], 0.16, (0, 0, 0), "rust", parent=root, bevel=0.014)
    box((0.012, 0.14, 0.05), (0.2, 0, 0.19), "glass", parent=root, bevel=0.003)
    for side in (-1, 1):
        tube(0.008, 0.14, (0.13, side * 0.07, 0.12), "steel", axis="z", parent=root, verts=8)
    box((0.5, 0.18, 0.16), (-0.15, 0, 0.17), "white", parent=root, bevel=0.012)
    box((0.502, 0.182, 0.04), (-0.15, 0, 0.21), "rust", parent=root, bevel=0.004)
    box((0.5, 0.16, 0.02), (-0.15, 0, 0.08), "charcoal", parent=root, bevel=0.004)
    lights(root, 0.333, (-0.05, 0.05), 0.1)
    return root


render = unit("trucker", road=model, frame=(256, 192), parts=[
    ("door", debris_plate("white", (0.1, 0.08, 0.01))), ("wheel", debris_wheel(0.038))])
