"""Jeep: an open four-by-four with a pintle gun, a spare wheel and a whip aerial."""

from shapes import ball, box, group, tube, wheel
from _enemy import antenna, debris_wheel, lights, wheels, unit


def model():
    root = group("jeep")
    wheels(root, (-0.1, 0.1), 0.15, 0.036, 0.03)
    box((0.3, 0.14, 0.05), (0, 0, 0.07), "rust", parent=root, bevel=0.01)
    box((0.1, 0.14, 0.03), (0.1, 0, 0.105), "rust", parent=root, bevel=0.01)
    box((0.01, 0.13, 0.05), (0.05, 0, 0.14), "glass", parent=root, bevel=0.002)
    for side in (-1, 1):
        box((0.07, 0.04, 0.012), (0.1, side * 0.085, 0.09), "rust_dark", parent=root,
            bevel=0.003)
    box((0.05, 0.05, 0.04), (-0.02, 0.03, 0.115), "charcoal", parent=root, bevel=0.01)
    tube(0.01, 0.09, (-0.07, 0, 0.1), "steel_dark", axis="z", parent=root, verts=6)
    box((0.06, 0.02, 0.025), (-0.06, 0, 0.19), "charcoal", parent=root, bevel=0.004)
    tube(0.005, 0.09, (-0.04, 0, 0.19), "charcoal", parent=root, verts=6)
    ball(0.02, (-0.1, 0, 0.16), "char_light", parent=root)
    wheel(0.034, 0.025, (-0.165, 0, 0.09), parent=root, m="tyre").rotation_euler = (0, 1.57, 0)
    antenna(root, (-0.12, -0.06, 0.1), 0.15)
    lights(root, 0.15, (-0.045, 0.045), 0.085)
    return root


render = unit("jeep", road=model, frame=(160, 144), parts=[("wheel", debris_wheel(0.036))])
