"""Rocks, icy rocks, volcanoes, mountains, lakes, fields, forests, craters, small roads, ice
objects and things on the water."""

from _lib import Atlas, ball, box, crown, cyl, math, paint, prism, render_family, tube
from shapes import group, torus


def rock(root, rng, size, m, count=3):
    for k in range(count):
        a = rng.uniform(0, 2 * math.pi)
        d = size * 0.5 * k / max(count - 1, 1)
        r = size * rng.uniform(0.45, 0.75) * (1 - 0.2 * k)
        ball(r, (d * math.cos(a), d * math.sin(a), r * 0.45), m, scale=(1, rng.uniform(0.7, 1.0), rng.uniform(0.7, 1.1)),
             rot=(0, 0, rng.uniform(0, 180)), parent=root, subdiv=1, smooth=False)


def stone(n, rng, root):
    tall = n <= 7
    size = (0.2 + 0.03 * n) if tall else (0.07 + 0.015 * (n - 7))
    rock(root, rng, size, paint(f"rock{n % 3}", [(0.42, 0.40, 0.37), (0.36, 0.34, 0.32), (0.48, 0.44, 0.38)][n % 3]),
         count=2 + n % 3)


def ice_stone(n, rng, root):
    tall = n <= 5
    size = (0.2 + 0.03 * n) if tall else (0.08 + 0.02 * (n - 5))
    rock(root, rng, size, paint("icerock", (0.55, 0.72, 0.85), rough=0.25), count=2 + n % 3)
    ball(size * 0.5, (0, 0, size * 0.75), "white", scale=(1, 1, 0.35), parent=root, subdiv=1, smooth=False)


def volcano(n, rng, root):
    r = 0.35 + 0.08 * n
    h = 0.3 + 0.06 * n
    cyl(r, h, (0, 0, h / 2), paint("basalt", (0.16, 0.14, 0.14)), parent=root, r2=r * 0.3, verts=9, bevel=0.01)
    cyl(r * 0.28, 0.02, (0, 0, h + 0.005), paint("magma", (1.0, 0.4, 0.08), emit=4), parent=root, verts=9)
    for k in range(2 + n % 2):
        a = rng.uniform(0, 2 * math.pi)
        box((0.03, r * 0.7, 0.01), (r * 0.45 * math.cos(a), r * 0.45 * math.sin(a), h * 0.55),
            paint("magma", (1.0, 0.4, 0.08), emit=4), rot=(40, 0, math.degrees(a) + 90), parent=root, bevel=0)


def mount(n, rng, root):
    peaks = 1 + n % 3
    for k in range(peaks):
        a = 2 * math.pi * k / peaks + rng.random()
        d = 0.0 if k == 0 else 0.25
        r = 0.35 - 0.08 * k + 0.03 * n
        h = 0.5 - 0.1 * k + 0.05 * n
        at = (d * math.cos(a), d * math.sin(a))
        cyl(r, h, (at[0], at[1], h / 2), paint("mountrock", (0.38, 0.34, 0.30)), parent=root, r2=0.02, verts=7, bevel=0.01)
        if n % 2 == 0 or k == 0:
            cyl(r * 0.35, h * 0.32, (at[0], at[1], h * 0.84), "white", parent=root, r2=0.01, verts=7, bevel=0)


def lake(n, rng, root):
    r = 0.3 + 0.08 * n
    cyl(r * 1.08, 0.01, (0, 0, 0.005), paint("shore", (0.55, 0.48, 0.30)), parent=root, verts=24, bevel=0)
    cyl(r, 0.014, (0, 0, 0.008), paint("lakewater", (0.06, 0.22, 0.36), rough=0.1), parent=root, verts=24, bevel=0)
    for k in range(n + 2):
        a = rng.uniform(0, 2 * math.pi)
        box((0.005, 0.005, 0.05), (r * 0.95 * math.cos(a), r * 0.95 * math.sin(a), 0.025), paint("reed", (0.3, 0.4, 0.1)),
            parent=root, bevel=0)


def field(n, rng, root):
    crop = paint(f"crop{n % 3}", [(0.55, 0.45, 0.10), (0.20, 0.40, 0.08), (0.35, 0.22, 0.10)][n % 3])
    rows = 5 + n
    for i in range(rows):
        box((0.7, 0.035, 0.025 if n % 3 != 2 else 0.012), (0, -0.35 + i * 0.7 / rows, 0.012), crop, parent=root,
            bevel=0.006)
    if n % 2:
        ball(0.05, (0.3, 0.3, 0.04), paint("hay", (0.70, 0.56, 0.22)), parent=root)


def forestmap(n, rng, root):
    for k in range(12 + 4 * n):
        a = rng.uniform(0, 2 * math.pi)
        d = 0.45 * math.sqrt(rng.random())
        x, y = d * math.cos(a), d * math.sin(a)
        if (k + n) % 3 == 0:
            cyl(0.05, 0.14, (x, y, 0.07), paint("fir1", (0.06, 0.23, 0.08)), parent=root, r2=0.005, verts=6, bevel=0)
        else:
            ball(0.05, (x, y, 0.06), paint(f"fleaf{k % 3}", [(0.09, 0.25, 0.035), (0.12, 0.30, 0.04),
                 (0.07, 0.21, 0.04)][k % 3]), parent=root, subdiv=1, smooth=False)


def voronka(n, rng, root):
    r = 0.08 + 0.018 * n
    cyl(r * 1.25, 0.004, (0, 0, 0.002), paint("scorch", (0.10, 0.08, 0.06)), parent=root, verts=16, bevel=0)
    torus(r, r * 0.22, (0, 0, 0.0), paint("crater_rim", (0.30, 0.22, 0.14)), parent=root, seg=16, ring=6)
    cyl(r * 0.85, 0.006, (0, 0, 0.003), paint("crater_pit", (0.05, 0.04, 0.03)), parent=root, verts=16, bevel=0)
    for k in range(3 + n % 4):
        a = rng.uniform(0, 2 * math.pi)
        box((0.02, 0.015, 0.012), ((r * 1.4) * math.cos(a), (r * 1.4) * math.sin(a), 0.006), "concrete",
            rot=(0, 0, rng.uniform(0, 180)), parent=root, bevel=0.003)


def small_road(n, rng, root):
    """Footpaths and field tracks: straight, bent and forked pieces of packed earth."""
    dirt = paint("track", (0.45, 0.34, 0.22))
    kind = (n - 1) % 6
    along_y = (n - 1) // 6 % 2 == 1
    g = group("path", rot=(0, 0, 90 if along_y else 0), parent=root)
    L = 0.4 + 0.1 * ((n - 1) // 12)
    if kind in (0, 1):
        box((L, 0.09, 0.004), (0, 0, 0.002), dirt, parent=g, bevel=0)
    elif kind == 2:
        box((L / 2 + 0.045, 0.09, 0.004), (-L / 4, 0, 0.002), dirt, parent=g, bevel=0)
        box((0.09, L / 2, 0.004), (0, L / 4, 0.002), dirt, parent=g, bevel=0)
    elif kind == 3:
        box((L, 0.09, 0.004), (0, 0, 0.002), dirt, parent=g, bevel=0)
        box((0.09, L / 2, 0.004), (0, L / 4, 0.002), dirt, parent=g, bevel=0)
    elif kind == 4:
        for k in range(5):
            box((0.08, 0.06, 0.004), (-L / 2 + k * L / 4, 0.02 * math.sin(k * 1.7), 0.002), dirt,
                rot=(0, 0, 20 * math.sin(k)), parent=g, bevel=0)
    else:
        for s in (-1, 1):
            box((L, 0.025, 0.004), (0, s * 0.04, 0.002), dirt, parent=g, bevel=0)
    if kind == 1:
        for k in range(3):
            ball(0.015, (rng.uniform(-L / 2, L / 2), 0.07, 0.01), "concrete", parent=g, subdiv=1, smooth=False)


def ice_obj(n, rng, root):
    snow = paint("snowman", (0.88, 0.92, 0.97))
    if n == 1:  # snowman
        ball(0.06, (0, 0, 0.05), snow, parent=root)
        ball(0.042, (0, 0, 0.13), snow, parent=root)
        ball(0.03, (0, 0, 0.19), snow, parent=root)
        cyl(0.006, 0.03, (0.035, 0, 0.19), "orange", rot=(0, 90, 0), parent=root, r2=0.001)
    elif n == 2:  # ice blocks
        for k in range(3):
            box((0.08, 0.08, 0.08), (0.05 * k, 0.03 * (k % 2), 0.04 + 0.06 * (k == 2)), paint("iceblock",
                (0.60, 0.80, 0.92), rough=0.1, alpha=0.85), parent=root, bevel=0.008)
    elif n == 3:  # sled
        box((0.16, 0.07, 0.012), (0, 0, 0.04), "wood", parent=root, bevel=0.003)
        for s in (-1, 1):
            box((0.18, 0.008, 0.008), (0, s * 0.03, 0.01), "steel", parent=root, bevel=0)
    elif n == 4:  # snowdrift
        for k in range(4):
            ball(0.07, (0.05 * k - 0.08, 0.02 * k, 0.02), snow, scale=(1.4, 1, 0.4), parent=root)
    else:  # frozen signpost
        tube(0.01, 0.2, (0, 0, 0), "wood", axis="z", parent=root)
        box((0.012, 0.1, 0.04), (0, 0.03, 0.18), "wood", parent=root, bevel=0.003)
        box((0.014, 0.1, 0.01), (0, 0.03, 0.205), snow, parent=root, bevel=0.003)


def waterob(n, rng, root):
    kind = (n - 1) % 10
    water = paint("waterob_water", (0.06, 0.22, 0.36), rough=0.1)
    if kind == 0:  # rowing boat
        prism([(-0.12, 0.03), (0.12, 0.03), (0.09, 0.0), (-0.09, 0.0)], 0.07, (0, 0, 0), "wood", plane="xz", parent=root)
    elif kind == 1:  # buoy
        cyl(0.03, 0.05, (0, 0, 0.02), "red_light", parent=root)
        cyl(0.008, 0.06, (0, 0, 0.07), "white", parent=root)
    elif kind == 2:  # pier
        box((0.4, 0.1, 0.015), (0, 0, 0.05), "wood", parent=root, bevel=0.003)
        for x in (-0.18, 0, 0.18):
            for s in (-1, 1):
                cyl(0.01, 0.06, (x, s * 0.045, 0.025), "wood", parent=root)
    elif kind == 3:  # reeds
        for k in range(9):
            box((0.004, 0.004, rng.uniform(0.05, 0.1)), (rng.uniform(-0.08, 0.08), rng.uniform(-0.08, 0.08), 0.035),
                paint("reed", (0.3, 0.4, 0.1)), parent=root, bevel=0)
    elif kind == 4:  # lily pads
        for k in range(5):
            cyl(0.025, 0.004, (rng.uniform(-0.1, 0.1), rng.uniform(-0.1, 0.1), 0.002), paint("lily", (0.12, 0.35, 0.08)),
                parent=root, verts=10, bevel=0)
        ball(0.01, (0, 0, 0.01), paint("lilyflower", (0.95, 0.7, 0.8)), parent=root)
    elif kind == 5:  # rocks in the water
        rock(root, rng, 0.08, paint("wetrock", (0.30, 0.30, 0.30), rough=0.3), count=3)
    elif kind == 6:  # fishing boat with a cabin
        prism([(-0.2, 0.05), (0.22, 0.05), (0.15, 0.0), (-0.17, 0.0)], 0.12, (0, 0, 0), "white", plane="xz", parent=root)
        box((0.08, 0.08, 0.07), (-0.04, 0, 0.085), paint("cabin", (0.2, 0.3, 0.5)), parent=root, bevel=0.005)
    elif kind == 7:  # floating barrels
        for k in range(3):
            tube(0.025, 0.07, (0.05 * k - 0.07, 0.03 * k, 0.012), paint("drum1", (0.55, 0.10, 0.05)), axis="y",
                 parent=root)
    elif kind == 8:  # sunken wreck
        prism([(-0.2, 0.04), (0.2, 0.04), (0.15, 0.0), (-0.15, 0.0)], 0.1, (0, 0, 0), "rust", plane="xz", parent=root,
              rot=(12, 0, 20))
        tube(0.01, 0.12, (0.05, 0, 0.03), "rust_dark", axis="z", parent=root)
    else:  # little island with a palm
        cyl(0.12, 0.03, (0, 0, 0.015), "sand", parent=root, r2=0.09, verts=12)
        tube(0.01, 0.15, (0, 0, 0.03), "wood", axis="z", parent=root)
        for k in range(5):
            box((0.12, 0.025, 0.004), (0.05 * math.cos(k * 1.26), 0.05 * math.sin(k * 1.26), 0.17),
                paint("palmleaf", (0.12, 0.36, 0.06)), rot=(0, 25, math.degrees(k * 1.26)), parent=root, bevel=0)
    if n > 20:
        # The last ten float on a patch of their own water.
        cyl(0.2, 0.004, (0, 0, 0.0), water, parent=root, verts=20, bevel=0)


def render():
    atlas = Atlas("scenery_nature")
    render_family(atlas, "stone", 13, stone, frame=(176, 176), origin=(0.5, 0.3), grow=1.3)
    render_family(atlas, "ice_stone", 9, ice_stone, frame=(176, 176), origin=(0.5, 0.3), grow=1.3)
    render_family(atlas, "volcano", 4, volcano, frame=(256, 240), origin=(0.5, 0.3), grow=1.0)
    render_family(atlas, "mount", 6, mount, frame=(256, 256), origin=(0.5, 0.3), grow=1.0)
    render_family(atlas, "lake", 5, lake, frame=(256, 160), origin=(0.5, 0.5), grow=1.0)
    render_family(atlas, "field", 6, field, frame=(240, 160), origin=(0.5, 0.5), grow=1.0)
    render_family(atlas, "forestmap", 4, forestmap, frame=(256, 176), origin=(0.5, 0.45), grow=1.0)
    render_family(atlas, "voronka", 17, voronka, frame=(144, 96), origin=(0.5, 0.5), grow=1.0)
    render_family(atlas, "small_road", 24, small_road, frame=(192, 128), origin=(0.5, 0.5), grow=1.0)
    render_family(atlas, "ice_obj", 5, ice_obj, frame=(112, 112), origin=(0.5, 0.3), grow=1.3)
    render_family(atlas, "waterob", 30, waterob, frame=(176, 128), origin=(0.5, 0.45), size=0.15, turn=40, grow=1.3)
    atlas.save()
