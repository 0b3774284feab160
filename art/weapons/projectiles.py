"""Projectiles: the tank shell, the grenade, the RPG, the burning tyre and the flyers' bomb.

The RPG points up (the game turns it to its heading); the shell and the grenade read the same
at any heading, the grenade spins; the tyre is seen lying on its side as it is thrown; the bomb
falls nose down."""

from blend import Atlas, render_still, stage
from shapes import ball, box, cyl, group, mat, remove, tube, torus


def shell():
    root = group("shell", rot=(0, 0, 135))
    tube(0.022, 0.07, (-0.035, 0, 0), "brass", parent=root, verts=12)
    cyl(0.022, 0.04, (0.055, 0, 0), "steel_dark", parent=root, rot=(0, 90, 0), r2=0.004,
        verts=12)
    glow = mat("tracer", ((1.0, 0.6, 0.15), (1.0, 0.8, 0.4)), emit=4.0)
    ball(0.02, (-0.045, 0, 0), glow, parent=root, scale=(1.6, 1, 1))
    return root


def grenade():
    root = group("grenade")
    ball(0.035, (0, 0, 0), "olive", parent=root, scale=(1, 1, 1.25))
    for z in (-0.015, 0.0, 0.015):
        cyl(0.036, 0.004, (0, 0, z), "olive_dark", parent=root, verts=14, bevel=0.0)
    cyl(0.012, 0.02, (0, 0, 0.05), "steel", parent=root, verts=8)
    box((0.03, 0.008, 0.006), (0.014, 0, 0.058), "steel", parent=root, bevel=0.0)
    return root


def rpg():
    root = group("rpg", rot=(0, 0, 135))
    tube(0.014, 0.12, (-0.08, 0, 0), "olive", parent=root, verts=10)
    cyl(0.028, 0.07, (0.07, 0, 0), "olive_dark", parent=root, rot=(0, 90, 0), r2=0.006,
        verts=12)
    for a in (0, 60, 120):
        box((0.04, 0.05, 0.003), (-0.07, 0, 0), "steel", parent=root, rot=(a, 0, 0),
            bevel=0.0)
    flame = mat("rpg_flame", ((1.0, 0.5, 0.1), (1.0, 0.75, 0.3)), emit=4.0)
    ball(0.016, (-0.1, 0, 0), flame, parent=root, scale=(2.2, 1, 1))
    return root


def tyre():
    root = group("tyre", rot=(70, 0, 20))
    torus(0.06, 0.025, (0, 0, 0), "tyre", parent=root)
    cyl(0.038, 0.02, (0, 0, 0), "steel_dark", parent=root, verts=14)
    return root


def bomb():
    root = group("bomb", rot=(0, 0, -45))
    ball(0.03, (0.0, 0, 0), "charcoal", parent=root, scale=(2.3, 1, 1))
    cyl(0.031, 0.012, (0.03, 0, 0), "rust", parent=root, rot=(0, 90, 0), verts=14, bevel=0.0)
    tube(0.012, 0.05, (-0.085, 0, 0), "charcoal", parent=root, verts=10)
    for a in (0, 90):
        box((0.045, 0.075, 0.004), (-0.1, 0, 0), "steel_dark", parent=root, rot=(a, 0, 0),
            bevel=0.0)
    return root


def render():
    atlas = Atlas("projectiles")
    stage(96, 96, origin=(0.5, 0.5), shadow=False, tilt=0.0)
    for name, make in (("shell", shell), ("rpg", rpg), ("bomb", bomb)):
        root = make()
        render_still(atlas, f"projectile/{name}")
        remove(root)
    stage(96, 96, origin=(0.5, 0.5), shadow=False)
    for name, make in (("grenade", grenade), ("tyre", tyre)):
        root = make()
        render_still(atlas, f"projectile/{name}")
        remove(root)
    atlas.save()
