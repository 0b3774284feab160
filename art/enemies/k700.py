"""K700: a big articulated tractor on four huge wheels hauling a frost tank; its wreck
freezes the towers around it."""

from shapes import ball, box, cyl, group, mat, tube
from _enemy import debris_cyl, debris_wheel, lights, wheels, unit


def frost():
    return mat("frost", ((0.45, 0.7, 0.85), (0.6, 0.82, 0.95)), rough=0.3)


def model():
    root = group("k700")
    wheels(root, (-0.13, 0.13), 0.2, 0.065, 0.05)
    box((0.16, 0.13, 0.08), (0.13, 0, 0.1), "rust", parent=root, bevel=0.014)
    box((0.1, 0.13, 0.1), (0.1, 0, 0.19), "rust", parent=root, bevel=0.012)
    box((0.09, 0.132, 0.06), (0.1, 0, 0.2), "glass", parent=root, bevel=0.006)
    box((0.11, 0.14, 0.012), (0.1, 0, 0.245), "charcoal", parent=root, bevel=0.003)
    box((0.06, 0.12, 0.05), (0.2, 0, 0.12), "charcoal", parent=root, bevel=0.008)
    tube(0.008, 0.08, (0.17, -0.04, 0.14), "charcoal", axis="z", parent=root, verts=6)
    box((0.06, 0.05, 0.04), (0.0, 0, 0.08), "charcoal", parent=root, bevel=0.006)
    box((0.16, 0.13, 0.05), (-0.13, 0, 0.08), "rust_dark", parent=root, bevel=0.01)
    cyl(0.055, 0.15, (-0.13, 0, 0.16), frost(), parent=root, rot=(90, 0, 0), verts=16)
    for y in (-0.05, 0.05):
        cyl(0.058, 0.012, (-0.13, y, 0.16), "steel", parent=root, rot=(90, 0, 0), verts=16,
            bevel=0.0)
    ball(0.015, (-0.13, 0, 0.22), "blue", parent=root)
    lights(root, 0.21, (-0.04, 0.04), 0.15)
    return root


render = unit("k700", road=model, frame=(192, 176), parts=[
    ("wheel", debris_wheel(0.065)), ("tank", debris_cyl(0.05, 0.12, "steel"))])
