"""Abrams: the heavy battle tank; a wide slab turret and a long gun. It empties the base."""

from shapes import box, cyl, group, prism, tube
from _enemy import antenna, debris_barrel, debris_plate, tracks, unit


def model():
    root = group("abrams")
    tracks(root, 0.56, 0.34, h=0.085, w=0.085, wheels_n=6)
    prism([(-0.3, 0.06), (0.2, 0.06), (0.3, 0.1), (0.22, 0.14), (-0.28, 0.14)], 0.2,
          (0, 0, 0), "rust", parent=root, bevel=0.012)
    for side in (-1, 1):
        box((0.5, 0.06, 0.03), (0.0, side * 0.145, 0.11), "rust_dark", parent=root,
            bevel=0.008)
    t = group("turret", at=(-0.03, 0, 0.14), parent=root)
    prism([(-0.16, 0), (0.08, 0), (0.15, 0.03), (0.12, 0.065), (-0.15, 0.07)], 0.22, (0, 0, 0),
          "rust", parent=t, bevel=0.012)
    box((0.08, 0.24, 0.04), (-0.17, 0, 0.035), "charcoal", parent=t, bevel=0.008)
    tube(0.02, 0.08, (0.12, 0, 0.035), "rust_dark", parent=t, verts=12)
    tube(0.014, 0.34, (0.15, 0, 0.035), "charcoal", parent=t, verts=10)
    cyl(0.028, 0.025, (-0.04, 0.06, 0.08), "charcoal", parent=t, verts=12)
    box((0.04, 0.012, 0.012), (-0.04, 0.06, 0.1), "steel", parent=t, bevel=0.002)
    antenna(t, (-0.12, -0.08, 0.07), 0.16)
    return root


def turret_piece():
    root = group("piece")
    prism([(-0.16, 0), (0.08, 0), (0.15, 0.03), (0.12, 0.065), (-0.15, 0.07)], 0.22, (0, 0, 0),
          "rust", parent=root, bevel=0.012)
    return root


render = unit("abrams", road=model, frame=(256, 176), parts=[
    ("turret", turret_piece), ("barrel", debris_barrel(0.3)), ("plate", debris_plate())])
