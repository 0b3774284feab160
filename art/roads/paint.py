"""Painting of flat road cells: a kerb distance field per piece, then the road kind's layers."""

import numpy as np

import world_tiles as wt
from road_shapes import CORNER_SIDES, X_MINUS, X_PLUS, Y_MINUS, Y_PLUS

CONVEX_RADIUS = 0.38
TORUS = 192


def side_distance(side, u, v):
    return {X_MINUS: u, X_PLUS: 1 - u, Y_MINUS: v, Y_PLUS: 1 - v}[side]


def chamfer(corner, u, v):
    return {"T": u + v, "R": (1 - u) + v, "B": (1 - u) + (1 - v), "L": u + (1 - v)}[corner]


HALF_FIELD = {
    "R": lambda u, v: u - v,
    "L": lambda u, v: v - u,
    "T": lambda u, v: 1 - u - v,
    "B": lambda u, v: u + v - 1,
}


def kerb_distance(piece, u, v):
    """Distance (in cell sides) from the road's outer boundary, positive on the road."""
    if piece.half is not None:
        return HALF_FIELD[piece.half](u, v)
    terms = [np.full(u.shape, 2.0)]
    for side in range(4):
        if not piece.has(side):
            terms.append(side_distance(side, u, v))
    for corner, (a, b) in CORNER_SIDES.items():
        if not piece.has(a) and not piece.has(b):
            da, db = side_distance(a, u, v), side_distance(b, u, v)
            r = CONVEX_RADIUS
            near = (da < r) & (db < r)
            round_d = r - np.hypot(r - np.minimum(da, r), r - np.minimum(db, r))
            terms.append(np.where(near, round_d, 2.0))
        elif corner in piece.stubs:
            terms.append(chamfer(corner, u, v))
    return np.minimum.reduce(terms)


def inner_window(u, v, margin=0.12):
    """1 well inside the cell, 0 within `margin` of its sides: room for per-piece details."""
    m = np.minimum.reduce([u, 1 - u, v, 1 - v])
    return wt.smoothstep(margin, margin + 0.1, m)


class RoadKind:
    """Torus fields shared by every piece of one road kind."""

    def __init__(self, style, seed):
        self.style = style
        self.grain = wt.torus_noise(TORUS, seed + 1, 20, 90, 0.2)
        self.blotch = wt.torus_noise(TORUS, seed + 2, 2, 10, 1.0)
        self.edge = wt.torus_noise(TORUS, seed + 3, 3, 24, 0.8)
        self.tuft = wt.torus_noise(TORUS, seed + 4, 16, 60, 0.3)
        height = (0.7 * wt.torus_noise(TORUS, seed + 5, 10, 50, 0.5)) / 900.0 * style["bump"]
        self.shade = wt.bump_shade(height)


def paint_piece(kind, frame, piece, seed):
    u, v = frame.u, frame.v
    d = kerb_distance(piece, u, v)
    s = kind.style
    grain = wt.sample_wrap(kind.grain, u, v)
    blotch = wt.sample_wrap(kind.blotch, u, v)
    edge = wt.sample_wrap(kind.edge, u, v)
    shade = wt.sample_wrap(kind.shade, u, v)
    win = inner_window(u, v)
    rng = np.random.default_rng(seed)
    own = wt.torus_noise(64, seed, 1, 6, 1.0)
    own_s = wt.sample_wrap(own, u, v) * win
    if s["style"] == "asphalt":
        rgb, alpha = asphalt_layers(s, d, grain, blotch, edge, own_s)
    else:
        rgb, alpha = dirt_layers(s, d, grain, blotch, edge, own_s, kind, u, v)
    rgb = rgb * shade[..., None]
    axis = piece.straight_axis()
    if axis and s["style"] == "asphalt" and piece.detail not in ("crossing",):
        rgb = centre_dashes(rgb, s, axis, u, v, grain)
    if axis and s["style"] == "dirt":
        rgb = wheel_tracks(rgb, s, axis, u, v, edge)
    if piece.detail:
        rgb = paint_detail(rgb, piece.detail, axis, s, u, v, frame, rng, grain)
    alpha = alpha * frame.diamond_alpha(2.0)
    return wt.rgba(rgb, alpha)


def asphalt_layers(s, d, grain, blotch, edge, own):
    verge = 0.055
    kerb = verge + 0.07
    tar = (np.array(s["tar"]) * (1 + 0.05 * blotch + 0.045 * own)[..., None]) + 0.05 * grain[..., None] * np.array(s["tar"])
    gutter = wt.smoothstep(kerb, kerb + 0.12, d)
    tar = tar * (0.86 + 0.14 * gutter)[..., None]
    # The kerb: lit top, dark foot toward the road.
    k = (d - verge) / (kerb - verge)
    kerb_col = np.array(s["kerb"]) * (1.08 - 0.28 * np.clip(k, 0, 1))[..., None]
    kerb_col = kerb_col * (1 + 0.04 * grain)[..., None]
    shoulder = np.array(s["shoulder"]) * (1 + 0.08 * grain + 0.05 * edge)[..., None]
    rgb = np.where((d < verge)[..., None], shoulder, np.where((d < kerb)[..., None], kerb_col, tar))
    foot = np.exp(-(((d - kerb) / 0.012) ** 2))
    rgb = rgb * (1 - 0.35 * foot)[..., None]
    alpha = wt.smoothstep(-0.005, 0.03 + 0.012 * np.clip(edge, -1.5, 1.5), d)
    return rgb, alpha


def dirt_layers(s, d, grain, blotch, edge, own, kind, u, v):
    dirt = np.array(s["dirt"]) * (1 + 0.07 * blotch + 0.06 * own + 0.06 * grain)[..., None]
    # Packed middle, looser and lighter toward the sides.
    loose = wt.smoothstep(0.25, 0.05, d)
    dirt = wt.mix(dirt, np.array(s["loose"]) * (1 + 0.05 * grain)[..., None], loose * 0.6)
    tuft = wt.sample_wrap(kind.tuft, u, v)
    grass_edge = 0.07 + 0.035 * np.clip(edge, -1.5, 1.5) + 0.02 * np.clip(tuft, -1.5, 1.5)
    grass = np.array(s["grass"]) * (1 + 0.10 * tuft)[..., None]
    is_grass = wt.smoothstep(grass_edge + 0.01, grass_edge - 0.01, d)
    rgb = wt.mix(dirt, grass, is_grass)
    # Grass fades into the ground beyond the road, the dirt's edge is ragged.
    alpha = wt.smoothstep(0.0, 0.04 + 0.015 * np.clip(tuft, -1.5, 1.5), d) * np.clip(1 - is_grass * 0.35, 0, 1)
    return rgb, alpha


def centre_dashes(rgb, s, axis, u, v, grain):
    along, across = (u, v) if axis == "x" else (v, u)
    line = np.exp(-(((across - 0.5) / 0.022) ** 6))
    dash = wt.smoothstep(0.18, 0.2, along) * wt.smoothstep(0.82, 0.8, along)
    paint = line * dash * (0.92 + 0.08 * grain)
    return wt.mix(rgb, np.array(s["paint"]), paint)


def wheel_tracks(rgb, s, axis, u, v, edge):
    along, across = (u, v) if axis == "x" else (v, u)
    t = np.exp(-(((across - 0.33 - 0.01 * edge) / 0.05) ** 2)) + np.exp(-(((across - 0.67 + 0.01 * edge) / 0.05) ** 2))
    fade = wt.smoothstep(0.0, 0.25, along) * wt.smoothstep(1.0, 0.75, along)
    return rgb * (1 - 0.24 * t * fade)[..., None]


def paint_detail(rgb, detail, axis, s, u, v, frame, rng, grain):
    along, across = (u, v) if axis != "y" else (v, u)
    if detail == "crossing" and s["style"] == "asphalt":
        bars = (np.sin(across * np.pi * 9) > 0.1) & (np.abs(along - 0.5) < 0.18) & (across > 0.15) & (across < 0.85)
        return wt.mix(rgb, np.array(s["paint"]), bars * (0.9 + 0.1 * grain))
    if detail == "stop" and s["style"] == "asphalt":
        bar = (np.abs(along - 0.75) < 0.03) & (across > 0.14) & (across < 0.86)
        return wt.mix(rgb, np.array(s["paint"]), bar * 0.95)
    if detail == "manhole" and s["style"] == "dirt":
        cu, cv = rng.uniform(0.35, 0.65, 2)
        r = np.hypot((u - cu) / 0.16, (v - cv) / 0.11) + 0.25 * grain
        water = wt.smoothstep(1.0, 0.85, r)
        sky = np.array([0.42, 0.50, 0.58]) * (1 + 0.15 * np.clip(u - v, -1, 1))[..., None]
        out = rgb * (1 - 0.25 * wt.smoothstep(1.35, 1.0, r))[..., None]
        return wt.mix(out, sky, water * 0.85)
    if detail == "manhole":
        cu, cv = rng.uniform(0.35, 0.65, 2)
        r = np.hypot(u - cu, v - cv)
        lid = wt.smoothstep(0.105, 0.095, r)
        rim = np.exp(-(((r - 0.1) / 0.012) ** 2))
        ribs = 0.92 + 0.08 * np.sign(np.sin((u - v) * 90))
        col = np.array(s.get("metal", (0.30, 0.30, 0.31))) * ribs[..., None]
        out = wt.mix(rgb, col, lid * 0.95)
        return out * (1 - 0.4 * rim)[..., None]
    if detail == "patch":
        cu, cv = rng.uniform(0.3, 0.7, 2)
        wu, wv = rng.uniform(0.1, 0.2, 2)
        box = (np.abs(u - cu) < wu) & (np.abs(v - cv) < wv)
        tone = 0.82 if s["style"] == "asphalt" else 1.12
        return rgb * np.where(box, tone, 1.0)[..., None]
    if detail == "cracks":
        n = wt.torus_noise(96, int(rng.integers(1 << 30)), 3, 12, 0.8)
        c = np.exp(-((wt.sample_wrap(n, u, v) / 0.06) ** 2)) * inner_window(u, v, 0.2)
        return rgb * (1 - 0.35 * c)[..., None]
    return rgb
