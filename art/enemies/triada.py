"""Triada: a heavy tank with three turrets, one big gun in front of two small ones."""

from shapes import box, cyl, group, prism, tube
from _enemy import debris_barrel, debris_cyl, tracks, unit


def small_turret(root, x, y):
    t = group("t", at=(x, y, 0.14), parent=root)
    cyl(0.05, 0.04, (0, 0, 0.02), "rust_dark", parent=t, verts=12)
    tube(0.008, 0.12, (0.03, 0, 0.025), "charcoal", parent=t, verts=6)


def model():
    root = group("triada")
    tracks(root, 0.62, 0.36, h=0.09, w=0.09, wheels_n=7)
    prism([(-0.31, 0.06), (0.24, 0.06), (0.33, 0.1), (0.26, 0.14), (-0.31, 0.14)], 0.22,
          (0, 0, 0), "charcoal", parent=root, bevel=0.012)
    for side in (-1, 1):
        box((0.56, 0.05, 0.03), (0, side * 0.15, 0.115), "rust", parent=root, bevel=0.008)
    t = group("main", at=(0.06, 0, 0.14), parent=root)
    cyl(0.09, 0.06, (0, 0, 0.03), "rust", parent=t, verts=8, r2=0.075)
    tube(0.016, 0.3, (0.06, 0, 0.035), "charcoal", parent=t, verts=10)
    tube(0.022, 0.04, (0.33, 0, 0.035), "charcoal", parent=t, verts=10)
    small_turret(root, -0.15, -0.08)
    small_turret(root, -0.15, 0.08)
    box((0.08, 0.12, 0.03), (-0.27, 0, 0.155), "rust_dark", parent=root, bevel=0.006)
    return root


render = unit("triada", road=model, frame=(240, 176), parts=[
    ("turret", debris_cyl(0.08, 0.06, "rust")), ("barrel", debris_barrel(0.24, 0.02))])
