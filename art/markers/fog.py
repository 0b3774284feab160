"""Night mode: fog puffs over the map, a tower's light circle and the dark mask of a plate."""

import numpy as np

import world_tiles as wt

CLOUD_PX = (200, 120)


def clouds(count=6):
    """Soft dark puffs, each a cluster of blobs, 2 x 1.2 units at 100 pixels per unit."""
    w, h = CLOUD_PX
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    out = []
    for k in range(count):
        rng = np.random.default_rng(500 + k)
        a = np.zeros((h, w))
        for _ in range(7):
            cx, cy = rng.uniform(0.3, 0.7) * w, rng.uniform(0.4, 0.6) * h
            rx, ry = rng.uniform(0.16, 0.3) * w, rng.uniform(0.2, 0.34) * h
            a = np.maximum(a, np.clip(1 - ((xx - cx) / rx) ** 2 - ((yy - cy) / ry) ** 2, 0, 1))
        a = wt.smoothstep(0.0, 0.6, a)
        tone = 0.10 + 0.06 * (1 - yy / h)
        rgb = np.dstack([tone * 0.9, tone * 0.95, tone * 1.25])
        out.append((wt.rgba(rgb, a * 0.96), [0.5, 0.5]))
    return out


def light_circle(r=100):
    """A round light of radius 1 unit, flattened on the ground; white, soft at the rim."""
    w, h = 2 * r + 8, r + 8
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    d = np.hypot((xx - w / 2) / r, (yy - h / 2) / (r / 2))
    a = wt.smoothstep(1.0, 0.55, d)
    return wt.rgba(np.ones((h, w, 3)), a), [0.5, 0.5]


def plate_mask(cell_px):
    frame = wt.IsoFrame(cell_px, pad=3)
    rgb = np.zeros((frame.height, frame.width, 3)) + np.array([0.05, 0.06, 0.09])
    return wt.rgba(rgb, frame.diamond_alpha(1.5) * 0.85), frame.pivot_centre()
