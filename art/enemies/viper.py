"""Viper: a long, low eight-wheeled car with a foam cannon; fire does not take it, and it
smothers the flame towers it passes."""

from shapes import ball, box, cyl, group, prism, tube
from _enemy import debris_plate, debris_wheel, wheels, unit


def model():
    root = group("viper")
    wheels(root, (-0.17, -0.06, 0.06, 0.17), 0.17, 0.032, 0.028)
    prism([(-0.24, 0.035), (0.18, 0.035), (0.3, 0.06), (0.2, 0.1), (-0.2, 0.11),
           (-0.25, 0.08)], 0.16, (0, 0, 0), "charcoal", parent=root, bevel=0.014)
    for k in range(4):
        box((0.08, 0.17, 0.014), (-0.16 + k * 0.09, 0, 0.112), "rust", parent=root,
            bevel=0.005)
    t = group("cannon", at=(-0.02, 0, 0.12), parent=root)
    cyl(0.04, 0.03, (0, 0, 0.015), "rust_dark", parent=t, verts=10)
    tube(0.012, 0.13, (0.02, 0, 0.03), "white", parent=t, verts=8, r2=0.018)
    for side in (-1, 1):
        cyl(0.022, 0.09, (-0.17, side * 0.05, 0.13), "white", parent=root, rot=(0, 90, 0),
            verts=10)
    ball(0.012, (0.27, -0.02, 0.07), "yellow", parent=root, subdiv=1)
    ball(0.012, (0.27, 0.02, 0.07), "yellow", parent=root, subdiv=1)
    return root


render = unit("viper", road=model, frame=(208, 160), parts=[
    ("plate", debris_plate("charcoal")), ("wheel", debris_wheel(0.032))])
