"""Large town buildings: factory halls, apartment blocks, office towers, warehouses and towers on
podiums. Five kinds, each shaped by the name's own seed (size, storeys, bays, roof equipment,
annexes), so that no two names look alike. The tall ones keep their height for the levels that
were laid out around them; every footprint stays within the half cells the levels give them."""

import math

from _lib import Atlas, block, box, cyl, paint, prism, render_family, tube

WALLS = [(0.80, 0.74, 0.58), (0.72, 0.66, 0.52), (0.78, 0.78, 0.74), (0.66, 0.52, 0.40), (0.74, 0.70, 0.62),
         (0.60, 0.64, 0.66)]
GLASS = [(0.16, 0.28, 0.38), (0.14, 0.30, 0.28), (0.30, 0.24, 0.16), (0.22, 0.24, 0.30)]
TALL = (1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 15, 16, 17, 18, 19, 20, 23, 25, 26, 27, 28, 29)


def roof_gear(root, rng, w, d, z):
    """Air-conditioning boxes, a water tank or a stair hut on a flat roof."""
    kind = rng.randrange(3)
    if kind == 0:
        for _ in range(rng.randint(2, 4)):
            x, y = rng.uniform(-w / 3, w / 3), rng.uniform(-d / 3, d / 3)
            box((0.06, 0.05, 0.04), (x, y, z + 0.02), "steel", parent=root, bevel=0.004)
    elif kind == 1:
        x, y = rng.uniform(-w / 4, w / 4), rng.uniform(-d / 4, d / 4)
        for sx in (-1, 1):
            for sy in (-1, 1):
                box((0.008, 0.008, 0.06), (x + sx * 0.035, y + sy * 0.035, z + 0.03), "steel_dark", parent=root, bevel=0)
        cyl(0.05, 0.07, (x, y, z + 0.095), paint("tank", (0.42, 0.30, 0.22)), parent=root, r2=0.045)
    else:
        box((0.1, 0.08, 0.07), (-w / 4, d / 5, z + 0.035), paint("hut", (0.55, 0.55, 0.52)), parent=root, bevel=0.005)


def factory(n, rng, root, wall, top, tall):
    """A hall with a saw-tooth roof, one or two chimneys, sometimes an office at its end."""
    w, d, h = rng.uniform(0.56, 0.7), rng.uniform(0.34, 0.46), rng.uniform(0.18, 0.27)
    box((w, d, h), (0, 0, h / 2), wall, parent=root, bevel=0.01)
    bays = rng.randint(3, 5)
    step = w / bays
    glass = paint("shedglass", (0.30, 0.40, 0.46), rough=0.25)
    for i in range(bays):
        x = -w / 2 + (i + 0.5) * step
        prism([(-step / 2, 0), (step / 2, 0), (step / 2, step * 0.55)], d, (x, 0, h), top, plane="xz", parent=root)
        box((0.006, d * 0.9, step * 0.4), (x + step / 2 - 0.004, 0, h + step * 0.25), glass, parent=root, bevel=0)
    for i in range(3 if w > 0.62 else 2):
        box((0.1, 0.01, 0.12), (-w / 2 + 0.12 + i * 0.2, -d / 2 - 0.004, 0.06), "steel_dark", parent=root, bevel=0.003)
    stacks = 2 if rng.random() < 0.4 else 1
    for k in range(stacks):
        sh = (0.6 if tall else 0.4) * rng.uniform(0.85, 1.1)
        cyl(0.04 - 0.008 * k, sh, (w / 2 - 0.1 - 0.12 * k, d / 2 - 0.1, sh / 2), "brick", parent=root, r2=0.03)
        cyl(0.045, 0.02, (w / 2 - 0.1 - 0.12 * k, d / 2 - 0.1, sh * 0.85), "steel_dark", parent=root)
    if rng.random() < 0.5:
        block(root, 0.18, d * 0.7, h + 0.12, paint("annex", WALLS[(n + 4) % 6]), top, at=(-w / 2 + 0.09, -d * 0.15))


def apartments(n, rng, root, wall, top, tall):
    """A block of flats, long or square, with balconies on some and gear on the roof."""
    w, d = rng.uniform(0.4, 0.56), rng.uniform(0.24, 0.34)
    h = rng.uniform(0.5, 0.85) if tall else rng.uniform(0.26, 0.34)
    block(root, w, d, h, wall, top)
    if rng.random() < 0.6:
        rail = paint("balcony", (0.35, 0.36, 0.38), metal=0.3)
        for f in range(1, int(h / 0.12)):
            box((w * 0.9, 0.03, 0.02), (0, -d / 2 - 0.015, f * h / int(h / 0.12) - 0.02), rail, parent=root, bevel=0)
    box((0.08, 0.012, 0.1), (rng.uniform(-w / 4, w / 4), -d / 2 - 0.006, 0.05), "wood", parent=root, bevel=0.003)
    roof_gear(root, rng, w, d, h + 0.02)


def office(n, rng, root, wall, top, tall):
    """A glass tower: a square or slim plan, bands of floors, an antenna or a helipad."""
    side = rng.uniform(0.26, 0.34)
    deep = side * rng.uniform(0.75, 1.0)
    h = rng.uniform(0.8, 1.1) if tall else rng.uniform(0.36, 0.44)
    glass = paint(f"glass{n % 4}", GLASS[n % 4], rough=0.2)
    box((side, deep, h), (0, 0, h / 2), glass, parent=root, bevel=0.01)
    band = rng.choice((0.07, 0.08, 0.1))
    for f in range(int(h / band)):
        box((side + 0.015, deep + 0.015, 0.014), (0, 0, 0.04 + f * band), wall, parent=root, bevel=0)
    if rng.random() < 0.5:
        box((side * 0.7, deep * 0.7, 0.08), (0, 0, h + 0.04), glass, parent=root, bevel=0.006)
        cyl(0.006, 0.16, (side * 0.2, deep * 0.2, h + 0.16), "steel", parent=root)
    else:
        cyl(min(side, deep) * 0.35, 0.012, (0, 0, h + 0.006), paint("helipad", (0.30, 0.45, 0.32)), parent=root)
        box((0.05, 0.05, 0.1), (side * 0.35, deep * 0.35, h + 0.05), "steel", parent=root, bevel=0.004)


def warehouse(n, rng, root, wall, top, tall):
    """A vaulted store with end walls and loading doors, sometimes an office block beside it."""
    w, d = rng.uniform(0.5, 0.66), rng.uniform(0.34, 0.42)
    wh = rng.uniform(0.14, 0.2)
    box((w, d, wh), (0, 0, wh / 2), wall, parent=root, bevel=0.01)
    tin = paint(f"tinroof{n % 2}", [(0.45, 0.46, 0.48), (0.42, 0.22, 0.16)][n % 2], metal=0.4)
    tube(d / 2, w, (-w / 2, 0, wh), tin, axis="x", parent=root, verts=24)
    # The vault's visible end: a half disc of wall, standing a little proud, with a high door.
    arc = [(d / 2 * math.cos(a / 12 * math.pi), d / 2 * math.sin(a / 12 * math.pi))
           for a in range(13)]
    prism([(y, z) for y, z in arc], 0.02, (w / 2 + 0.006, 0, wh), wall, plane="xz", parent=root,
          rot=(0, 0, 90), bevel=0.004)
    box((0.012, d * 0.4, wh + d * 0.2), (w / 2 + 0.018, 0, (wh + d * 0.2) / 2), "steel_dark", parent=root, bevel=0.003)
    for i in range(rng.randint(2, 3)):
        box((0.1, 0.01, 0.12), (-w / 2 + 0.12 + i * 0.19, -d / 2 - 0.004, 0.06), "steel_dark", parent=root, bevel=0.003)
    if tall:
        block(root, 0.22, 0.22, rng.uniform(0.45, 0.6), wall, top, at=(w / 2 - 0.11, d / 2 + 0.12))


def podium(n, rng, root, wall, top, tall):
    """A tower on a wide podium of shops, set back once when it is high."""
    pw, pd = rng.uniform(0.5, 0.62), rng.uniform(0.38, 0.46)
    block(root, pw, pd, 0.16, wall, top, floors=1)
    box((pw * 0.9, 0.05, 0.012), (0, -pd / 2 - 0.02, 0.12), paint(f"awning{n % 3}", [(0.7, 0.12, 0.08),
        (0.15, 0.35, 0.55), (0.2, 0.45, 0.2)][n % 3]), parent=root, rot=(-15, 0, 0), bevel=0)
    tw, td = rng.uniform(0.26, 0.36), rng.uniform(0.24, 0.3)
    at = (rng.uniform(-0.06, 0.06), rng.uniform(-0.04, 0.04))
    h = rng.uniform(0.6, 0.9) if tall else rng.uniform(0.26, 0.34)
    tower_wall = paint(f"towerwall{n % 3}", WALLS[n % 3])
    if tall and rng.random() < 0.6:
        low = h * 0.6
        block(root, tw, td, low, tower_wall, top, at=at, z0=0.16)
        block(root, tw * 0.7, td * 0.7, h - low, tower_wall, top, at=at, z0=0.16 + low)
    else:
        block(root, tw, td, h, tower_wall, top, at=at, z0=0.16)
    roof_gear(root, rng, tw * 0.7, td * 0.7, 0.16 + h + 0.02)


KINDS = [factory, apartments, office, warehouse, podium]


def building_big(n, rng, root):
    wall = paint(f"bigwall{n % 6}", WALLS[(n + 2) % 6])
    top = paint("flatroof", (0.28, 0.28, 0.29))
    KINDS[n % 5](n, rng, root, wall, top, n in TALL)


def render():
    big = Atlas("scenery_big")
    render_family(big, "building_big", 35, building_big, frame=(288, 384), origin=(0.5, 0.18), grow=1.2)
    big.save()
