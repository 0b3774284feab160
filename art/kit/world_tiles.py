"""Helpers for flat isometric pictures: ground pieces, road cells, markers.

A tile is a square of the map grid seen as a 2:1 diamond. Inside a tile, (u, v) run from 0 to 1:
u along the map's x (down-right on screen), v along its y (down-left). Corner (0, 0) is the top of
the diamond, (1, 0) the right, (1, 1) the bottom and (0, 1) the left.

Texture that must continue across tiles is sampled from torus fields (period 1 in u and v), so any
two tiles that agree on an edge's shape also agree on its pixels. Tiles are bled a few pixels past
the diamond so that no seam opens at any zoom.
"""

import json
import os

import numpy as np
from PIL import Image

# Toward the sun, in tile space (u, v, up): the light comes from the upper left of the screen.
SUN = np.array([-0.55, -0.05, 0.83])
SUN = SUN / np.linalg.norm(SUN)


def torus_noise(n, seed, lo=1.0, hi=32.0, slope=1.0):
    """A periodic n x n field of zero mean and unit deviation with frequencies in [lo, hi]."""
    rng = np.random.default_rng(seed)
    f = np.fft.fftfreq(n) * n
    kx, ky = np.meshgrid(f, f, indexing="ij")
    k = np.hypot(kx, ky)
    amp = np.where((k >= lo) & (k <= hi), 1.0 / np.maximum(k, 1.0) ** slope, 0.0)
    phase = rng.uniform(0.0, 2.0 * np.pi, (n, n))
    field = np.real(np.fft.ifft2(amp * np.exp(1j * phase)))
    field -= field.mean()
    return field / (field.std() + 1e-12)


def sample_wrap(tex, u, v):
    """Bilinear sample of a torus field (or an n x n x c stack) at tile coordinates."""
    n = tex.shape[0]
    x = (np.asarray(u) * n - 0.5) % n
    y = (np.asarray(v) * n - 0.5) % n
    x0 = np.floor(x).astype(int)
    y0 = np.floor(y).astype(int)
    fx = x - x0
    fy = y - y0
    x1 = (x0 + 1) % n
    y1 = (y0 + 1) % n
    if tex.ndim == 3:
        fx = fx[..., None]
        fy = fy[..., None]
    a = tex[x0, y0] * (1 - fx) + tex[x1, y0] * fx
    b = tex[x0, y1] * (1 - fx) + tex[x1, y1] * fx
    return a * (1 - fy) + b * fy


def bump_shade(height, strength=1.0):
    """Lambert shade of a periodic height field (units: height per tile) lit by SUN, 1 on flat."""
    n = height.shape[0]
    gu = (np.roll(height, -1, 0) - np.roll(height, 1, 0)) * (n / 2.0)
    gv = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) * (n / 2.0)
    gu *= strength
    gv *= strength
    norm = np.sqrt(gu * gu + gv * gv + 1.0)
    lam = (-gu * SUN[0] - gv * SUN[1] + SUN[2]) / norm
    return lam / SUN[2]


class IsoFrame:
    """Pixel grid of one diamond tile of w x w/2 pixels with `pad` pixels around it."""

    def __init__(self, w, pad=3, lift=0):
        self.w = w
        self.h = w // 2
        self.pad = pad
        self.lift = lift  # extra rows above the diamond, for things that stand up
        self.width = w + 2 * pad
        self.height = self.h + 2 * pad + lift
        px = np.arange(self.width) + 0.5 - pad
        py = np.arange(self.height) + 0.5 - pad - lift
        self.px, self.py = np.meshgrid(px, py)
        a = (self.px - w / 2) / (w / 2)
        b = self.py / (self.h / 2)
        self.u = (a + b) / 2
        self.v = (b - a) / 2
        # Screen pixels per tile unit across an edge of the diamond.
        self.edge_px = w * self.h / np.hypot(w, self.h)

    def diamond_alpha(self, bleed=2.0):
        """1 inside the diamond and up to `bleed` pixels past it, then an antialiased edge."""
        e = bleed / self.edge_px
        d = np.minimum.reduce([self.u + e, 1 + e - self.u, self.v + e, 1 + e - self.v])
        return np.clip(d * self.edge_px + 0.5, 0.0, 1.0)

    def to_screen(self, u, v, z=0.0):
        """Image pixel position of tile point (u, v) raised by z pixels."""
        x = self.pad + self.w / 2 + (u - v) * self.w / 2
        y = self.pad + self.lift + (u + v) * self.h / 2 - z
        return x, y

    def pivot_centre(self):
        """Normalised pivot (from the bottom left) at the diamond's centre."""
        cx = self.pad + self.w / 2
        cy = self.pad + self.lift + self.h / 2
        return [cx / self.width, 1.0 - cy / self.height]


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    """a * (1 - t) + b * t; a plain h x w weight applies to every channel of colour arguments."""
    t = np.asarray(t, dtype=float)
    colour = np.ndim(a) and np.shape(a)[-1] == 3 or np.ndim(b) and np.shape(b)[-1] == 3
    if colour and t.ndim >= 2 and t.shape[-1] not in (1, 3):
        t = t[..., None]
    return np.asarray(a) * (1 - t) + np.asarray(b) * t


def rgba(rgb, alpha):
    """Stack an h x w x 3 colour and an h x w alpha into straight-alpha RGBA floats."""
    return np.dstack([np.clip(rgb, 0, 1), np.clip(alpha, 0, 1)])


def over(dst, src):
    """Composite straight-alpha RGBA `src` over `dst` (both floats)."""
    sa = src[..., 3:4]
    da = dst[..., 3:4]
    oa = sa + da * (1 - sa)
    rgb = (src[..., :3] * sa + dst[..., :3] * da * (1 - sa)) / np.maximum(oa, 1e-6)
    return np.dstack([rgb, oa])


def to_image(img):
    arr = np.clip(np.round(np.asarray(img) * 255.0), 0, 255).astype(np.uint8)
    if arr.shape[-1] == 4:
        arr[arr[..., 3] == 0, :3] = 0
        return Image.fromarray(arr, "RGBA")
    return Image.fromarray(arr, "RGB")


class SpriteCache:
    """Writes the intermediate form of one atlas: PNGs plus sprites.json."""

    def __init__(self, root, atlas):
        self.dir = os.path.join(os.environ.get("ART_CACHE", os.path.join(root, "cache")), atlas)
        os.makedirs(self.dir, exist_ok=True)
        for f in os.listdir(self.dir):
            os.remove(os.path.join(self.dir, f))
        self.index = {}

    def add(self, name, img, pivot, ppu, border=None):
        if name in self.index:
            raise ValueError(f"sprite {name} written twice")
        file = name.replace("/", "__") + ".png"
        image = img if isinstance(img, Image.Image) else to_image(img)
        image.save(os.path.join(self.dir, file), optimize=False, compress_level=1)
        entry = {"file": file, "pivot": [round(float(p), 5) for p in pivot], "ppu": ppu}
        if border is not None:
            entry["border"] = list(border)
        self.index[name] = entry

    def close(self):
        with open(os.path.join(self.dir, "sprites.json"), "w") as f:
            json.dump(self.index, f, indent=1, sort_keys=True)


def art_root(file):
    """The art/ folder, given a builder's __file__."""
    return os.path.dirname(os.path.dirname(os.path.abspath(file)))
