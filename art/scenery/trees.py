"""Trees: broadleaf and conifers, broken and burnt ones, palms, groups, bushes and snowy firs."""

from _lib import Atlas, ball, box, crown, cyl, math, paint, render_family, tube

LEAVES = [(0.09, 0.25, 0.035), (0.12, 0.30, 0.04), (0.07, 0.21, 0.04), (0.17, 0.30, 0.035), (0.13, 0.25, 0.06)]
BARK = (0.22, 0.13, 0.07)
# Broadleaf trees in autumn colours: the autumn forest's, a warm accent anywhere else.
AUTUMN = {9: (0.58, 0.20, 0.02), 14: (0.46, 0.07, 0.03), 19: (0.62, 0.44, 0.04), 24: (0.42, 0.15, 0.03),
          29: (0.56, 0.31, 0.03)}


def trunk(root, h, r, lean=0.0, m="wood"):
    tube(r, h, (0, 0, 0), m, axis="z", parent=root, r2=r * 0.7)


def broadleaf(n, rng, root, scale=1.0):
    h = (0.22 + 0.2 * rng.random()) * scale
    trunk(root, h + 0.1 * scale, 0.025 * scale)
    leaves = paint(f"autumn{n}", AUTUMN[n]) if n in AUTUMN else paint(f"leaf{n % 5}", LEAVES[n % 5])
    r = (0.16 + 0.08 * rng.random()) * scale
    crown((0, 0, h + r * 0.8), r, rng, leaves, root, lumps=3 + n % 3)


def conifer(n, rng, root, scale=1.0, snow=False):
    h = (0.5 + 0.3 * rng.random()) * scale
    trunk(root, 0.1 * scale, 0.02 * scale)
    leaves = paint(f"fir{n % 3}", (0.06, 0.20 + 0.03 * (n % 3), 0.08))
    tiers = 3 + n % 2
    for t in range(tiers):
        z = 0.08 * scale + t * h / (tiers + 0.5)
        r = (0.17 - 0.035 * t) * scale
        cyl(r, h / tiers * 1.1, (0, 0, z + h / tiers * 0.55), leaves, parent=root, verts=7, r2=0.01, bevel=0)
        if snow:
            cyl(r * 0.75, h / tiers * 0.5, (0, 0, z + h / tiers * 0.85), "white", parent=root, verts=7, r2=0.01,
                bevel=0)


def tree(n, rng, root):
    # Every fifth tree a conifer; the tall ones (2, 4, 15, 18, 21) are the largest.
    tall = n in (2, 4, 15, 18, 21)
    scale = 1.35 if tall else 0.8 + 0.35 * rng.random()
    if n % 5 == 3:
        conifer(n, rng, root, scale)
    elif n % 7 == 6:
        # A birch: pale trunk, light crown.
        tube(0.02 * scale, 0.45 * scale, (0, 0, 0), paint("birch", (0.75, 0.74, 0.70)), axis="z", parent=root)
        crown((0, 0, 0.5 * scale), 0.13 * scale, rng, paint("birchleaf", (0.25, 0.45, 0.10)), root, 3, 1.3)
    else:
        broadleaf(n, rng, root, scale)


def tree_broken(n, rng, root):
    burnt = n % 3 == 0
    bark = paint("burnt" if burnt else "deadwood", (0.05, 0.045, 0.04) if burnt else (0.30, 0.22, 0.14))
    tall = n in (1, 4, 10, 11)
    h = (0.45 if tall else 0.2 + 0.15 * rng.random())
    tube(0.03, h, (0, 0, 0), bark, axis="z", parent=root, r2=0.018)
    for k in range(1 + n % 3):
        a = rng.uniform(0, 360)
        z = h * rng.uniform(0.5, 0.9)
        box((0.018, 0.018, 0.14), (0, 0, z), bark, rot=(rng.uniform(30, 60), 0, a), parent=root, bevel=0.004)
    if n % 4 == 1:
        # Fallen: a log beside the stump.
        tube(0.03, 0.35, (0.05, 0.02, 0.03), bark, axis="x", parent=root)
    if not burnt and n % 2 == 0:
        crown((0.02, 0, h), 0.07, rng, paint("dryleaf", (0.35, 0.30, 0.10)), root, 2)


def tree_palm(n, rng, root):
    h = 0.45 + 0.25 * rng.random() + (0.25 if n == 2 else 0)
    bend = rng.uniform(-0.1, 0.1)
    segs = 6
    for s in range(segs):
        z = s * h / segs
        cyl(0.026 - s * 0.002, h / segs * 1.02, (bend * (s / segs) ** 2, 0, z + h / segs / 2),
            paint("palmbark", (0.35, 0.25, 0.12)), parent=root, verts=8, bevel=0)
    leaf = paint("palmleaf", (0.12, 0.36, 0.06))
    for k in range(6 + n % 3):
        a = 360 * k / (6 + n % 3) + rng.uniform(-10, 10)
        box((0.26, 0.05, 0.008), (bend + 0.11 * math.cos(math.radians(a)), 0.11 * math.sin(math.radians(a)), h - 0.02),
            leaf, rot=(0, 22, a), parent=root, bevel=0.004)
    if n % 2:
        for k in range(3):
            ball(0.018, (bend + 0.02 * math.cos(k * 2), 0.02 * math.sin(k * 2), h - 0.04), paint("coconut", (0.3, 0.2, 0.08)),
                 parent=root)


def tree_set(n, rng, root):
    count = 3 + n % 4
    for k in range(count):
        a = 2 * math.pi * k / count + rng.random()
        d = 0.14 + 0.12 * rng.random()
        x, y = d * math.cos(a), d * math.sin(a)
        h = 0.18 + 0.15 * rng.random()
        tube(0.02, h, (x, y, 0), "wood", axis="z", parent=root)
        if (k + n) % 3 == 0:
            cyl(0.11, 0.32, (x, y, h + 0.1), paint("fir1", (0.06, 0.23, 0.08)), parent=root, verts=7, r2=0.01, bevel=0)
        else:
            crown((x, y, h + 0.1), 0.1 + 0.04 * rng.random(), rng, paint(f"leaf{(k + n) % 5}", LEAVES[(k + n) % 5]),
                  root, 2)


def tree_small(n, rng, root):
    leaves = paint(f"bush{n % 4}", tone_leaf(n))
    for k in range(2 + n % 3):
        a = rng.uniform(0, 2 * math.pi)
        d = 0.04 * k
        ball(0.07 + 0.03 * rng.random(), (d * math.cos(a), d * math.sin(a), 0.06), leaves, scale=(1, 1, 0.75),
             parent=root, subdiv=1, smooth=False)
    if n % 5 == 0:
        for k in range(5):
            ball(0.012, (rng.uniform(-0.07, 0.07), rng.uniform(-0.07, 0.07), 0.11), paint("berry", (0.7, 0.08, 0.05)),
                 parent=root)


def tone_leaf(n):
    base = LEAVES[n % 5]
    return tuple(c * (0.85 + 0.05 * (n % 4)) for c in base)


def ice_tree(n, rng, root):
    # The first five are tall firs; the later ones each a size of their own (at one size two of
    # them came out alike).
    conifer(n, rng, root, 1.3 if n <= 5 else 0.72 + 0.07 * (n - 6), snow=True)
    if n == 9:
        garland(root, lit=None)


def light_spots():
    """Where the garland of "ice_tree9" hangs: a spiral on the fir's cone."""
    spots = []
    for k in range(9):
        z = 0.12 + 0.05 * k
        r = max(0.03, 0.16 * (1 - z / 0.66))
        a = 2.2 * k
        spots.append((r * math.cos(a), r * math.sin(a), z))
    return spots


def garland(root, lit):
    """The lights; `lit` None draws them all softly, else a chasing half of them, brightly."""
    for k, at in enumerate(light_spots()):
        if lit is None:
            ball(0.012, at, paint("bulb", (0.9, 0.2, 0.1), emit=1.0), parent=root)
        elif (k + lit) % 4 < 2:
            colour = [(1.0, 0.85, 0.3), (1.0, 0.25, 0.1), (0.4, 0.8, 1.0)][k % 3]
            ball(0.018, at, paint(f"glow{k % 3}", colour, emit=6.0), parent=root)


def render():
    atlas = Atlas("scenery_trees")
    render_family(atlas, "tree", 35, tree, frame=(224, 240), origin=(0.5, 0.18), grow=1.55)
    render_family(atlas, "tree_broken", 27, tree_broken, frame=(160, 176), origin=(0.5, 0.22), grow=1.55)
    render_family(atlas, "tree_palm", 14, tree_palm, frame=(192, 224), origin=(0.5, 0.18), grow=1.55)
    render_family(atlas, "tree_set", 10, tree_set, frame=(224, 224), origin=(0.5, 0.28), grow=1.55)
    render_family(atlas, "tree_small", 21, tree_small, frame=(112, 96), origin=(0.5, 0.3), grow=1.55)
    render_family(atlas, "ice_tree", 9, ice_tree, frame=(208, 256), origin=(0.5, 0.15), grow=1.55)
    from _lib import family_frame, placed_root, restage
    from blend import clear_model, render_still
    restage(family_frame((160, 256), 1.55), (0.5, 0.15), shadow=False)
    for f in range(1, 5):
        clear_model()
        garland(placed_root("ice_tree", 9, grow=1.55), lit=f)
        render_still(atlas, f"scenery/ice_tree9_anim_{f:02d}")
    atlas.save()
