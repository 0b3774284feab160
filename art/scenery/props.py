"""Fences, wires, rails, pillars, masts, pipes, tanks, generators, towers, billboards, street
furniture, crates, heaps and other props."""

from _lib import Atlas, ball, box, crown, cyl, math, paint, prism, render_family, tube
from shapes import group, wheel


def run_along(root, n, length, along_y):
    g = group("run", rot=(0, 0, 90 if along_y else 0), parent=root)
    return g, length


def fence_iron(n, rng, root):
    g, L = run_along(root, n, 0.3 + 0.12 * ((n - 1) % 5), n > 5)
    iron = paint("iron", (0.10, 0.11, 0.12), metal=0.6, rough=0.4)
    posts = int(L / 0.05) + 1
    for i in range(posts):
        x = -L / 2 + i * L / (posts - 1)
        box((0.008, 0.008, 0.12), (x, 0, 0.06), iron, parent=g, bevel=0)
        cyl(0.006, 0.02, (x, 0, 0.125), iron, parent=g, r2=0.001, verts=6, bevel=0)
    for z in (0.03, 0.1):
        box((L, 0.01, 0.01), (0, 0, z), iron, parent=g, bevel=0)


def fence_stone(n, rng, root):
    g, L = run_along(root, n, 0.3 + 0.12 * ((n - 1) % 5), n > 5 and n != 11)
    stone = paint(f"fstone{n % 2}", [(0.55, 0.52, 0.46), (0.62, 0.45, 0.35)][n % 2])
    box((L, 0.05, 0.1), (0, 0, 0.05), stone, parent=g, bevel=0.01)
    box((L + 0.01, 0.06, 0.015), (0, 0, 0.105), "concrete", parent=g, bevel=0.004)
    for i in range(int(L / 0.15) + 1):
        box((0.05, 0.065, 0.13), (-L / 2 + i * 0.15, 0, 0.065), stone, parent=g, bevel=0.008)
    if n == 11:
        box((0.06, 0.07, 0.17), (0, 0, 0.085), "brick", parent=g, bevel=0.008)


def fence_hf(n, rng, root):
    """Wooden fences: pickets, planks, wattle; 12 is a tall board fence."""
    tall = n == 12
    g, L = run_along(root, n, 0.3 + 0.1 * ((n - 1) % 6), n > 6)
    wood = paint(f"fwood{n % 3}", [(0.42, 0.28, 0.15), (0.55, 0.42, 0.26), (0.32, 0.22, 0.12)][n % 3])
    h = 0.3 if tall else 0.09 + 0.02 * (n % 3)
    if n % 3 == 0 or tall:
        box((L, 0.015, h), (0, 0, h / 2), wood, parent=g, bevel=0.003)
        for i in range(int(L / 0.1) + 1):
            box((0.02, 0.025, h + 0.02), (-L / 2 + i * 0.1, 0, (h + 0.02) / 2), wood, parent=g, bevel=0.003)
    else:
        for i in range(int(L / 0.035) + 1):
            box((0.016, 0.008, h), (-L / 2 + i * 0.035, 0, h / 2), wood, parent=g, bevel=0.002)
        box((L, 0.01, 0.012), (0, -0.008, h * 0.7), wood, parent=g, bevel=0)


def wire(n, rng, root):
    g, L = run_along(root, n, 0.3 + 0.1 * ((n - 1) % 4), n > 4)
    steel = paint("wire", (0.35, 0.36, 0.38), metal=0.7, rough=0.4)
    posts = int(L / 0.12) + 1
    for i in range(posts):
        box((0.01, 0.01, 0.11), (-L / 2 + i * L / max(posts - 1, 1), 0, 0.055), "wood", parent=g, bevel=0)
    if n % 3 == 0:
        # Coiled razor wire.
        for i in range(int(L / 0.03)):
            from shapes import torus
            torus(0.035, 0.003, (-L / 2 + i * 0.03, 0, 0.04), steel, rot=(0, 90, 0), parent=g, seg=10, ring=4)
    else:
        for z in (0.03, 0.06, 0.09):
            box((L, 0.003, 0.003), (0, 0, z), steel, parent=g, bevel=0)


def rail(n, rng, root):
    g, L = run_along(root, n, 0.4 + 0.2 * ((n - 1) % 4), n > 4 and n != 9)
    for i in range(int(L / 0.05)):
        box((0.02, 0.16, 0.012), (-L / 2 + 0.025 + i * 0.05, 0, 0.006), "wood", parent=g, bevel=0.002)
    for s in (-1, 1):
        box((L, 0.012, 0.018), (0, s * 0.05, 0.02), paint("railsteel", (0.32, 0.30, 0.28), metal=0.8, rough=0.3),
            parent=g, bevel=0.002)
    if n == 9:
        box((0.05, 0.2, 0.08), (L / 2, 0, 0.04), paint("buffer", (0.6, 0.1, 0.05)), parent=g, bevel=0.01)


def pilar(n, rng, root):
    kind = n % 4
    h = 0.2 + 0.04 * n
    if kind == 0:
        box((0.08, 0.08, h), (0, 0, h / 2), "concrete", parent=root, bevel=0.008)
    elif kind == 1:
        cyl(0.045, h, (0, 0, h / 2), paint("column", (0.80, 0.78, 0.72)), parent=root)
        box((0.11, 0.11, 0.025), (0, 0, h), paint("column", (0.80, 0.78, 0.72)), parent=root)
    elif kind == 2:
        box((0.09, 0.09, h * 0.6), (0, 0, h * 0.3), "brick", parent=root, bevel=0.01)
        box((0.06, 0.05, 0.06), (0.02, 0.02, h * 0.6 + 0.03), "brick", rot=(0, 10, 20), parent=root)
    else:
        for i in range(3):
            box((0.1 - 0.02 * i, 0.1 - 0.02 * i, h / 3), (0, 0, h / 6 + i * h / 3), "concrete", parent=root, bevel=0.006)


def bridge_dop(n, rng, root):
    tall = n in (2, 4)
    h = 0.45 if tall else 0.22
    for s in (-1, 1):
        box((0.07, 0.07, h), (0, s * 0.14, h / 2), "concrete", parent=root, bevel=0.01)
    box((0.12, 0.4, 0.06), (0, 0, h + 0.03), "concrete", parent=root, bevel=0.01)
    if n % 2 == 0:
        box((0.5, 0.36, 0.04), (0.25, 0, h + 0.08), "steel", parent=root, bevel=0.008)


def lep(n, rng, root):
    tall = n <= 4
    h = 0.9 if tall else 0.45
    steel = paint("lepsteel", (0.40, 0.42, 0.44), metal=0.6, rough=0.4)
    if n % 2 == 1 or not tall:
        for sx in (-1, 1):
            for sy in (-1, 1):
                box((0.012, 0.012, h), (sx * 0.04, sy * 0.04, h / 2), steel, rot=(sy * 2.5, -sx * 2.5, 0), parent=root,
                    bevel=0)
        for z in (h * 0.25, h * 0.5, h * 0.75):
            box((0.09, 0.09, 0.008), (0, 0, z), steel, parent=root, bevel=0)
    else:
        tube(0.02, h, (0, 0, 0), "wood", axis="z", parent=root)
    for z in (h * 0.8, h * 0.95):
        box((0.34, 0.015, 0.015), (0, 0, z), steel, parent=root, bevel=0)
        for x in (-0.15, 0, 0.15):
            cyl(0.008, 0.03, (x, 0, z - 0.02), paint("insulator", (0.7, 0.75, 0.8), rough=0.2), parent=root, verts=8)


def tube_fam(n, rng, root):
    g, L = run_along(root, n, 0.3 + 0.1 * ((n - 1) % 6), n > 6)
    pipe = paint(f"pipe{n % 3}", [(0.50, 0.50, 0.48), (0.45, 0.30, 0.12), (0.30, 0.40, 0.30)][n % 3], metal=0.5,
                 rough=0.4)
    r = 0.03 + 0.01 * (n % 3)
    z = 0.08 if n % 2 else r
    tube(r, L, (-L / 2, 0, z), pipe, axis="x", parent=g, verts=16)
    if n % 2:
        for i in range(int(L / 0.15) + 1):
            box((0.02, 0.06, z), (-L / 2 + i * 0.15, 0, z / 2), "concrete", parent=g, bevel=0.003)
    cyl(r * 1.3, 0.02, (0, 0, z), pipe, rot=(0, 90, 0), parent=g)


def wood(n, rng, root):
    logs = 3 + n % 4
    along_y = n % 2 == 0
    g = group("pile", rot=(0, 0, 90 if along_y else 0), parent=root)
    bark = paint("logbark", (0.30, 0.19, 0.10))
    row, z = 0, 0.025
    left = logs
    width = logs
    while left > 0:
        count = min(left, max(1, width - row))
        for i in range(count):
            tube(0.025, 0.3 + 0.05 * (n % 3), (-0.15, (i - (count - 1) / 2) * 0.052, z), bark, axis="x", parent=g)
        left -= count
        row += 1
        z += 0.045


def oil(n, rng, root):
    drum = paint(f"drum{n}", [(0.08, 0.20, 0.35), (0.55, 0.10, 0.05), (0.10, 0.30, 0.12)][n - 1], metal=0.3)
    spots = [(0, 0), (0.07, 0.03), (-0.03, 0.07), (0.05, -0.06), (-0.07, -0.02)][:2 + n]
    for k, (x, y) in enumerate(spots):
        if k == len(spots) - 1 and n == 3:
            tube(0.03, 0.09, (x - 0.045, y, 0.03), drum, axis="x", parent=root, verts=14)
        else:
            cyl(0.03, 0.09, (x, y, 0.045), drum, parent=root, verts=14)


def oiltank(n, rng, root):
    r = 0.18 + 0.05 * (n % 3)
    h = 0.3 if n <= 3 else 0.16
    tankm = paint(f"oiltank{n % 2}", [(0.72, 0.72, 0.70), (0.62, 0.64, 0.60)][n % 2], metal=0.4, rough=0.4)
    cyl(r, h, (0, 0, h / 2), tankm, parent=root, verts=32)
    cyl(r * 1.01, 0.012, (0, 0, h), "steel_dark", parent=root, verts=32)
    for i in range(6):
        a = i * math.pi / 3
        box((0.008, 0.008, h), (r * math.cos(a), r * math.sin(a), h / 2), "steel_dark", parent=root, bevel=0)
    box((0.02, 0.02, h + 0.04), (r * 0.7, -r * 0.7, (h + 0.04) / 2), "steel", parent=root, bevel=0)


def gastank(n, rng, root):
    r = 0.2 + 0.04 * n
    for i in range(6):
        a = i * math.pi / 3
        tube(0.012, r * 1.1, (r * 0.7 * math.cos(a), r * 0.7 * math.sin(a), 0), "steel", axis="z", parent=root)
    ball(r, (0, 0, r * 1.15), paint("gasball", (0.85, 0.85, 0.82), rough=0.35, metal=0.2), parent=root, subdiv=3)
    box((r * 2.05, 0.02, 0.02), (0, 0, r * 1.15), "steel_dark", parent=root, bevel=0)


def generator(n, rng, root):
    body = paint(f"gen{n % 3}", [(0.20, 0.30, 0.14), (0.60, 0.45, 0.08), (0.35, 0.38, 0.42)][n % 3], metal=0.3)
    if n % 2:
        box((0.24, 0.14, 0.12), (0, 0, 0.07), body, parent=root, bevel=0.01)
        for i in range(5):
            box((0.004, 0.1, 0.06), (0.122, -0.04 + i * 0.02, 0.08), "steel_dark", parent=root, bevel=0)
        cyl(0.012, 0.07, (-0.06, 0.03, 0.16), "charcoal", parent=root)
        for s in (-1, 1):
            wheel(0.025, 0.015, (s * 0.08, -0.075, 0.025), parent=root)
    else:
        box((0.16, 0.16, 0.2), (0, 0, 0.1), body, parent=root, bevel=0.008)
        for i in range(4):
            tube(0.012, 0.16, (-0.09, -0.06 + i * 0.04, 0.12), "steel_dark", axis="x", parent=root)
        for x in (-0.05, 0.05):
            cyl(0.01, 0.06, (x, 0, 0.23), paint("insulator", (0.7, 0.75, 0.8), rough=0.2), parent=root, verts=8)


def tower(n, rng, root):
    steel = paint("towersteel", (0.45, 0.20, 0.08), rough=0.6)
    if n in (1, 2):  # water tower
        for sx in (-1, 1):
            for sy in (-1, 1):
                box((0.015, 0.015, 0.4), (sx * 0.07, sy * 0.07, 0.2), steel, parent=root, bevel=0)
        cyl(0.12, 0.14, (0, 0, 0.47), paint("watertank", (0.55, 0.58, 0.60), metal=0.4), parent=root)
        cyl(0.125, 0.06, (0, 0, 0.57), paint("watertank", (0.55, 0.58, 0.60), metal=0.4), parent=root, r2=0.02)
    elif n in (3, 4):  # watchtower
        for sx in (-1, 1):
            for sy in (-1, 1):
                box((0.015, 0.015, 0.35), (sx * 0.06, sy * 0.06, 0.175), "wood", parent=root, bevel=0)
        box((0.18, 0.18, 0.08), (0, 0, 0.39), "wood", parent=root, bevel=0.005)
        prism([(-0.11, 0), (0.11, 0), (0, 0.08)], 0.22, (0, 0, 0.43), "roof", plane="xz", parent=root)
    elif n == 5:  # radio mast, tall
        for i in range(8):
            box((0.08 - 0.008 * i, 0.08 - 0.008 * i, 0.13), (0, 0, 0.065 + i * 0.13),
                paint("mast", (0.75, 0.12, 0.06) if i % 2 else (0.85, 0.85, 0.85)), parent=root, bevel=0)
        ball(0.02, (0, 0, 1.07), paint("beacon", (1, 0.1, 0.05), emit=3), parent=root)
    elif n in (6, 7):  # chimney stack
        cyl(0.08, 0.7, (0, 0, 0.35), "brick", parent=root, r2=0.055)
        for z in (0.3, 0.55):
            cyl(0.075, 0.03, (0, 0, z), "white", parent=root)
    elif n in (8, 9):  # lighthouse
        cyl(0.09, 0.5, (0, 0, 0.25), "white", parent=root, r2=0.07)
        cyl(0.092, 0.08, (0, 0, 0.15), "red_light", parent=root)
        cyl(0.06, 0.06, (0, 0, 0.53), paint("lamp", (1.0, 0.9, 0.5), emit=2), parent=root)
        cyl(0.07, 0.04, (0, 0, 0.58), "steel_dark", parent=root, r2=0.01)
    else:  # windmill (its sails are the animated overlay)
        cyl(0.1, 0.42, (0, 0, 0.21), paint("millwall", (0.78, 0.74, 0.64)), parent=root, r2=0.07)
        cyl(0.08, 0.1, (0, 0, 0.46), "roof", parent=root, r2=0.01)


def windmill_sails(frame, count, root):
    hub = group("hub", at=(0.12, -0.12, 0.4), rot=(0, 0, -45), parent=root)
    sails = group("sails", rot=(frame * 90.0 / count, 0, 0), parent=hub)
    for k in range(4):
        arm = group("arm", rot=(k * 90, 0, 0), parent=sails)
        box((0.008, 0.02, 0.26), (0, 0, 0.14), "wood", parent=arm, bevel=0)
        box((0.004, 0.06, 0.2), (0, 0.035, 0.16), paint("sailcloth", (0.85, 0.82, 0.72)), parent=arm, bevel=0)


def billboard(n, rng, root):
    tall = n <= 2
    h = 0.5 if tall else 0.22
    for s in (-1, 1):
        box((0.015, 0.015, h), (0, s * 0.12, h / 2), "steel", parent=root, bevel=0)
    colours = [(0.75, 0.20, 0.05), (0.10, 0.35, 0.65), (0.85, 0.65, 0.10), (0.20, 0.55, 0.25)]
    box((0.02, 0.36, 0.2), (0, 0, h + 0.08), paint(f"board{n}", colours[n - 1], emit=0.2), parent=root, bevel=0.004)
    box((0.025, 0.16, 0.06), (0.002, -0.06, h + 0.1), "white", parent=root, bevel=0)
    box((0.025, 0.38, 0.02), (0, 0, h - 0.03), "steel_dark", parent=root, bevel=0)


def street(n, rng, root):
    if n == 1 or n == 2:  # street lamp
        tube(0.01, 0.4, (0, 0, 0), "steel_dark", axis="z", parent=root)
        box((0.1, 0.015, 0.015), (0.04, 0, 0.4), "steel_dark", parent=root, bevel=0)
        box((0.05, 0.03, 0.015), (0.09, 0, 0.392), paint("lamp", (1.0, 0.9, 0.5), emit=2), parent=root, bevel=0)
    elif n == 3:  # bench
        box((0.16, 0.05, 0.012), (0, 0, 0.05), "wood", parent=root, bevel=0.002)
        box((0.16, 0.012, 0.05), (0, 0.025, 0.08), "wood", parent=root, bevel=0.002)
        for s in (-1, 1):
            box((0.01, 0.05, 0.05), (s * 0.07, 0, 0.025), "steel_dark", parent=root, bevel=0)
    elif n == 4:  # bus stop
        box((0.24, 0.01, 0.18), (0, 0.06, 0.09), paint("stopglass", (0.5, 0.7, 0.8), rough=0.1), parent=root, bevel=0)
        box((0.26, 0.1, 0.012), (0, 0.02, 0.19), "steel", parent=root, bevel=0.002)
        box((0.2, 0.03, 0.01), (0, 0.03, 0.05), "wood", parent=root, bevel=0)
    elif n == 5:  # hydrant
        cyl(0.02, 0.07, (0, 0, 0.035), "red_light", parent=root)
        ball(0.02, (0, 0, 0.07), "red_light", parent=root)
    elif n == 6:  # traffic light
        tube(0.01, 0.32, (0, 0, 0), "steel_dark", axis="z", parent=root)
        box((0.03, 0.03, 0.09), (0, 0, 0.34), "charcoal", parent=root, bevel=0.004)
        for i, c in enumerate(("red_light", "yellow", "green_light")):
            ball(0.009, (0.016, -0.0, 0.37 - i * 0.028), paint(f"tl{i}", (1, 0.2, 0.1) if i == 0 else
                                                              ((1, 0.7, 0.1) if i == 1 else (0.2, 1, 0.3)), emit=1.5),
                 parent=root)
    elif n == 7:  # road sign
        tube(0.008, 0.2, (0, 0, 0), "steel", axis="z", parent=root)
        cyl(0.04, 0.008, (0.01, 0, 0.22), "white", rot=(0, 90, 0), parent=root)
        cyl(0.032, 0.01, (0.012, 0, 0.22), "red_light", rot=(0, 90, 0), parent=root)
    elif n == 8:  # trash bins
        for k, c in enumerate(((0.2, 0.4, 0.2), (0.2, 0.3, 0.5))):
            box((0.05, 0.05, 0.07), (0, -0.03 + 0.06 * k, 0.035), paint(f"bin{k}", c), parent=root, bevel=0.005)
    elif n == 9:  # phone booth
        box((0.07, 0.07, 0.2), (0, 0, 0.1), paint("booth", (0.7, 0.08, 0.05)), parent=root, bevel=0.006)
        box((0.072, 0.05, 0.14), (0, 0, 0.1), "glass", parent=root, bevel=0)
    else:  # bollards
        for k in range(4):
            cyl(0.012, 0.05, (-0.09 + k * 0.06, 0, 0.025), "yellow", parent=root)


def sport(n, rng, root):
    white = "white"
    if n == 1:  # football goal on a patch of pitch
        box((0.6, 0.4, 0.005), (0, 0, 0.0025), paint("pitch", (0.12, 0.35, 0.08)), parent=root, bevel=0)
        for s in (-1, 1):
            box((0.01, 0.01, 0.1), (0.25, s * 0.09, 0.05), white, parent=root, bevel=0)
        box((0.01, 0.19, 0.01), (0.25, 0, 0.1), white, parent=root, bevel=0)
        box((0.01, 0.4, 0.004), (0, 0, 0.006), white, parent=root, bevel=0)
    else:  # basketball hoop on a court
        box((0.5, 0.36, 0.005), (0, 0, 0.0025), paint("court", (0.55, 0.30, 0.15)), parent=root, bevel=0)
        tube(0.01, 0.3, (0.22, 0, 0), "steel_dark", axis="z", parent=root)
        box((0.01, 0.1, 0.07), (0.21, 0, 0.3), white, parent=root, bevel=0)
        from shapes import torus
        torus(0.025, 0.004, (0.18, 0, 0.28), "orange", parent=root)


def box_fam(n, rng, root):
    kind = n % 5
    if kind == 0:  # shipping container
        c = [(0.55, 0.12, 0.05), (0.10, 0.30, 0.55), (0.15, 0.40, 0.20), (0.60, 0.45, 0.08)][n % 4]
        along = n % 2
        g = group("cont", rot=(0, 0, 90 * along), parent=root)
        box((0.5, 0.2, 0.2), (0, 0, 0.1), paint(f"cont{n % 4}", c, metal=0.3), parent=g, bevel=0.006)
        for i in range(10):
            box((0.005, 0.205, 0.18), (-0.22 + i * 0.05, 0, 0.1), paint(f"cont{n % 4}", c, metal=0.3), parent=g, bevel=0)
    elif kind == 1:  # wooden crates stacked
        crate = paint("crate", (0.50, 0.36, 0.18))
        for k in range(1 + n % 3):
            box((0.1, 0.1, 0.1), (0.06 * (k % 2), 0.06 * (k // 2), 0.05 + 0.1 * (k == 2)), crate, parent=root,
                bevel=0.008, rot=(0, 0, rng.uniform(-15, 15)))
    elif kind == 2:  # pallet with sacks
        box((0.16, 0.12, 0.02), (0, 0, 0.01), "wood", parent=root, bevel=0.003)
        for k in range(3 + n % 2):
            ball(0.045, (-0.04 + 0.04 * (k % 3), -0.02 + 0.04 * (k // 3), 0.05), "canvas", scale=(1.2, 0.8, 0.6),
                 parent=root)
    elif kind == 3:  # ammunition boxes
        for k in range(2 + n % 3):
            box((0.09, 0.05, 0.04), (0, -0.05 + 0.055 * k, 0.02), "olive", parent=root, bevel=0.004)
    else:  # cardboard boxes
        for k in range(2 + n % 2):
            box((0.07, 0.07, 0.06), (0.04 * k, 0.03 * (k % 2), 0.03 + 0.06 * (k == 2)),
                paint("cardboard", (0.60, 0.45, 0.26)), parent=root, bevel=0.004, rot=(0, 0, 20 * k))


def garbage(n, rng, root):
    kind = n % 4
    if kind == 0:  # tyre stack
        from shapes import torus
        for k in range(2 + n % 3):
            torus(0.05, 0.02, (0, 0, 0.02 + 0.035 * k), "tyre", parent=root)
    elif kind == 1:  # scrap heap
        for k in range(6):
            box((rng.uniform(0.04, 0.1), rng.uniform(0.03, 0.08), 0.02), (rng.uniform(-0.08, 0.08),
                rng.uniform(-0.08, 0.08), 0.02 + 0.015 * k), paint(f"scrap{k % 3}", [(0.35, 0.18, 0.08),
                (0.30, 0.32, 0.34), (0.20, 0.22, 0.12)][k % 3], metal=0.4), rot=(rng.uniform(-20, 20),
                rng.uniform(-20, 20), rng.uniform(0, 180)), parent=root, bevel=0.003)
    elif kind == 2:  # trash bags
        for k in range(3 + n % 3):
            ball(0.04, (rng.uniform(-0.06, 0.06), rng.uniform(-0.06, 0.06), 0.035), paint("bag", (0.04, 0.04, 0.05),
                 rough=0.3), scale=(1, 1, 0.8), parent=root)
    else:  # rubble
        for k in range(7):
            box((0.05, 0.04, 0.03), (rng.uniform(-0.1, 0.1), rng.uniform(-0.1, 0.1), 0.015), "concrete",
                rot=(rng.uniform(-30, 30), rng.uniform(-30, 30), rng.uniform(0, 180)), parent=root, bevel=0.006)
        box((0.1, 0.012, 0.012), (0, 0, 0.03), "rust", rot=(0, 20, 30), parent=root, bevel=0)


def bones(n, rng, root):
    bone = paint("bone", (0.85, 0.82, 0.72))
    if n % 2:
        ball(0.04, (0, 0, 0.03), bone, scale=(1.3, 1, 0.8), parent=root)
        for s in (-1, 1):
            cyl(0.008, 0.06, (0.04, s * 0.03, 0.06), bone, rot=(0, -40, s * 30), parent=root, r2=0.002)
    for k in range(4 + n):
        box((0.07, 0.012, 0.012), (rng.uniform(-0.1, 0.1), rng.uniform(-0.1, 0.1), 0.006), bone,
            rot=(0, 0, rng.uniform(0, 180)), parent=root, bevel=0.005)


def render():
    atlas = Atlas("scenery_props")
    render_family(atlas, "fence_iron", 10, fence_iron, frame=(208, 144), origin=(0.5, 0.42), grow=1.3)
    render_family(atlas, "fence_stone", 11, fence_stone, frame=(208, 144), origin=(0.5, 0.42), grow=1.3)
    render_family(atlas, "fence_hf", 12, fence_hf, frame=(208, 176), origin=(0.5, 0.38), grow=1.3)
    render_family(atlas, "wire", 9, wire, frame=(176, 128), origin=(0.5, 0.42), grow=1.3)
    render_family(atlas, "rail", 9, rail, frame=(224, 144), origin=(0.5, 0.5), grow=1.0)
    render_family(atlas, "pilar", 12, pilar, frame=(160, 160), origin=(0.5, 0.2), grow=1.3)
    render_family(atlas, "bridge_dop", 4, bridge_dop, frame=(192, 192), origin=(0.5, 0.3), size=0.15, grow=1.3)
    render_family(atlas, "tube", 12, tube_fam, frame=(192, 144), origin=(0.5, 0.42), grow=1.3)
    render_family(atlas, "wood", 8, wood, frame=(144, 128), origin=(0.5, 0.4), grow=1.3)
    render_family(atlas, "oil", 3, oil, frame=(112, 112), origin=(0.5, 0.35), grow=1.3)
    render_family(atlas, "generator", 5, generator, frame=(128, 128), origin=(0.5, 0.35), grow=1.3)
    render_family(atlas, "billboard", 4, billboard, frame=(144, 192), origin=(0.5, 0.2), grow=1.3)
    render_family(atlas, "street", 10, street, frame=(112, 128), origin=(0.5, 0.25), size=0.15, turn=25, grow=1.3)
    render_family(atlas, "sport", 2, sport, frame=(208, 160), origin=(0.5, 0.45), grow=1.3)
    render_family(atlas, "box", 19, box_fam, frame=(176, 144), origin=(0.5, 0.4), size=0.15, turn=20, grow=1.3)
    render_family(atlas, "garbage", 16, garbage, frame=(112, 96), origin=(0.5, 0.38), size=0.15, turn=60, grow=1.3)
    render_family(atlas, "bones", 4, bones, frame=(112, 96), origin=(0.5, 0.4), grow=1.3)
    atlas.save()
    tall = Atlas("scenery_tall")
    render_family(tall, "lep", 6, lep, frame=(224, 320), origin=(0.5, 0.12), size=0.12, grow=1.3)
    render_family(tall, "oiltank", 4, oiltank, frame=(192, 192), origin=(0.5, 0.3), grow=1.3)
    render_family(tall, "gastank", 2, gastank, frame=(224, 256), origin=(0.5, 0.25), grow=1.3)
    render_family(tall, "tower", 10, tower, frame=(224, 320), origin=(0.5, 0.12), size=0.12, grow=1.3)
    from _lib import family_frame, placed_root, restage
    from blend import clear_model, render_still
    restage(family_frame((144, 320), 1.3), (0.5, 0.12), shadow=False)
    for f in range(1, 9):
        clear_model()
        windmill_sails(f, 8, placed_root("tower", 10, size=0.12, grow=1.3))
        render_still(tall, f"scenery/tower10_anim_{f:02d}")
    tall.save()
