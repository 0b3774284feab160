"""Explosions, smoke, fire, sparks, dust, coins, muzzle fire and craters.

Explosions grow from a white core through orange to a rolling smoke ball; a ground burst
also throws a ring of dust along the ground (an ellipse of 2:1) and dark clods."""

import math

import numpy as np

from cache import Atlas
from _paint import canvas, grid, noise, over, ramp, save

FIRE = [(0.0, (0.25, 0.04, 0.02)), (0.35, (0.75, 0.18, 0.03)), (0.6, (1.0, 0.5, 0.08)),
        (0.85, (1.0, 0.82, 0.35)), (1.0, (1.0, 0.97, 0.85))]
SMOKE = [(0.0, (0.12, 0.11, 0.1)), (1.0, (0.42, 0.4, 0.38))]
DUST = (0.55, 0.45, 0.32)


def zoomed(field, cx, cy, k):
    """Sample `field` around (cx, cy) zoomed by k (k < 1 spreads the pattern)."""
    h, w = field.shape
    ys, xs = np.mgrid[0:h, 0:w]
    sx = np.clip(((xs - cx) * k + cx).astype(int), 0, w - 1)
    sy = np.clip(((ys - cy) * k + cy).astype(int), 0, h - 1)
    return field[sy, sx]


def fireball(img, cx, cy, r, t, field, smoke_only=False):
    d, _ = grid(img.shape[1], img.shape[0], cx, cy)
    n = zoomed(field, cx, cy, 60.0 / max(r, 1))
    edge = r * (0.78 + 0.4 * n)
    # The fire has a crisp front; the smoke it leaves spreads into a soft rim.
    inside = np.clip((edge - d) / ((0.18 + 0.45 * t) * r + 1), 0, 1)
    inside = inside * inside * (3 - 2 * inside)
    core = np.clip(1 - d / np.maximum(edge, 1), 0, 1)
    heat = 0.0 if smoke_only else max(0.0, 1 - t * 1.6)
    temp = np.clip(core * (0.55 + 0.6 * n) * heat * 1.5, 0, 1)
    fire = ramp(temp, FIRE)
    smoke = ramp(n * 0.8 + core * 0.3, SMOKE)
    mix = np.clip(temp * 2.2, 0, 1)[..., None]
    rgb = fire * mix + smoke * (1 - mix)
    fade = 1.0 if t < 0.55 else max(0.0, 1 - (t - 0.55) / 0.45) ** 1.4
    over(img, rgb, inside * fade * (0.55 + 0.45 * np.clip(temp * 3 + n, 0, 1)))


def dust_ring(img, cx, cy, r, t, field):
    d, _ = grid(img.shape[1], img.shape[0], cx, cy, sy=2.0)
    n = zoomed(field, cx, cy, 40.0 / max(r, 1))
    band = np.clip(1 - np.abs(d - r * (0.8 + 0.2 * n)) / (0.28 * r + 1), 0, 1)
    fill = np.clip(1 - d / (r * 1.05), 0, 1) * 0.5
    alpha = np.clip(band + fill, 0, 1) * (1 - t) ** 1.2 * (0.35 + 0.5 * n)
    # The widest ring reaches the frame's sides: fade it out there rather than cut it straight.
    h, w = img.shape[:2]
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    alpha = alpha * np.clip(np.minimum.reduce([xs, w - 1 - xs, ys, h - 1 - ys]) / (0.1 * w), 0, 1)
    over(img, np.broadcast_to(np.array(DUST, np.float32), img.shape[:2] + (3,)), alpha)


def sparks(img, cx, cy, t, seed, count=14, reach=1.0, ground=True):
    rng = np.random.default_rng(seed)
    h, w = img.shape[:2]
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    for _ in range(count):
        a = rng.uniform(math.pi * 0.05, math.pi * 0.95) if ground else rng.uniform(0, 2 * math.pi)
        v = rng.uniform(0.5, 1.0) * reach * w * 0.45
        px = cx + math.cos(a) * v * t
        py = cy - math.sin(a) * v * t + (0.5 * w * t * t if ground else 0)
        size = max(0.8, 2.2 * (1 - t))
        dd = np.sqrt((xs - px) ** 2 + (ys - py) ** 2)
        alpha = np.clip(1 - dd / size, 0, 1) * max(0.0, 1 - t * 1.3)
        over(img, np.broadcast_to(np.array((1.0, 0.8, 0.4), np.float32), (h, w, 3)), alpha)


def clods(img, cx, cy, t, seed, count=8):
    rng = np.random.default_rng(seed)
    h, w = img.shape[:2]
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    for _ in range(count):
        a = rng.uniform(math.pi * 0.15, math.pi * 0.85)
        v = rng.uniform(0.4, 0.9) * w * 0.5
        px = cx + math.cos(a) * v * t
        py = cy - math.sin(a) * v * t + 0.9 * w * t * t
        if py > cy:
            continue
        dd = np.sqrt((xs - px) ** 2 + (ys - py) ** 2)
        over(img, np.broadcast_to(np.array((0.15, 0.11, 0.08), np.float32), (h, w, 3)),
             np.clip(2.6 - dd, 0, 1))


def explosion(atlas, name, size, frames, seed, ground=True):
    field = noise((size, size), seed, octaves=5, base=6)
    cx, cy = size / 2, size * (0.72 if ground else 0.5)
    for i in range(frames):
        t = i / frames              # the last frame keeps a wisp; the game hides it after
        img = canvas(size, size)
        grow = 1 - (1 - min(1.0, t * 1.4)) ** 3
        if ground:
            dust_ring(img, cx, cy, size * 0.46 * (0.3 + 0.7 * grow), t, field)
        r = size * (0.12 + 0.24 * grow)
        # A ground burst sits on the ground and rises; one in the air keeps its centre, so
        # that its smoke ball stays inside the frame as it grows.
        rise = size * 0.2 * t + r * 0.55 if ground else size * 0.05 * t
        fireball(img, cx, cy - rise, r, t, field)
        if ground:
            fireball(img, cx - r * 0.7, cy - r * 0.3, r * 0.55, min(1.0, t * 1.2), field.T)
            fireball(img, cx + r * 0.75, cy - r * 0.35, r * 0.5, min(1.0, t * 1.25),
                     field[::-1])
            clods(img, cx, cy, t, seed)
        sparks(img, cx, cy - r * 0.4, t, seed + 1, ground=ground)
        save(img, atlas, f"{name}_{i + 1:02d}", (0.5, 1 - cy / size))


def smoke_puff(atlas, name, size, frames, seed, colour=SMOKE):
    """A puff that swells and thins out. Its rim fades over a wide band and it stays clear of the
    frame's edges, so that no straight or sharp edge shows where puffs overlap."""
    field = noise((size, size), seed, octaves=4, base=5)
    ys, xs = np.mgrid[0:size, 0:size].astype(np.float32)
    frame_edge = np.clip(np.minimum.reduce([xs, size - 1 - xs, ys, size - 1 - ys]) / (0.08 * size), 0, 1)
    for i in range(frames):
        t = i / frames
        img = canvas(size, size)
        r = size * (0.14 + 0.2 * t)
        cx, cy = size / 2, size * (0.58 - 0.1 * t)
        d, _ = grid(size, size, cx, cy)
        n = zoomed(field, cx, cy, 40.0 / r)
        edge = r * (0.75 + 0.4 * n)
        rim = np.clip((edge - d) / (0.65 * r), 0, 1)
        rim = rim * rim * (3 - 2 * rim)
        thin = 0.6 + 0.4 * np.clip(1 - d / (1.3 * r), 0, 1)
        rgb = ramp(n * 0.9 + 0.1, colour)
        over(img, rgb, rim * thin * frame_edge * (1 - t) ** 0.8)
        save(img, atlas, f"{name}_{i + 1:02d}", (0.5, 0.4))


def flame(atlas, name, w, h, frames, seed):
    """A looping flame licking upwards (burning units, tyres, the flame jet)."""
    field = noise((h * 2, w), seed, octaves=4, base=4)
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    for i in range(frames):
        shift = int(i * h * 2 / frames)
        n = np.roll(field, -shift, axis=0)[:h]
        u = (xs - w / 2) / (w / 2)
        v = 1 - ys / h
        width = (1 - v) ** 0.7 * (0.7 + 0.5 * n)
        inside = np.clip((width - np.abs(u)) * 4, 0, 1) * np.clip(v * 6, 0, 1)
        temp = np.clip((1 - v) * (1.2 - np.abs(u)) * (0.6 + 0.7 * n), 0, 1)
        img = canvas(w, h)
        over(img, ramp(temp, FIRE), inside * np.clip(temp * 2.5, 0, 1))
        save(img, atlas, f"{name}_{i + 1:02d}", (0.5, 0.08))


def muzzle(atlas, name, frames, seed):
    """Tank muzzle fire pointing left, its pivot on the muzzle (the right end)."""
    w, h = 160, 96
    field = noise((h, w), seed, octaves=3, base=5)
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    for i in range(frames):
        t = i / frames
        length = w * (0.95 - 0.35 * t)
        u = (w - xs) / length
        v = (ys - h / 2) / (h / 2)
        spread = 0.25 + 0.55 * u ** 0.6
        star = np.clip(1 - np.abs(v) / (spread * (0.7 + 0.5 * field)), 0, 1)
        inside = star * np.clip((1 - u) * 3, 0, 1) * (u > 0)
        temp = np.clip((1 - u) * (1 - np.abs(v)) * 1.4 * (1 - t * 0.7), 0, 1)
        img = canvas(w, h)
        over(img, ramp(temp * 0.7 + 0.3, FIRE), inside * (1 - t) ** 0.8)
        save(img, atlas, f"{name}_{i + 1:02d}", (1.0, 0.5), fills=True)


def coin(atlas, frames):
    s = 64
    for i in range(frames):
        a = 2 * math.pi * i / frames
        sx = abs(math.cos(a)) * 0.85 + 0.15
        img = canvas(s, s)
        ys, xs = np.mgrid[0:s, 0:s].astype(np.float32)
        u, v = (xs - s / 2) / (s * 0.42 * sx), (ys - s / 2) / (s * 0.42)
        d = np.sqrt(u * u + v * v)
        inside = np.clip((1 - d) * 12, 0, 1)
        light = 0.4 * math.sin(a)          # the glint sweeps across as the coin turns
        shade = np.clip(0.55 + 0.45 * (-u * 0.4 - v * 0.6) + light * (1 - d), 0, 1)
        if math.cos(a) < 0:
            shade = shade * 0.85
        rim = np.clip((d - 0.72) * 8, 0, 1)
        rgb = ramp(shade * (1 - 0.35 * rim), [(0, (0.45, 0.26, 0.02)), (0.6, (0.95, 0.7, 0.15)),
                                               (1, (1.0, 0.95, 0.6))])
        over(img, rgb, inside)
        mark = np.clip(1 - np.abs(u) * 4.5, 0, 1) * np.clip(1 - np.abs(v) * 1.8, 0, 1) * sx
        over(img, np.broadcast_to(np.array((0.55, 0.32, 0.03), np.float32), (s, s, 3)),
             mark * 0.8)
        save(img, atlas, f"fx/coin_{i + 1:02d}", (0.5, 0.5))


# Per ground a crater is dug in: the scorched bowl, the thrown-up rim and what lies on the rim.
CRATER_LOOKS = {
    "tech": {"bowl": (0.15, 0.13, 0.12), "rim": (0.34, 0.30, 0.26), "bits": (0.42, 0.40, 0.38)},
    "asphalt": {"bowl": (0.13, 0.13, 0.14), "rim": (0.30, 0.30, 0.32), "bits": (0.46, 0.46, 0.48)},
    "village": {"bowl": (0.22, 0.15, 0.09), "rim": (0.47, 0.36, 0.23), "bits": (0.56, 0.45, 0.31)},
}


def crater(atlas, name, size, seed, kind):
    """A blast crater as seen in the game's 2:1 view: a soft scorch on the ground round it, a
    ragged rim of thrown-up earth or asphalt lit from the sun's side, and a bowl that darkens
    towards its near wall, so that it reads as a hole in the ground, not a stain."""
    look = CRATER_LOOKS[kind]
    w, h = size, size // 2
    field = noise((h, w), seed, octaves=5, base=5)
    d, ang = grid(w, h, w / 2, h / 2, sy=2.0)
    ys = np.mgrid[0:h, 0:w][0].astype(np.float32) / h
    r = w * 0.34 * (0.85 + 0.3 * field)
    img = canvas(w, h)
    scorch = np.clip(1 - (d - r) / (w * 0.16), 0, 1) * (d > r * 0.9)
    over(img, np.zeros((h, w, 3), np.float32), scorch * 0.35)
    rim = np.clip(1 - np.abs(d - r) / (w * 0.07), 0, 1) * (0.75 + 0.5 * field)
    sunlit = 1.0 + 0.35 * np.cos(ang + 2.3)
    over(img, np.array(look["rim"], np.float32) * sunlit[..., None], np.clip(rim, 0, 1))
    bowl = np.clip((r * 0.99 - d) / (w * 0.05), 0, 1)
    depth = 0.55 + 0.6 * ys
    over(img, np.array(look["bowl"], np.float32) * (0.8 + 0.4 * field[..., None]) / depth[..., None],
         bowl * 0.92)
    rng = np.random.default_rng(seed)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    for _ in range(14):
        a = rng.uniform(0, 2 * np.pi)
        reach = r.mean() * rng.uniform(0.95, 1.3)
        px, py = w / 2 + np.cos(a) * reach, h / 2 + np.sin(a) * reach / 2
        chunk = np.clip(1.6 - np.hypot((xx - px) / rng.uniform(1.5, 3.5), (yy - py) / rng.uniform(1.0, 2.0)), 0, 1)
        over(img, np.broadcast_to(np.array(look["bits"], np.float32), (h, w, 3)), chunk)
    if kind == "tech":
        for _ in range(6):
            px, py = rng.uniform(0.3, 0.7) * w, rng.uniform(0.35, 0.65) * h
            dd = np.maximum(np.abs(xx - px) / rng.uniform(2, 5), np.abs(yy - py) / rng.uniform(1.5, 3))
            over(img, np.broadcast_to(np.array((0.75, 0.25, 0.06), np.float32), (h, w, 3)),
                 np.clip(1.5 - dd, 0, 1) * 0.8)
    save(img, atlas, name, (0.5, 0.5))


def upgrade(atlas, frames=10):
    """A tower's upgrade: a ring of light on the plate rising into sparkles."""
    w, h = 256, 256
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    rng = np.random.default_rng(77)
    stars = [(rng.uniform(-1, 1), rng.uniform(0.0, 1.0), rng.uniform(0.6, 1.0)) for _ in range(18)]
    for i in range(frames):
        t = i / frames
        img = canvas(w, h)
        cy = h * 0.75
        d, _ = grid(w, h, w / 2, cy, sy=2.0)
        r = w * (0.2 + 0.25 * t)
        ring = np.clip(1 - np.abs(d - r) / 5, 0, 1) * (1 - t)
        over(img, np.broadcast_to(np.array((1.0, 0.85, 0.35), np.float32), (h, w, 3)), ring)
        # The column of light stands on the whole disc of the ring, so its foot follows the
        # ring's near arc rather than ending in a straight line across its middle.
        foot = cy + 0.5 * np.sqrt(np.clip(r * r - (xs - w / 2) ** 2, 0, None))
        beam = np.clip(1 - np.abs(xs - w / 2) / (w * 0.22), 0, 1) * np.clip((foot - 4 - ys) / 8, 0, 1) * np.clip(
            (ys - cy + h * 0.7 * t) / (h * 0.3), 0, 1) * (1 - t) * 0.35
        over(img, np.broadcast_to(np.array((1.0, 0.95, 0.7), np.float32), (h, w, 3)), beam)
        for sx, sy, sp in stars:
            px = w / 2 + sx * w * 0.25
            py = cy - (sy * 0.3 + t * sp) * h * 0.6
            dd = np.abs(xs - px) + np.abs(ys - py)
            over(img, np.broadcast_to(np.array((1.0, 0.95, 0.6), np.float32), (h, w, 3)),
                 np.clip(1 - dd / 5, 0, 1) * (1 - t) ** 0.5)
        save(img, atlas, f"fx/upgrade_{i + 1:02d}", (0.5, 0.25))


def render():
    atlas = Atlas("fx_booms")
    upgrade(atlas)
    flame(atlas, "fx/rebirth", 128, 160, 8, 57)
    explosion(atlas, "fx/boom_ground_a", 256, 12, 11)
    explosion(atlas, "fx/boom_ground_b", 224, 12, 23)
    explosion(atlas, "fx/boom_air", 224, 10, 31, ground=False)
    smoke_puff(atlas, "fx/smoke", 96, 8, 41)
    smoke_puff(atlas, "fx/dust", 80, 8, 43, colour=[(0, (0.45, 0.38, 0.28)),
                                                   (1, (0.7, 0.62, 0.5))])
    flame(atlas, "fx/fire", 64, 96, 8, 51)
    flame(atlas, "fx/flame_jet", 48, 128, 8, 53)
    muzzle(atlas, "fx/tank_fire", 5, 61)
    coin(atlas, 8)
    for k in range(3):
        crater(atlas, f"fx/crater_tech_{k + 1:02d}", 160, 70 + k, "tech")
        crater(atlas, f"fx/crater_asphalt_{k + 1:02d}", 144, 80 + k, "asphalt")
        crater(atlas, f"fx/crater_village_{k + 1:02d}", 144, 90 + k, "village")
    atlas.save()
