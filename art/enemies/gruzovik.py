"""Gruzovik: a canvas-topped army lorry; two quad bikes ride in the back."""

from shapes import box, group, prism
from _enemy import debris_box, debris_wheel, lights, wheels, unit


def model():
    root = group("gruzovik")
    wheels(root, (-0.17, -0.08, 0.15), 0.18, 0.042, 0.036)
    box((0.5, 0.12, 0.03), (0, 0, 0.06), "charcoal", parent=root, bevel=0.006)
    prism([(0.1, 0.07), (0.24, 0.07), (0.25, 0.13), (0.2, 0.15), (0.19, 0.2), (0.1, 0.2)],
          0.17, (0, 0, 0), "rust", parent=root, bevel=0.014)
    box((0.012, 0.15, 0.04), (0.19, 0, 0.175), "glass", parent=root, bevel=0.003)
    box((0.32, 0.19, 0.05), (-0.1, 0, 0.1), "rust_dark", parent=root, bevel=0.008)
    prism([(-0.26, 0), (0.06, 0), (0.06, 0.08), (0.04, 0.1), (-0.24, 0.1), (-0.26, 0.08)],
          0.19, (0, 0, 0.125), "canvas", parent=root, bevel=0.02)
    for x in (-0.2, -0.1, 0.0):
        box((0.008, 0.195, 0.104), (x, 0, 0.175), "wood", parent=root, bevel=0.003)
    lights(root, 0.25, (-0.06, 0.06), 0.1)
    return root


render = unit("gruzovik", road=model, frame=(224, 176), parts=[
    ("crate", debris_box((0.07, 0.06, 0.05), "wood")), ("wheel", debris_wheel(0.042))])
