"""The building plate: a pale bevelled concrete slab with bolts, and its plus and minus marks."""

import numpy as np

import world_tiles as wt

GAP = 0.035  # ground shows between neighbouring plates
BEVEL = 0.075
CONCRETE = np.array([0.83, 0.82, 0.78])
PLUS = np.array([0.30, 0.78, 0.32])
MINUS = np.array([0.88, 0.26, 0.20])


def paint_plate(frame, marker):
    u, v = frame.u, frame.v
    grain = wt.sample_wrap(wt.torus_noise(160, 31, 25, 80, 0.2), u, v)
    stain = wt.sample_wrap(wt.torus_noise(160, 32, 2, 8, 1.2), u, v)
    dist = {"xm": u, "xp": 1 - u, "ym": v, "yp": 1 - v}
    m = np.minimum.reduce(list(dist.values()))
    nearest = np.argmin(np.stack(list(dist.values())), axis=0)
    # Light per facing: upper left lit, lower right in shade.
    facing = np.array([1.12, 0.74, 1.0, 0.90])[nearest]
    t = np.clip((m - GAP) / (BEVEL - GAP), 0, 1)
    bevel = facing * (1 - t) + 1.0 * t
    col = CONCRETE * (1 + 0.035 * grain - 0.04 * np.clip(stain, 0, 2))[..., None] * bevel[..., None]
    # A thin dark joint where the bevel meets the top, and a soft shadow under the slab's edge.
    seam = np.exp(-(((m - BEVEL) / 0.006) ** 2))
    col = col * (1 - 0.12 * seam)[..., None]
    col = bolts(col, u, v)
    if marker:
        col = mark(col, u, v, marker)
    alpha = wt.smoothstep(GAP - 0.006, GAP + 0.006, m)
    return wt.rgba(col, alpha * frame.diamond_alpha(1.0))


def bolts(col, u, v):
    for cu in (0.2, 0.8):
        for cv in (0.2, 0.8):
            r = np.hypot(u - cu, v - cv)
            head = wt.smoothstep(0.03, 0.022, r)
            light = np.clip(1.0 - 8 * ((u - cu) + (v - cv)), 0.6, 1.3)
            col = wt.mix(col, np.array([0.55, 0.55, 0.56])[None, None] * light[..., None], head)
    return col


def mark(col, u, v, marker):
    # A sign painted flat on the slab, in axes that run across and down the screen.
    x = (u - v) / np.sqrt(2)
    y = (u + v - 1) / np.sqrt(2)
    r = np.hypot(x, y)
    disc = wt.smoothstep(0.30, 0.285, r)
    ring = disc - wt.smoothstep(0.255, 0.24, r)
    bar_h = (np.abs(y) < 0.045) & (np.abs(x) < 0.17)
    bar_v = (np.abs(x) < 0.045) & (np.abs(y) < 0.17)
    sign = bar_h | (bar_v & (marker > 0))
    colour = PLUS if marker > 0 else MINUS
    col = wt.mix(col, colour * 0.55, disc * 0.25)
    col = wt.mix(col, colour, ring * 0.95)
    col = wt.mix(col, colour, sign * 0.95)
    return col
