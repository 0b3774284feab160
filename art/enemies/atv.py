"""Quad bike: a tiny four-wheeler with its rider hunched over the bars."""

from shapes import ball, box, group, tube
from _enemy import debris_wheel, wheels, unit


def model():
    root = group("atv")
    wheels(root, (-0.06, 0.065), 0.12, 0.032, 0.03)
    box((0.17, 0.07, 0.04), (0, 0, 0.06), "rust", parent=root, bevel=0.012)
    box((0.05, 0.13, 0.012), (0.07, 0, 0.075), "rust_dark", parent=root, bevel=0.004)
    box((0.05, 0.13, 0.012), (-0.065, 0, 0.075), "rust_dark", parent=root, bevel=0.004)
    box((0.06, 0.05, 0.03), (-0.02, 0, 0.09), "charcoal", parent=root, bevel=0.01)
    tube(0.005, 0.09, (0.05, -0.045, 0.11), "steel_dark", axis="y", parent=root, verts=5)
    ball(0.025, (-0.01, 0, 0.125), "char_light", parent=root, scale=(0.8, 1, 1.2))
    ball(0.018, (0.0, 0, 0.165), "rust_dark", parent=root)
    return root


render = unit("atv", road=model, frame=(128, 112), parts=[("wheel", debris_wheel(0.032))])
