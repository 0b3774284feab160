"""NumPy painting helpers: seeded noise, soft shapes and writing RGBA frames."""

import numpy as np
from PIL import Image


def noise(shape, seed, octaves=4, base=8):
    """Fractal value noise in [0, 1] of `shape` (h, w), smooth and seeded."""
    rng = np.random.default_rng(seed)
    h, w = shape
    out = np.zeros(shape, np.float32)
    amp, total = 1.0, 0.0
    for o in range(octaves):
        cells = base * 2 ** o
        grid = rng.random((cells + 1, cells + 1)).astype(np.float32)
        ys = np.linspace(0, cells, h, endpoint=False)
        xs = np.linspace(0, cells, w, endpoint=False)
        y0, x0 = ys.astype(int), xs.astype(int)
        fy, fx = ys - y0, xs - x0
        fy, fx = fy * fy * (3 - 2 * fy), fx * fx * (3 - 2 * fx)
        a = grid[y0][:, x0]
        b = grid[y0][:, x0 + 1]
        c = grid[y0 + 1][:, x0]
        d = grid[y0 + 1][:, x0 + 1]
        top = a + (b - a) * fx[None, :]
        bottom = c + (d - c) * fx[None, :]
        out += amp * (top + (bottom - top) * fy[:, None])
        total += amp
        amp *= 0.5
    return out / total


def grid(w, h, cx, cy, sy=1.0):
    """Distances from (cx, cy) in pixels, the y axis stretched by `sy` (2 for the ground)."""
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = xs - cx, (ys - cy) * sy
    return np.sqrt(dx * dx + dy * dy), np.arctan2(dy, dx)


def ramp(t, stops):
    """Colour of `t` (array in [0, 1]) along [(position, (r, g, b)), ...]."""
    pos = np.array([p for p, _ in stops], np.float32)
    cols = np.array([c for _, c in stops], np.float32)
    t = np.clip(t, 0, 1)
    return np.stack([np.interp(t, pos, cols[:, k]) for k in range(3)], -1)


def over(dst, rgb, alpha):
    """Composite straight-alpha `rgb`/`alpha` over the RGBA float image `dst`."""
    a = np.clip(alpha, 0, 1)[..., None]
    da = dst[..., 3:4]
    out_a = a + da * (1 - a)
    safe = np.where(out_a > 0, out_a, 1)
    dst[..., :3] = (rgb * a + dst[..., :3] * da * (1 - a)) / safe
    dst[..., 3:4] = out_a
    return dst


def canvas(w, h):
    return np.zeros((h, w, 4), np.float32)


def save(img, atlas, name, pivot, ppu=200, border=None, fills=False):
    """Write a float RGBA image (colours 0..1) as a sprite of `atlas`."""
    data = (np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8)
    Image.fromarray(data, "RGBA").save(atlas.path(name))
    atlas.add(name, pivot, ppu, border=border, fills=fills)
