"""Marks drawn flat: life bars, status icons, sparks, link beams, auras, hologram
projections, lightning and generic debris. Drawn 4x larger and scaled down for clean edges."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from cache import Atlas
from _paint import canvas, grid, noise, over, save

SS = 4


def sheet(w, h):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def keep(img, atlas, name, pivot=(0.5, 0.5), ppu=200, border=None, blur=0, fills=False):
    small = img.resize((img.width // SS, img.height // SS), Image.LANCZOS)
    if blur:
        small = small.filter(ImageFilter.GaussianBlur(blur))
    small.save(atlas.path(name))
    atlas.add(name, pivot, ppu, border=border, fills=fills)


def s(v):
    return [c * SS for c in v] if isinstance(v, (list, tuple)) else v * SS


def bars(atlas):
    """Bars fill from their left end: the pivot sits there, and the game scales x."""
    specs = [("bar_back", (30, 26, 24), (12, 10, 10)), ("bar_life", (225, 48, 36), (150, 20, 16)),
             ("bar_armor", (70, 140, 240), (30, 70, 160)),
             ("bar_dome", (70, 220, 120), (20, 130, 60))]
    for name, top, bottom in specs:
        w, h = 48, 8
        img, d = sheet(w, h)
        for y in range(h * SS):
            t = y / (h * SS)
            c = tuple(int(top[k] * (1 - t) + bottom[k] * t) for k in range(3))
            d.line([(0, y), (w * SS, y)], fill=c + (255,))
        if name == "bar_back":
            d.rectangle([0, 0, w * SS - 1, h * SS - 1], outline=(0, 0, 0, 255), width=SS)
        keep(img, atlas, f"fx/{name}", pivot=(0.0, 0.5), ppu=200, border=[2, 2, 2, 2])


def shield_mark(atlas):
    img, d = sheet(28, 32)
    pts = [(14, 2), (26, 7), (24, 20), (14, 30), (4, 20), (2, 7)]
    d.polygon([tuple(s(p)) for p in pts], fill=(40, 200, 110, 255), outline=(10, 80, 40, 255))
    d.polygon([tuple(s(p)) for p in [(14, 7), (21, 10), (19, 19), (14, 24)]],
              fill=(160, 255, 190, 200))
    keep(img, atlas, "fx/dome_mark")


def dome(atlas):
    """The shield bubble over a unit: a translucent green-blue sphere in the 2:1 view."""
    size = 160
    img = canvas(size, size)
    d, _ = grid(size, size, size / 2, size / 2)
    r = size * 0.46
    shell = np.clip(1 - d / r, 0, 1)
    edge = np.clip(1 - np.abs(d - r * 0.93) / (r * 0.09), 0, 1)
    rgb = np.broadcast_to(np.array((0.35, 1.0, 0.7), np.float32), (size, size, 3))
    over(img, rgb, (shell > 0) * (0.12 + 0.5 * edge))
    hl, _ = grid(size, size, size * 0.36, size * 0.33)
    over(img, np.ones((size, size, 3), np.float32), np.clip(1 - hl / (r * 0.22), 0, 1) * 0.5)
    save(img, atlas, "fx/dome", (0.5, 0.3))


def icon(atlas, name, draw, size=40):
    img, d = sheet(size, size)
    d.ellipse(s([1, 1, size - 2, size - 2]), fill=(24, 30, 40, 230), outline=(0, 0, 0, 255),
              width=SS)
    draw(d, size)
    keep(img, atlas, f"fx/icon_{name}")


def snowflake(d, n):
    c = n / 2
    for k in range(6):
        a = math.pi / 3 * k
        x, y = c + math.cos(a) * n * 0.34, c + math.sin(a) * n * 0.34
        d.line(s([c, c, x, y]), fill=(170, 230, 255, 255), width=3 * SS)
        for side in (-1, 1):
            b = a + side * 0.6
            mx, my = c + math.cos(a) * n * 0.22, c + math.sin(a) * n * 0.22
            d.line(s([mx, my, mx + math.cos(b) * n * 0.1, my + math.sin(b) * n * 0.1]),
                   fill=(170, 230, 255, 255), width=2 * SS)


def flame_glyph(d, n, colour=(255, 120, 30, 255)):
    c = n / 2
    pts = [(c, n * 0.14), (c + n * 0.22, n * 0.5), (c + n * 0.16, n * 0.8), (c, n * 0.86),
           (c - n * 0.2, n * 0.78), (c - n * 0.24, n * 0.52), (c - n * 0.08, n * 0.4)]
    d.polygon([tuple(s(p)) for p in pts], fill=colour)
    d.polygon([tuple(s(p)) for p in [(c, n * 0.46), (c + n * 0.1, n * 0.66), (c, n * 0.8),
                                      (c - n * 0.1, n * 0.68)]], fill=(255, 230, 120, 255))


def arrow_up(d, n, colour=(90, 230, 90, 255)):
    c = n / 2
    d.polygon([tuple(s(p)) for p in [(c, n * 0.16), (n * 0.8, n * 0.5), (n * 0.6, n * 0.5),
                                      (n * 0.6, n * 0.82), (n * 0.4, n * 0.82),
                                      (n * 0.4, n * 0.5), (n * 0.2, n * 0.5)]], fill=colour)


def star_glyph(d, n, colour=(255, 200, 40, 255)):
    c = n / 2
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = n * (0.36 if k % 2 == 0 else 0.15)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.polygon([tuple(s(p)) for p in pts], fill=colour)


def hands(d, n):
    c = n / 2
    d.ellipse(s([c - n * 0.3, c - n * 0.12, c + n * 0.02, c + n * 0.2]), fill=(120, 200, 255, 255))
    d.ellipse(s([c - n * 0.02, c - n * 0.12, c + n * 0.3, c + n * 0.2]), fill=(80, 160, 240, 255))
    d.line(s([c - n * 0.1, c + n * 0.04, c + n * 0.1, c + n * 0.04]), fill=(255, 255, 255, 255),
           width=3 * SS)


def thermometer(d, n):
    c = n / 2
    d.rounded_rectangle(s([c - n * 0.08, n * 0.15, c + n * 0.08, n * 0.7]), radius=s(n * 0.08),
                        fill=(230, 230, 230, 255))
    d.ellipse(s([c - n * 0.16, n * 0.6, c + n * 0.16, n * 0.88]), fill=(240, 60, 30, 255))
    d.rectangle(s([c - n * 0.04, n * 0.35, c + n * 0.04, n * 0.7]), fill=(240, 60, 30, 255))


def icons(atlas):
    icon(atlas, "freeze", snowflake)
    icon(atlas, "rage", lambda d, n: flame_glyph(d, n, (240, 50, 30, 255)))
    icon(atlas, "damage_up", arrow_up)
    icon(atlas, "money_up", lambda d, n: arrow_up(d, n, (250, 200, 40, 255)))
    icon(atlas, "friend", hands)
    icon(atlas, "hero", star_glyph)
    icon(atlas, "overheat", thermometer)
    icon(atlas, "burning", flame_glyph)


def sparks(atlas):
    for k in range(4):
        size = 72
        img = canvas(size, size)
        rng = np.random.default_rng(100 + k)
        d, ang = grid(size, size, size / 2, size / 2)
        rays = np.zeros((size, size), np.float32)
        for _ in range(5 + k):
            a = rng.uniform(0, 2 * math.pi)
            length = rng.uniform(0.25, 0.48) * size
            diff = np.abs((ang - a + math.pi) % (2 * math.pi) - math.pi)
            rays = np.maximum(rays, np.clip(1 - diff * d / 1.4, 0, 1) * (d < length)
                              * (1 - d / length))
        core = np.clip(1 - d / (size * 0.12), 0, 1)
        alpha = np.clip(rays + core, 0, 1)
        rgb = np.stack([np.ones_like(d), 0.75 + 0.25 * core, 0.3 + 0.7 * core], -1)
        over(img, rgb, alpha)
        save(img, atlas, f"fx/spark_{k + 1:02d}", (0.5, 0.5))


def links(atlas):
    """Pair links between neighbouring towers: a glowing dashed beam along a grid axis,
    pivot at its start; `_x` runs down-right (cell x + 1), `_y` up-right (cell y + 1)."""
    for kind, colour in (("damage", (1.0, 0.35, 0.15)), ("money", (1.0, 0.8, 0.2))):
        for axis, (dx, dy) in (("x", (1, -1)), ("y", (1, 1))):
            w, h = 120, 64
            img = canvas(w, h)
            ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
            x0, y0 = 4, h / 2 - dy * 28
            x1, y1 = w - 4, h / 2 + dy * 28
            lx, ly = x1 - x0, y1 - y0
            t = np.clip(((xs - x0) * lx + (ys - y0) * ly) / (lx * lx + ly * ly), 0, 1)
            px, py = x0 + t * lx, y0 + t * ly
            dist = np.sqrt((xs - px) ** 2 + (ys - py) ** 2)
            dash = (np.sin(t * 28) > -0.3).astype(np.float32)
            alpha = np.clip(1 - dist / 2.5, 0, 1) * (0.5 + 0.5 * dash) + np.clip(
                1 - dist / 7, 0, 1) * 0.35
            rgb = np.broadcast_to(np.array(colour, np.float32), (h, w, 3))
            over(img, rgb, alpha)
            save(img, atlas, f"fx/link_{kind}_{axis}", (x0 / w, 1 - y0 / h), fills=True)


def aura(atlas, name, colour, seed):
    """A range ring 2.52 units wide at scale 1 (the game scales it to the range)."""
    w, h = 504, 252
    img = canvas(w, h)
    field = noise((h, w), seed, octaves=3, base=6)
    d, _ = grid(w, h, w / 2, h / 2, sy=2.0)
    r = w * 0.48
    edge = np.clip(1 - np.abs(d - r) / 6, 0, 1)
    fill = np.clip(1 - d / r, 0, 1) ** 0.3 * (d < r) * (0.1 + 0.12 * field)
    rgb = np.broadcast_to(np.array(colour, np.float32), (h, w, 3))
    over(img, rgb, np.clip(edge * 0.8 + fill, 0, 1))
    save(img, atlas, name, (0.5, 0.5))


def bolts(atlas):
    for k in range(4):
        rng = np.random.default_rng(200 + k)
        w, h = 64, 200
        img, d = sheet(w, h)
        x, pts = w / 2, []
        for i in range(11):
            pts.append((x, i * h / 10))
            x = float(np.clip(x + rng.uniform(-10, 10), 8, w - 8))
        d.line([tuple(s(p)) for p in pts], fill=(120, 170, 255, 160), width=7 * SS)
        d.line([tuple(s(p)) for p in pts], fill=(235, 245, 255, 255), width=2 * SS)
        keep(img, atlas, f"fx/bolt_{k + 1:02d}", pivot=(0.5, 1.0), fills=True)


def projection(atlas, name, draw, frames=6):
    """A hologram projection: a cyan glyph with scan lines, flickering."""
    for k in range(frames):
        w, h = 96, 112
        img, d = sheet(w, h)
        draw(d, w, h)
        arr = np.array(img).astype(np.float32)
        rows = (np.arange(arr.shape[0]) // (3 * SS) + k) % 2
        arr[..., 3] *= (0.65 + 0.35 * rows)[:, None]
        arr[..., 3] *= 0.75 + 0.25 * math.sin(k * 2.1) ** 2
        keep(Image.fromarray(arr.astype(np.uint8)), atlas, f"fx/{name}_{k + 1:02d}",
             pivot=(0.5, 0.0))


CYAN = (90, 230, 255, 255)


def skull(d, w, h):
    d.ellipse(s([20, 14, 76, 70]), outline=CYAN, width=4 * SS)
    d.ellipse(s([32, 36, 44, 50]), fill=CYAN)
    d.ellipse(s([52, 36, 64, 50]), fill=CYAN)
    d.rectangle(s([36, 68, 60, 84]), outline=CYAN, width=3 * SS)
    for x in (42, 48, 54):
        d.line(s([x, 70, x, 84]), fill=CYAN, width=2 * SS)
    d.ellipse(s([30, 96, 66, 108]), outline=CYAN, width=2 * SS)


def dollar(d, w, h):
    d.ellipse(s([18, 14, 78, 74]), outline=CYAN, width=4 * SS)
    d.arc(s([32, 24, 64, 46]), 90, 360, fill=CYAN, width=5 * SS)
    d.arc(s([32, 42, 64, 64]), 270, 180, fill=CYAN, width=5 * SS)
    d.line(s([48, 18, 48, 70]), fill=CYAN, width=3 * SS)
    d.ellipse(s([30, 96, 66, 108]), outline=CYAN, width=2 * SS)


def tesla(d, w, h):
    pts = [(56, 10), (34, 52), (50, 52), (38, 94), (66, 44), (50, 44), (62, 10)]
    d.polygon([tuple(s(p)) for p in pts], fill=CYAN)
    d.ellipse(s([30, 96, 66, 108]), outline=CYAN, width=2 * SS)


def debris(atlas):
    """Generic wreckage pieces: bent plates, bolts, a spring, a track link."""
    rng = np.random.default_rng(300)
    for k in range(8):
        w = h = 40
        img, d = sheet(w, h)
        n = rng.integers(4, 7)
        r = rng.uniform(6, 12, n)
        a = np.sort(rng.uniform(0, 2 * math.pi, n))
        pts = [(w / 2 + ri * math.cos(ai), h / 2 + ri * math.sin(ai) * 0.8) for ri, ai in
               zip(r, a)]
        dark = [(55, 50, 48), (90, 30, 20), (40, 40, 44), (70, 60, 50)][k % 4]
        d.polygon([tuple(s(p)) for p in pts], fill=dark + (255,), outline=(15, 12, 10, 255))
        d.line([tuple(s(pts[0])), tuple(s(pts[len(pts) // 2]))],
               fill=tuple(min(255, c + 50) for c in dark) + (255,), width=SS)
        keep(img, atlas, f"fx/debris_{k + 1:02d}")


def ship_cursor(atlas):
    """The boss ship's course marker: dots of its arrow and the target, each in a warning
    (amber) and an active (red) look, and the hourglass shown while it is only a warning."""
    for look, colour in (("warning", (255, 190, 40)), ("active", (240, 50, 30))):
        img, d = sheet(24, 24)
        d.ellipse(s([3, 3, 21, 21]), fill=colour + (255,), outline=(30, 10, 5, 255), width=SS)
        d.ellipse(s([7, 6, 13, 11]), fill=(255, 255, 255, 140))
        keep(img, atlas, f"enemy/doomsday/point_{look}")
        img, d = sheet(96, 56)
        for k, width in ((0, 5), (12, 4), (22, 3)):
            d.ellipse(s([4 + k, 4 + k / 2, 92 - k, 52 - k / 2]), outline=colour + (255,),
                      width=width * SS)
        for x0, y0, x1, y1 in ((48, 0, 48, 18), (48, 38, 48, 56), (0, 28, 26, 28),
                               (70, 28, 96, 28)):
            d.line(s([x0, y0, x1, y1]), fill=colour + (255,), width=3 * SS)
        keep(img, atlas, f"enemy/doomsday/target_{look}", fills=True)
    img, d = sheet(32, 44)
    d.rectangle(s([4, 2, 28, 6]), fill=(200, 160, 90, 255))
    d.rectangle(s([4, 38, 28, 42]), fill=(200, 160, 90, 255))
    d.polygon([tuple(s(p)) for p in [(7, 6), (25, 6), (16, 22), (25, 38), (7, 38), (16, 22)]],
              fill=(220, 235, 255, 200), outline=(60, 70, 90, 255))
    d.polygon([tuple(s(p)) for p in [(10, 34), (22, 34), (16, 26)]], fill=(240, 190, 60, 255))
    keep(img, atlas, "enemy/doomsday/hourglass")


def range_marks(atlas):
    """White (the game tints them): the range ellipse, a circle 4 units across at scale 1
    that the game squashes to 2:1, and the dead-zone circle, 1/4 unit across at scale 1."""
    for name, size, ppu, ring in (("fx/range", 400, 100, 6), ("fx/range_dead", 100, 400, 5)):
        img = canvas(size, size)
        # Centred on the middle pixel's centre, the soft rim a pixel clear of the frame on every
        # side (centred on size / 2 it sat half a pixel low and right and was cut there).
        d, _ = grid(size, size, (size - 1) / 2, (size - 1) / 2)
        r = size / 2 - ring - 1
        edge = np.clip(1 - np.abs(d - r) / ring, 0, 1)
        fill = (d < r) * (0.12 + 0.1 * (d / r) ** 4)
        over(img, np.ones((size, size, 3), np.float32), np.clip(edge + fill, 0, 1))
        save(img, atlas, name, (0.5, 0.5), ppu=ppu)


def render():
    atlas = Atlas("fx_marks")
    ship_cursor(atlas)
    range_marks(atlas)
    bars(atlas)
    shield_mark(atlas)
    dome(atlas)
    icons(atlas)
    sparks(atlas)
    links(atlas)
    aura(atlas, "fx/aura_frost", (0.5, 0.85, 1.0), 401)
    aura(atlas, "fx/aura_heal", (0.35, 1.0, 0.45), 402)
    bolts(atlas)
    projection(atlas, "holo_skull", skull)
    projection(atlas, "holo_dollar", dollar)
    projection(atlas, "holo_tesla", tesla)
    debris(atlas)
    atlas.save()
