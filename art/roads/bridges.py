"""Bridge spans and ramps: the road surface lifted by the height a unit climbs on a ramp."""

import numpy as np
from PIL import Image, ImageDraw

import paint
import world_tiles as wt
from road_shapes import STRAIGHT_X, STRAIGHT_Y, Piece

LIFT_UNITS = 0.28  # a unit on a bridge is drawn this much higher
SS = 3  # supersampling of the drawn parts


class SurfaceFrame:
    """A frame whose tile coordinates come from a lifted or sloped surface."""

    def __init__(self, frame, height_of):
        self.frame = frame
        self.width, self.height = frame.width, frame.height
        a = (frame.px - frame.w / 2) / (frame.w / 2)
        y = frame.py  # pixels below the diamond's top
        h = frame.h
        # Solve screen y = (u + v) h / 2 - z(u, v) for a height linear in u or v.
        kind, base, slope = height_of
        if kind == "u":
            # v = u - a; y = (2u - a) h / 2 - (base + slope u)
            u = (y + a * h / 2 + base) / (h - slope)
            v = u - a
        else:
            # u = v + a; y = (2v + a) h / 2 - (base + slope v)
            v = (y - a * h / 2 + base) / (h - slope)
            u = v + a
        self.u, self.v = u, v
        self.edge_px = frame.edge_px

    def diamond_alpha(self, bleed=2.0):
        e = bleed / self.edge_px
        d = np.minimum.reduce([self.u + e, 1 + e - self.u, self.v + e, 1 + e - self.v])
        return np.clip(d * self.edge_px + 0.5, 0.0, 1.0)


def paint_bridge(kind, what, number, cell_px):
    lift = int(round(LIFT_UNITS * 150))
    frame = wt.IsoFrame(cell_px, pad=3, lift=lift + 14)
    steel = number in (78, 79)
    along = "x" if what.endswith("_x") or what.startswith("ramp_x") else "y"
    deck_piece = Piece(STRAIGHT_X if along == "x" else STRAIGHT_Y, variant=20 + number)
    if what.startswith("span"):
        height_of = ("u", lift, 0.0)
    elif what == "ramp_xp":
        height_of = ("u", 0.0, lift)
    elif what == "ramp_xm":
        height_of = ("u", lift, -lift)
    elif what == "ramp_yp":
        height_of = ("v", 0.0, lift)
    else:
        height_of = ("v", lift, -lift)
    surf = SurfaceFrame(frame, height_of)
    deck = paint.paint_piece(kind, surf, deck_piece, kind.style["seed"] * 1000 + 900 + number)
    if kind.style["style"] == "dirt" and what.startswith("span"):
        deck = planks(deck, surf, along, kind.style)
    # Bridges are solid to their kerbs: fill the deck's sides so no ground shows through.
    deck[..., 3] = np.where(surf.diamond_alpha(1.0) > 0, np.maximum(deck[..., 3], surf.diamond_alpha(1.0)), 0)
    deck = fill_shoulders(deck, surf, along, kind.style)

    def z_at(u, v):
        k, base, slope = height_of
        return base + slope * (u if k == "u" else v)

    below = Image.new("RGBA", (frame.width * SS, frame.height * SS))
    above = Image.new("RGBA", (frame.width * SS, frame.height * SS))
    db, da = ImageDraw.Draw(below), ImageDraw.Draw(above)

    def pt(u, v, z=0.0):
        x, y = frame.to_screen(u, v, z)
        return (x * SS, y * SS)

    wall = tuple(int(c * 255) for c in (kind.style["rail"] if steel else (0.62, 0.61, 0.58)))
    wall_dark = tuple(int(c * 0.72) for c in wall)
    rail = tuple(int(c * 255) for c in kind.style["rail"])
    thick = 9
    if what.startswith("span"):
        # Pillar under the middle of the deck, then the near side girder.
        cx, cy = pt(0.5, 0.5, 0)
        pw = 9 * SS
        pillar = (150, 148, 142) if not steel else (95, 98, 104)
        db.rectangle([cx - pw, cy - lift * SS, cx + pw, cy], fill=pillar)
        db.rectangle([cx + pw * 0.3, cy - lift * SS, cx + pw, cy], fill=tuple(int(c * 0.75) for c in pillar))
        db.ellipse([cx - pw * 1.4, cy - pw * 0.5, cx + pw * 1.4, cy + pw * 0.5], fill=(0, 0, 0, 60))
        if along == "x":
            a0, a1 = (0, 1), (1, 1)  # near side runs along y + 1
            face = wall
        else:
            a0, a1 = (1, 0), (1, 1)  # near side runs along x + 1
            face = wall_dark
        top0, top1 = pt(*a0, lift), pt(*a1, lift)
        depth = (thick + (8 if steel else 0)) * SS
        da.polygon([top0, top1, (top1[0], top1[1] + depth), (top0[0], top0[1] + depth)], fill=face)
        if steel:
            truss(da, top0, top1, depth, tuple(int(c * 0.6) for c in face))
        railings(da, frame, along, lambda u, v: lift, rail, pt, steel)
    else:
        # The ramp's side wall under its near edge, and the abutment at its high end when it faces us.
        if along == "x":
            e0, e1 = (0, 1), (1, 1)
            face = wall
        else:
            e0, e1 = (1, 0), (1, 1)
            face = wall_dark
        z0, z1 = z_at(*e0), z_at(*e1)
        da.polygon([pt(*e0, 0), pt(*e1, 0), pt(*e1, z1), pt(*e0, z0)], fill=face)
        if what == "ramp_xp":
            da.polygon([pt(1, 0, 0), pt(1, 1, 0), pt(1, 1, lift), pt(1, 0, lift)], fill=wall_dark)
        if what == "ramp_yp":
            da.polygon([pt(0, 1, 0), pt(1, 1, 0), pt(1, 1, lift), pt(0, 1, lift)], fill=wall)
        railings(da, frame, along, z_at, rail, pt, steel)
    below = np.asarray(below.resize((frame.width, frame.height), Image.LANCZOS)).astype(float) / 255
    above = np.asarray(above.resize((frame.width, frame.height), Image.LANCZOS)).astype(float) / 255
    img = wt.over(below, deck)
    img = wt.over(img, above)
    return img, frame.pivot_centre()


def fill_shoulders(deck, surf, along, style):
    """Where the road paint leaves its soft verge, the deck shows its own surface."""
    base = np.array(style["deck"])
    a = deck[..., 3:4]
    inside = surf.diamond_alpha(1.0)[..., None]
    rgb = deck[..., :3] * a + base * (1 - a)
    out = deck.copy()
    out[..., :3] = np.where(inside > 0, rgb, deck[..., :3])
    out[..., 3] = inside[..., 0]
    return out


def planks(deck, surf, along, style):
    across = surf.u if along == "y" else surf.v
    lines = np.exp(-((np.sin(across * np.pi * 7) / 0.08) ** 2))
    out = deck.copy()
    out[..., :3] *= (1 - 0.35 * lines)[..., None]
    return out


def truss(draw, top0, top1, depth, colour):
    n = 4
    for k in range(n):
        x0 = top0[0] + (top1[0] - top0[0]) * k / n
        y0 = top0[1] + (top1[1] - top0[1]) * k / n
        x1 = top0[0] + (top1[0] - top0[0]) * (k + 1) / n
        y1 = top0[1] + (top1[1] - top0[1]) * (k + 1) / n
        draw.line([(x0, y0), (x1, y1 + depth)], fill=colour, width=2 * SS)
        draw.line([(x0, y0 + depth), (x1, y1)], fill=colour, width=2 * SS)


def railings(draw, frame, along, z_at, colour, pt, steel):
    """Posts and a top rail on both long sides; the far side is drawn first."""
    sides = [((0, 0), (1, 0)), ((0, 1), (1, 1))] if along == "x" else [((0, 0), (0, 1)), ((1, 0), (1, 1))]
    height = 11
    dark = tuple(int(c * 0.7) for c in colour)
    for (a0, a1) in sides:
        posts = 5
        for k in range(posts + 1):
            t = k / posts
            u = a0[0] + (a1[0] - a0[0]) * t
            v = a0[1] + (a1[1] - a0[1]) * t
            z = z_at(u, v)
            b, tp = pt(u, v, z), pt(u, v, z + height)
            draw.line([b, tp], fill=dark, width=int(2 * SS))
        zs = [z_at(*a0), z_at(*a1)]
        for off, wdt in ((height, 2.4), (height * 0.5, 1.6)):
            draw.line([pt(*a0, zs[0] + off), pt(*a1, zs[1] + off)], fill=colour, width=int(wdt * SS))
