"""Buggy: a dune racer, all roll cage and big rear tyres, built to accelerate."""

from shapes import box, group, prism, tube
from _enemy import debris_wheel, lights, wheels, unit


def model():
    root = group("buggy")
    wheels(root, (0.09,), 0.16, 0.034, 0.03)
    wheels(root, (-0.09,), 0.17, 0.044, 0.045)
    prism([(-0.13, 0.04), (0.1, 0.04), (0.15, 0.07), (0.02, 0.085), (-0.13, 0.08)], 0.1,
          (0, 0, 0), "rust", parent=root, bevel=0.01)
    for side in (-1, 1):
        tube(0.006, 0.1, (0.04, side * 0.05, 0.085), "charcoal", axis="z", parent=root,
             verts=5)
        tube(0.006, 0.1, (-0.06, side * 0.05, 0.085), "charcoal", axis="z", parent=root,
             verts=5)
        box((0.1, 0.008, 0.008), (-0.01, side * 0.05, 0.185), "charcoal", parent=root,
            bevel=0.0)
    box((0.008, 0.1, 0.008), (0.04, 0, 0.185), "charcoal", parent=root, bevel=0.0)
    box((0.008, 0.1, 0.008), (-0.06, 0, 0.185), "charcoal", parent=root, bevel=0.0)
    box((0.05, 0.08, 0.04), (-0.13, 0, 0.1), "steel_dark", parent=root, bevel=0.008)
    tube(0.01, 0.05, (-0.16, 0.03, 0.11), "steel", parent=root, verts=8)
    box((0.04, 0.1, 0.008), (-0.15, 0, 0.15), "rust_dark", parent=root, bevel=0.002)
    lights(root, 0.15, (-0.03, 0.03), 0.075)
    return root


render = unit("buggy", road=model, frame=(144, 128), parts=[("wheel", debris_wheel(0.044))])
