"""Piligrim: a heavy crawler carrying a frost emitter on a mast; towers near it freeze."""

from shapes import ball, box, cyl, group, mat, prism, tube
from _enemy import debris_plate, tracks, unit


def ice():
    return mat("ice_glow", ((0.35, 0.75, 1.0), (0.6, 0.9, 1.0)), emit=1.6, rough=0.2)


def model():
    root = group("piligrim")
    tracks(root, 0.5, 0.32, h=0.09, w=0.09, wheels_n=5)
    prism([(-0.26, 0.06), (0.2, 0.06), (0.27, 0.1), (0.2, 0.15), (-0.24, 0.15)], 0.2,
          (0, 0, 0), "charcoal", parent=root, bevel=0.012)
    box((0.2, 0.26, 0.05), (0.06, 0, 0.17), "rust", parent=root, bevel=0.012)
    cyl(0.08, 0.05, (-0.1, 0, 0.17), "rust_dark", parent=root, verts=10)
    tube(0.018, 0.22, (-0.1, 0, 0.19), "steel", axis="z", parent=root, verts=10)
    for z, r in ((0.27, 0.06), (0.33, 0.045)):
        cyl(r, 0.012, (-0.1, 0, z), "steel_dark", parent=root, verts=12)
    ball(0.05, (-0.1, 0, 0.43), ice(), parent=root, scale=(0.7, 0.7, 1.3), subdiv=1,
         smooth=False)
    for dx, dy in ((0.05, 0.03), (-0.04, 0.05), (0.0, -0.06)):
        ball(0.022, (-0.1 + dx, dy, 0.385), ice(), parent=root, scale=(0.6, 0.6, 1.4),
             subdiv=1, smooth=False)
    box((0.06, 0.2, 0.03), (0.2, 0, 0.145), "rust_dark", parent=root, bevel=0.006)
    return root


def crystal():
    root = group("crystal")
    ball(0.04, (0, 0, 0), ice(), parent=root, scale=(0.7, 0.7, 1.3), subdiv=1, smooth=False)
    return root


render = unit("piligrim", road=model, frame=(208, 208), parts=[
    ("crystal", crystal), ("plate", debris_plate("charcoal"))])
