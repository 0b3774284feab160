"""Houses, sheds, tents, garages, yards and town clusters (the large buildings are in big.py)."""

from _lib import Atlas, ball, block, box, crown, cyl, gable_house, math, paint, prism, render_family, tube

WALLS = [(0.80, 0.74, 0.58), (0.72, 0.66, 0.52), (0.78, 0.78, 0.74), (0.66, 0.52, 0.40), (0.74, 0.70, 0.62),
         (0.60, 0.64, 0.66)]
ROOFS = [(0.45, 0.14, 0.07), (0.30, 0.30, 0.32), (0.40, 0.22, 0.10), (0.20, 0.28, 0.36), (0.50, 0.30, 0.12)]


def building(n, rng, root):
    wall = paint(f"wall{n % 6}", WALLS[n % 6])
    roof = paint(f"roof{n % 5}", ROOFS[n % 5])
    w = 0.32 + 0.12 * rng.random()
    d = 0.24 + 0.08 * rng.random()
    h = 0.16 + 0.06 * rng.random()
    gable_house(root, w, d, h, wall, roof, rng)
    if n % 3 == 0:
        box((0.05, 0.05, 0.1), (w / 4, d / 5, h + d * 0.35), "brick", parent=root, bevel=0.005)
    if n % 4 == 1:
        gable_house(root, w * 0.5, d * 0.7, h * 0.75, wall, roof, rng, at=(w * 0.55, -d * 0.1), door=False)
    if n % 5 == 2:
        box((0.5, 0.01, 0.05), (0, -d / 2 - 0.15, 0.025), "wood", parent=root, bevel=0.003)


def ice_building(n, rng, root):
    if n == 1:
        ball(0.22, (0, 0, 0), paint("snowblock", (0.85, 0.90, 0.95)), scale=(1, 1, 0.8), parent=root, subdiv=2)
        tube(0.07, 0.16, (0.12, 0, 0), paint("snowblock", (0.85, 0.90, 0.95)), axis="x", parent=root)
        box((0.01, 0.08, 0.09), (0.28, 0, 0.045), "charcoal", parent=root, bevel=0.004)
    else:
        gable_house(root, 0.36, 0.26, 0.16, paint("logwall", (0.36, 0.22, 0.12)), "white", rng)
        box((0.05, 0.05, 0.12), (0.08, 0.05, 0.3), "brick", parent=root, bevel=0.005)


def building_small(n, rng, root):
    wall = paint(f"swall{n % 6}", WALLS[(n + 3) % 6])
    if n % 3 == 0:
        # Kiosk with an awning.
        box((0.16, 0.12, 0.14), (0, 0, 0.07), wall, parent=root, bevel=0.008)
        box((0.2, 0.06, 0.01), (0, -0.08, 0.13), paint("awning", (0.7, 0.12, 0.08)), rot=(-20, 0, 0), parent=root)
    elif n % 3 == 1:
        gable_house(root, 0.2, 0.16, 0.11, wall, paint(f"roof{n % 5}", ROOFS[n % 5]), rng)
    else:
        box((0.22, 0.16, 0.12), (0, 0, 0.06), paint("shedwood", (0.40, 0.28, 0.16)), parent=root, bevel=0.006)
        box((0.25, 0.2, 0.015), (0, 0, 0.13), paint("tinroof", (0.45, 0.46, 0.48), metal=0.4), rot=(8, 0, 0),
            parent=root, bevel=0.003)


def building_tent(n, rng, root):
    cloth = paint(f"tent{n % 2}", [(0.26, 0.30, 0.14), (0.40, 0.35, 0.22)][n % 2])
    w = 0.3 + 0.06 * n
    prism([(-0.12, 0), (0.12, 0), (0, 0.16)], w, (0, 0, 0), cloth, plane="xz", parent=root, rot=(0, 0, 90))
    box((0.01, 0.05, 0.09), (w / 2 + 0.002, 0, 0.045), "charcoal", parent=root, bevel=0.002)
    if n >= 4:
        cyl(0.12, 0.2, (0.3, 0.15, 0.1), cloth, parent=root, r2=0.01, verts=8)


def garage(n, rng, root):
    count = 1 + (n - 1) % 4
    wall = paint(f"garwall{n % 3}", [(0.62, 0.60, 0.56), (0.55, 0.50, 0.42), (0.50, 0.52, 0.54)][n % 3])
    for i in range(count):
        x = (i - (count - 1) / 2) * 0.17
        box((0.16, 0.26, 0.14), (x, 0, 0.07), wall, parent=root, bevel=0.006)
        door = paint(f"gardoor{(i + n) % 4}", [(0.30, 0.36, 0.40), (0.45, 0.20, 0.12), (0.25, 0.32, 0.20),
                                              (0.50, 0.50, 0.50)][(i + n) % 4], metal=0.3)
        box((0.12, 0.01, 0.1), (x, -0.132, 0.05), door, parent=root, bevel=0.003)
    if n > 4:
        # The names after the first four repeat their door counts: these get a sloping tin roof.
        box((count * 0.17 + 0.04, 0.3, 0.015), (0, 0, 0.16), paint("garroof", (0.42, 0.22, 0.16), metal=0.3),
            rot=(9, 0, 0), parent=root, bevel=0.003)
    else:
        box((count * 0.17 + 0.02, 0.28, 0.015), (0, 0, 0.145), "steel_dark", parent=root, bevel=0.003)


def dvor(n, rng, root):
    kind = n % 10
    wood = paint("yardwood", (0.38, 0.25, 0.13))
    if kind == 1:  # well
        cyl(0.07, 0.08, (0, 0, 0.04), "concrete", parent=root)
        for s in (-1, 1):
            box((0.012, 0.012, 0.14), (s * 0.06, 0, 0.1), wood, parent=root)
        prism([(-0.08, 0), (0.08, 0), (0, 0.05)], 0.12, (0, 0, 0.17), "roof", plane="xz", parent=root, rot=(0, 0, 90))
    elif kind == 2:  # hay stack
        ball(0.12, (0, 0, 0.05), paint("hay", (0.70, 0.56, 0.22)), scale=(1, 1, 0.9), parent=root)
    elif kind == 3:  # doghouse
        gable_house(root, 0.1, 0.08, 0.06, wood, "roof", rng, door=False)
    elif kind == 4:  # outhouse
        box((0.08, 0.08, 0.16), (0, 0, 0.08), wood, parent=root, bevel=0.004)
        box((0.1, 0.1, 0.012), (0, 0, 0.17), "roof", rot=(10, 0, 0), parent=root)
    elif kind == 5:  # woodpile under a roof
        for i in range(3):
            tube(0.02, 0.24, (-0.12, -0.04 + i * 0.04, 0.02), wood, axis="x", parent=root)
        box((0.28, 0.14, 0.012), (0, 0, 0.14), "roof", rot=(8, 0, 0), parent=root)
    elif kind == 6:  # cart
        box((0.18, 0.1, 0.04), (0, 0, 0.07), wood, parent=root)
        for s in (-1, 1):
            cyl(0.04, 0.012, (0, s * 0.06, 0.04), wood, rot=(90, 0, 0), parent=root)
    elif kind == 7:  # garden beds
        for i in range(3):
            box((0.3, 0.05, 0.02), (0, -0.08 + i * 0.08, 0.01), paint("soil", (0.28, 0.18, 0.10)), parent=root)
            for j in range(5):
                ball(0.018, (-0.12 + j * 0.06, -0.08 + i * 0.08, 0.03), paint("sprout", (0.2, 0.45, 0.08)), parent=root)
    elif kind == 8:  # clothesline
        for s in (-1, 1):
            box((0.01, 0.01, 0.14), (s * 0.14, 0, 0.07), wood, parent=root)
        for i, c in enumerate(((0.8, 0.2, 0.2), (0.9, 0.9, 0.9), (0.2, 0.4, 0.8))):
            box((0.05, 0.004, 0.05), (-0.08 + i * 0.08, 0, 0.11), paint(f"cloth{i}", c), parent=root)
    elif kind == 9:  # sandbox with a bench
        box((0.16, 0.16, 0.02), (0, 0, 0.01), wood, parent=root)
        box((0.14, 0.14, 0.022), (0, 0, 0.012), "sand", parent=root)
        box((0.14, 0.04, 0.03), (0, 0.13, 0.03), wood, parent=root)
    else:  # greenhouse
        box((0.24, 0.14, 0.08), (0, 0, 0.04), paint("greenglass", (0.5, 0.7, 0.7), rough=0.1), parent=root)
        tube(0.07, 0.24, (-0.12, 0, 0.08), paint("greenglass", (0.5, 0.7, 0.7), rough=0.1), axis="x", parent=root)


def city(n, rng, root):
    """A town seen from afar on the global map: a cluster of small houses and blocks."""
    count = 5 + n
    for k in range(count):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.0, 0.35 + 0.03 * n)
        x, y = d * math.cos(a), d * math.sin(a)
        if k % 3 == 0:
            box((0.09, 0.09, 0.12 + 0.1 * rng.random()), (x, y, 0.08), paint(f"cw{k % 4}", WALLS[k % 6]), parent=root)
        else:
            box((0.1, 0.08, 0.06), (x, y, 0.03), paint(f"cw{k % 4}", WALLS[k % 6]), parent=root, bevel=0.005)
            prism([(-0.045, 0), (0.045, 0), (0, 0.04)], 0.11, (x, y, 0.06), paint(f"cr{k % 5}", ROOFS[k % 5]),
                  plane="xz", parent=root, rot=(0, 0, 90))
        if k % 4 == 1:
            ball(0.05, (x + 0.08, y + 0.05, 0.06), paint("leaf1", (0.12, 0.30, 0.04)), parent=root, subdiv=1, smooth=False)


def render():
    atlas = Atlas("scenery_buildings")
    render_family(atlas, "building", 15, building, frame=(224, 208), origin=(0.5, 0.3), grow=1.5)
    render_family(atlas, "ice_building", 2, ice_building, frame=(208, 192), origin=(0.5, 0.3), grow=1.5)
    render_family(atlas, "building_small", 9, building_small, frame=(144, 128), origin=(0.5, 0.3), size=0.15, turn=20, grow=1.5)
    render_family(atlas, "building_tent", 5, building_tent, frame=(208, 160), origin=(0.5, 0.3), grow=1.5)
    render_family(atlas, "garage", 10, garage, frame=(224, 176), origin=(0.5, 0.3), grow=1.5)
    render_family(atlas, "dvor", 10, dvor, frame=(160, 144), origin=(0.5, 0.3), grow=1.5)
    render_family(atlas, "city", 8, city, frame=(256, 224), origin=(0.5, 0.32), grow=1.0)
    atlas.save()
