"""Border sets (the sides of the map's slab) and the backdrops behind the map.

Every border sprite is drawn at the centre of its ground piece: the lower sides hang below the
piece's lower edges, the rim runs along its upper-left edge (mirrored for the upper right).
"""

import numpy as np

import world_tiles as wt

PPU = 100
W = 448
H = W // 2
DEPTH = 64  # pixels of slab side below the edge
PAD = 4

# Bands of each set from the top of the side down: (depth fraction where it ends, colour).
SETS = [
    {  # 01 meadow over soil
        "lip": (0.42, 0.64, 0.25),
        "bands": [(0.30, (0.42, 0.29, 0.18)), (0.68, (0.58, 0.43, 0.28)), (1.0, (0.47, 0.42, 0.38))],
        "stones": (0.62, 0.60, 0.56),
        "glow": None,
    },
    {  # 02 grey rock cliff
        "lip": (0.45, 0.66, 0.27),
        "bands": [(0.18, (0.40, 0.32, 0.24)), (0.55, (0.56, 0.55, 0.53)), (1.0, (0.44, 0.44, 0.45))],
        "stones": (0.70, 0.69, 0.66),
        "glow": None,
    },
    {  # 03 snow over frozen soil
        "lip": (0.93, 0.95, 0.99),
        "bands": [(0.22, (0.86, 0.90, 0.96)), (0.62, (0.45, 0.40, 0.38)), (1.0, (0.52, 0.54, 0.58))],
        "stones": (0.72, 0.76, 0.82),
        "glow": None,
    },
    {  # 04 basalt with molten seams
        "lip": (0.36, 0.32, 0.30),
        "bands": [(0.35, (0.22, 0.20, 0.20)), (0.75, (0.16, 0.15, 0.16)), (1.0, (0.12, 0.11, 0.12))],
        "stones": (0.30, 0.28, 0.28),
        "glow": (1.0, 0.42, 0.10),
    },
]


def periodic_1d(n, seed, lo, hi):
    """A periodic 1-D noise of n samples, unit deviation."""
    rng = np.random.default_rng(seed)
    style = np.zeros(n, complex)
    for k in range(lo, hi + 1):
        style[k] = rng.normal() + 1j * rng.normal()
        style[k] /= k ** 0.9
    f = np.real(np.fft.ifft(style)) * n
    return (f - f.mean()) / (f.std() + 1e-9)


def sample1(arr, t):
    n = len(arr)
    x = (t * n) % n
    i = np.floor(x).astype(int)
    f = x - i
    return arr[i % n] * (1 - f) + arr[(i + 1) % n] * f


def canvas():
    width = W + 2 * PAD
    height = H + DEPTH + 2 * PAD + 10
    yy, xx = np.mgrid[0:height, 0:width] + 0.5
    x = xx - PAD
    y = yy - PAD
    pivot = [(PAD + W / 2) / width, 1 - (PAD + H / 2) / height]
    return x, y, pivot, (height, width)


def side_face(look, seed, right):
    """One lower side of the slab: soil bands under a lip of ground."""
    x, y, pivot, shape = canvas()
    if right:
        t = (x - W / 2) / (W / 2)
        top = H - t * H / 2
    else:
        t = x / (W / 2)
        top = H / 2 + t * H / 2
    s = y - top
    n1 = sample1(periodic_1d(256, seed + 1, 2, 24), t)
    n2 = sample1(periodic_1d(256, seed + 2, 12, 40), t)
    bottom = DEPTH * (0.92 + 0.04 * n1 + 0.012 * n2)
    bleed = 1.5 / (W / 2)  # neighbouring sides overlap a little so no gap opens between them
    inside = (t >= -bleed) & (t <= 1 + bleed)
    depth = s / DEPTH
    img = np.zeros(shape + (4,))
    colour = np.zeros(shape + (3,))
    prev = 0.0
    for k, (end, col) in enumerate(look["bands"]):
        wobble = 0.04 * sample1(periodic_1d(256, seed + 10 + k, 3, 30), t)
        sel = depth >= prev + (wobble if k else 0)
        colour[sel] = col
        prev = end
    grain = sample1(periodic_1d(512, seed + 30, 40, 200), t + depth * 0.37)
    colour *= (1 + 0.06 * grain)[..., None]
    # Lit from the upper left: the lower-left side is in light, the lower-right one in shade.
    light = 0.80 if right else 1.0
    colour *= light * (1 - 0.25 * np.clip(depth, 0, 1))[..., None]
    alpha = np.clip(np.minimum(s + 0.5, bottom - s), 0, 1) * inside
    img[..., :3] = colour
    img[..., 3] = alpha
    add_stones(img, t, s, look, seed, inside, right)
    if look["glow"] is not None:
        seam = np.abs(depth - 0.55 - 0.06 * sample1(periodic_1d(256, seed + 40, 2, 6), t))
        g = np.exp(-((seam * 40) ** 2)) * inside * (s > 4)
        img[..., :3] = img[..., :3] * (1 - g[..., None]) + np.array(look["glow"]) * g[..., None]
    lip = lip_layer(look, seed, t, s, inside, right)
    return wt.over(img, lip), pivot


def add_stones(img, t, s, look, seed, inside, right):
    rng = np.random.default_rng(seed + 99)
    for _ in range(9):
        t0 = rng.uniform(0.06, 0.94)
        s0 = rng.uniform(0.35, 0.85) * DEPTH
        r = rng.uniform(2.5, 5.0)
        x0 = t0 * W / 2 + (W / 2 if right else 0)
        top0 = (H - t0 * H / 2) if right else (H / 2 + t0 * H / 2)
        y0 = top0 + s0
        xs, ys = img.shape[1], img.shape[0]
        yy, xx = np.mgrid[0:ys, 0:xs] + 0.5
        d = np.hypot((xx - PAD - x0) / (1.4 * r), (yy - PAD - y0) / r)
        cover = np.clip((1 - d) * r, 0, 1) * inside
        shade = np.clip(1.1 - 0.5 * (yy - PAD - y0) / r, 0.6, 1.2)
        col = np.array(look["stones"]) * (0.8 if right else 1.0)
        img[..., :3] = img[..., :3] * (1 - cover[..., None]) + (col * shade[..., None]) * cover[..., None]


def lip_layer(look, seed, t, s, inside, right):
    n = sample1(periodic_1d(256, seed + 50, 6, 60), t)
    thick = 4.0 + 1.6 * n
    lip = np.zeros(t.shape + (4,))
    col = np.array(look["lip"]) * (0.85 if right else 1.0)
    lip[..., :3] = col * (1 - 0.25 * np.clip(s / 6, 0, 1))[..., None]
    lip[..., 3] = np.clip(np.minimum(s + 2.5, thick - s), 0, 1) * inside
    # The lip's shadow on the soil just below it.
    shadow = np.clip(1 - (s - thick) / 6, 0, 1) * (s > thick) * inside * 0.35
    dark = np.zeros(t.shape + (4,))
    dark[..., 3] = shadow
    return wt.over(dark, lip)


def rim_up(look, seed):
    """The upper-left edge: a bright bevel on the ground and a dark line just past it."""
    x, y, pivot, shape = canvas()
    t = x / (W / 2)
    edge_y = H / 2 - t * H / 2  # from the left corner up to the top corner
    # Distance in pixels inside the piece, across the edge.
    d = (y - edge_y) * (W / 2) / np.hypot(W / 2, H / 2)
    inside = (t >= 0) & (t <= 1)
    img = np.zeros(shape + (4,))
    bevel = np.clip(1 - np.abs(d - 2.5) / 2.0, 0, 1) * inside
    line = np.clip(1 - np.abs(d + 0.6) / 1.2, 0, 1) * inside
    col = np.array(look["lip"])
    light = np.clip(col * 1.25 + 0.08, 0, 1)
    img[..., :3] = light
    img[..., 3] = bevel * 0.8
    dark = np.zeros(shape + (4,))
    dark[..., :3] = np.array(look["bands"][-1][1]) * 0.45
    dark[..., 3] = line
    return wt.over(img, dark), pivot


def corner_external(look, seed):
    """The slab's front corner: a bevelled vertical edge where the two sides meet."""
    x, y, pivot, shape = canvas()
    dx = x - W / 2
    s = y - H
    img = np.zeros(shape + (4,))
    edge = np.clip(1 - np.abs(dx + 0.8) / 1.6, 0, 1) * (s > 5) * (s < DEPTH * 0.88)
    img[..., :3] = np.clip(np.array(look["bands"][1][1]) * 1.35, 0, 1)
    img[..., 3] = edge * 0.55
    return img, pivot


def corner_internal(look, seed):
    """The shade in a concave corner, at the piece's right corner, where two sides meet."""
    x, y, pivot, shape = canvas()
    dx = x - W
    s = y - H / 2
    img = np.zeros(shape + (4,))
    fall = np.exp(-((dx / 7.0) ** 2)) * (s > 0) * (s < DEPTH * 0.9) * (1 - s / DEPTH)
    img[..., :3] = np.array(look["bands"][-1][1]) * 0.3
    img[..., 3] = 0.45 * fall
    return img, pivot


def build_borders(root):
    cache = wt.SpriteCache(root, "ground_border")
    for k, style in enumerate(SETS, start=1):
        seed = 700 + k * 31
        for part, fn in (
            ("down_left", lambda: side_face(style, seed, right=False)),
            ("down_right", lambda: side_face(style, seed + 5, right=True)),
            ("up", lambda: rim_up(style, seed)),
            ("external", lambda: corner_external(style, seed)),
            ("internal", lambda: corner_internal(style, seed)),
        ):
            img, pivot = fn()
            cache.add(f"ground/border/{part}_{k:02d}", img, pivot, PPU)
    cache.close()


BACKDROP_PX = (1016, 572)
BACKDROP_PPU = 26


def build_backdrops(root):
    cache = wt.SpriteCache(root, "ground_backdrop")
    w, h = BACKDROP_PX
    yy, xx = np.mgrid[0:h, 0:w] / float(h)
    n = 512

    def field(seed, lo, hi, slope=1.0):
        tex = wt.torus_noise(n, seed, lo, hi, slope)
        # Stretched 2:1 so that it lies flat under the map like the ground does.
        return wt.sample_wrap(tex, xx * 0.5, yy)

    grad = yy[..., None]
    # 01 a sea of clouds under a clear sky
    c = field(11, 1, 12, 1.1)
    puff = wt.smoothstep(-0.2, 1.0, c + 0.3 * field(12, 8, 40))
    base = wt.mix(np.array([0.50, 0.66, 0.90]), np.array([0.66, 0.78, 0.96]), grad)
    img = wt.mix(base, np.array([0.96, 0.97, 1.0]), puff * 0.85)
    img = img * (1 - 0.10 * np.clip(field(13, 3, 20), 0, 1))[..., None]
    cache.add("ground/backdrop_01", wt.to_image(img), [0.5, 0.5], BACKDROP_PPU)
    # 02 open sea
    wave = field(21, 20, 90, 0.6)
    swell = field(22, 2, 10)
    base = wt.mix(np.array([0.12, 0.38, 0.52]), np.array([0.18, 0.50, 0.62]), wt.smoothstep(-1.5, 1.5, swell))
    crest = np.clip(wave - 2.0, 0, 1)
    img = base * (1 + 0.06 * wave)[..., None] + crest[..., None] * 0.2
    cache.add("ground/backdrop_02", wt.to_image(img), [0.5, 0.5], BACKDROP_PPU)
    # 03 dusk haze
    haze = field(31, 1, 8)
    img = wt.mix(np.array([0.14, 0.17, 0.24]), np.array([0.24, 0.28, 0.36]), wt.smoothstep(-1.5, 1.5, haze))
    img = img * (0.9 + 0.2 * grad)
    cache.add("ground/backdrop_03", wt.to_image(img), [0.5, 0.5], BACKDROP_PPU)
    # 04 a lava lake under a crust
    flow = field(41, 2, 16, 1.0)
    veins = np.exp(-((field(42, 4, 30, 0.8)) * 3.0) ** 2)
    hot = wt.smoothstep(0.2, 1.6, flow)
    crust = wt.mix(np.array([0.10, 0.07, 0.07]), np.array([0.20, 0.10, 0.07]), wt.smoothstep(-1, 1, field(43, 6, 40)))
    glow = wt.mix(np.array([0.85, 0.25, 0.05]), np.array([1.0, 0.70, 0.25]), hot)
    k = np.clip(hot + 0.6 * veins * (1 - hot), 0, 1)
    img = crust * (1 - k[..., None]) + glow * k[..., None]
    cache.add("ground/backdrop_04", wt.to_image(img), [0.5, 0.5], BACKDROP_PPU)
    cache.close()
