"""Fisher: a boxy four-by-four with a bull bar and a roof rack piled with nets and crates."""

from shapes import box, group, prism, tube
from _enemy import debris_box, debris_wheel, lights, wheels, unit


def model():
    root = group("fisher")
    wheels(root, (-0.11, 0.1), 0.16, 0.04, 0.034)
    box((0.32, 0.16, 0.07), (0, 0, 0.08), "rust", parent=root, bevel=0.014)
    prism([(-0.16, 0.115), (0.05, 0.115), (0.09, 0.12), (0.06, 0.19), (-0.16, 0.19)], 0.15,
          (0, 0, 0), "rust", parent=root, bevel=0.012)
    prism([(0.05, 0.125), (0.085, 0.125), (0.058, 0.18), (0.03, 0.18)], 0.152, (0, 0, 0),
          "glass", parent=root, bevel=0.002)
    for x in (-0.12, -0.04):
        box((0.06, 0.152, 0.04), (x, 0, 0.155), "glass", parent=root, bevel=0.004)
    box((0.2, 0.13, 0.008), (-0.05, 0, 0.195), "charcoal", parent=root, bevel=0.002)
    box((0.06, 0.05, 0.04), (-0.1, 0.02, 0.22), "wood", parent=root, bevel=0.006)
    box((0.08, 0.08, 0.025), (0.0, -0.01, 0.212), "canvas", parent=root, bevel=0.01)
    tube(0.004, 0.22, (-0.16, 0.05, 0.2), "wood", axis="x", parent=root, verts=5)
    box((0.012, 0.15, 0.05), (0.17, 0, 0.075), "charcoal", parent=root, bevel=0.004)
    lights(root, 0.166, (-0.05, 0.05), 0.1)
    return root


render = unit("fisher", road=model, frame=(176, 160), parts=[
    ("crate", debris_box((0.06, 0.05, 0.04), "wood")), ("wheel", debris_wheel(0.034))])
