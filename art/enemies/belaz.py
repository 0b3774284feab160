"""Belaz: a giant mining dump truck, its tipper bed reaching over the cab."""

from shapes import box, group, prism, tube
from _enemy import debris_plate, debris_wheel, lights, wheels, unit


def model():
    root = group("belaz")
    wheels(root, (-0.18, 0.2), 0.28, 0.085, 0.07)
    box((0.56, 0.2, 0.06), (0, 0, 0.1), "charcoal", parent=root, bevel=0.01)
    prism([(-0.32, 0.14), (0.18, 0.14), (0.34, 0.3), (0.34, 0.33), (-0.22, 0.33),
           (-0.34, 0.22)], 0.34, (0, 0, 0), "rust", parent=root, bevel=0.02)
    for x in (-0.2, -0.05, 0.1):
        box((0.02, 0.345, 0.15), (x, 0, 0.23), "rust_dark", parent=root, bevel=0.005)
    box((0.1, 0.1, 0.09), (0.26, -0.11, 0.2), "char_light", parent=root, bevel=0.012)
    box((0.09, 0.102, 0.05), (0.265, -0.11, 0.215), "glass", parent=root, bevel=0.006)
    box((0.04, 0.26, 0.1), (0.3, 0, 0.12), "charcoal", parent=root, bevel=0.01)
    for y in (-0.06, 0.0, 0.06):
        box((0.006, 0.03, 0.07), (0.322, y, 0.12), "steel", parent=root, bevel=0.0)
    tube(0.008, 0.12, (0.2, 0.09, 0.16), "charcoal", axis="z", parent=root, verts=6)
    lights(root, 0.322, (-0.1, 0.1), 0.17)
    return root


render = unit("belaz", road=model, frame=(256, 224), parts=[
    ("plate", debris_plate("rust", (0.12, 0.1, 0.015))), ("wheel", debris_wheel(0.085))])
