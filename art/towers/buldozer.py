"""Bulldozer: a dozer parked on its plate, blade down."""

from blend import Atlas
from shapes import ball, box, cyl, group, prism, tube, wheel
from _tower import render_levels

KIND = "buldozer"


def dozer(level):
    root = group("dozer", rot=(0, 0, -20))
    for side in (-1, 1):
        box((0.4, 0.08, 0.1), (0, side * 0.12, 0.055), "tyre", parent=root, bevel=0.035)
        for x in (-0.13, 0.0, 0.13):
            wheel(0.032, 0.02, (x, side * 0.163, 0.05), parent=root, m="char_light",
                  hub="steel_dark")
    box((0.36, 0.18, 0.1), (0.0, 0, 0.15), "yellow", parent=root, bevel=0.02)
    box((0.14, 0.17, 0.14), (-0.09, 0, 0.27), "yellow", parent=root, bevel=0.018)
    box((0.13, 0.16, 0.08), (-0.09, 0, 0.28), "glass", parent=root, bevel=0.01)
    box((0.16, 0.19, 0.015), (-0.09, 0, 0.345), "yellow", parent=root, bevel=0.006)
    tube(0.014, 0.1, (0.1, 0.05, 0.2), "charcoal", axis="z", parent=root, verts=8)
    prism([(0, 0), (0.05, 0), (0.06, 0.16), (0.02, 0.14)], 0.42, (0.25, 0, 0.0), "steel",
          parent=root, bevel=0.01)
    for side in (-1, 1):
        box((0.14, 0.02, 0.03), (0.17, side * 0.12, 0.1), "steel_dark", parent=root,
            rot=(0, 20, 0), bevel=0.004)
    box((0.04, 0.05, 0.04), (-0.19, 0, 0.1), "steel_dark", parent=root, bevel=0.006)
    cyl(0.012, 0.02, (-0.09, -0.07, 0.36), "orange", parent=root)
    ball(0.014, (-0.09, -0.07, 0.375), "orange", parent=root)
    box((0.362, 0.182, 0.014), (0.0, 0, 0.2), "blue", parent=root, bevel=0.0)
    return root


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, dozer, levels=[1], frame=(340, 300), origin=(0.45, 0.3),
                  scale=1.2)
    atlas.save()
