"""Scara: a beetle-shelled repair crawler on six wheels; its crane arm heals those near it."""

from shapes import ball, box, cyl, group, mat, tube
from _enemy import debris_plate, debris_wheel, wheels, unit


def model():
    root = group("scara")
    wheels(root, (-0.15, 0.0, 0.15), 0.3, 0.05, 0.04)
    box((0.44, 0.24, 0.06), (0, 0, 0.08), "charcoal", parent=root, bevel=0.015)
    ball(0.24, (-0.02, 0, 0.1), "rust", parent=root, scale=(1.0, 0.62, 0.5), subdiv=2)
    box((0.012, 0.3, 0.14), (-0.02, 0, 0.18), "charcoal", parent=root, bevel=0.004)
    ball(0.07, (0.19, 0, 0.13), "rust_dark", parent=root, scale=(1, 1.1, 0.7))
    for side in (-1, 1):
        tube(0.006, 0.08, (0.24, side * 0.04, 0.13), "charcoal", parent=root, verts=5)
    green = mat("heal", ((0.2, 0.9, 0.3), (0.3, 1.0, 0.4)), emit=1.5)
    box((0.06, 0.018, 0.018), (-0.02, 0, 0.235), green, parent=root, bevel=0.003)
    box((0.018, 0.06, 0.018), (-0.02, 0, 0.235), green, parent=root, bevel=0.003)
    arm = group("arm", at=(-0.14, 0.06, 0.18), parent=root, rot=(0, -40, 20))
    box((0.16, 0.02, 0.02), (0.08, 0, 0), "yellow", parent=arm, bevel=0.004)
    cyl(0.02, 0.03, (0.16, 0, -0.01), "steel", parent=arm)
    return root


render = unit("scara", road=model, frame=(208, 192), parts=[
    ("shell", debris_plate("rust", (0.12, 0.1, 0.02))), ("wheel", debris_wheel(0.05))])
