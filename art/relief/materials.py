"""Materials of relief patches: a surface colour from grid position and edge distance."""

import numpy as np

import world_tiles as wt
from families import GROUND_PERIOD

_TEX = {}


def tex(seed, lo, hi, slope=1.0):
    key = (seed, lo, hi, slope)
    if key not in _TEX:
        _TEX[key] = wt.torus_noise(256, seed, lo, hi, slope)
    return _TEX[key]


def field(seed, gx, gy, lo, hi, slope=1.0, period=16.0):
    return wt.sample_wrap(tex(seed, lo, hi, slope), gx / period, gy / period)


def colour(c):
    return np.array(c, dtype=float)


class Material:
    edge_soft = 0.12
    opacity = 1.0
    side = (0.5, 0.5, 0.5)

    def __init__(self, base, light, grain=0.06, rim=None, rim_width=0.25, seed=1):
        self.base, self.light = colour(base), colour(light)
        self.grain, self.rim, self.rim_width, self.seed = grain, rim, rim_width, seed

    def side_colour(self):
        return colour(self.side)

    def body(self, gx, gy, d, rng):
        t = wt.smoothstep(-1.5, 1.5, field(self.seed, gx, gy, 1, 8))
        rgb = wt.mix(self.base, self.light, t)
        return rgb * (1 + self.grain * field(self.seed + 1, gx, gy, 30, 120, 0.2))[..., None]

    def surface(self, gx, gy, d, rng):
        rgb = self.body(gx, gy, d, rng)
        if self.rim is not None:
            r = wt.smoothstep(self.rim_width, 0.0, d)
            rgb = wt.mix(rgb, colour(self.rim), r * 0.85)
        return rgb


class Water(Material):
    edge_soft = 0.05

    def body(self, gx, gy, d, rng):
        deep = wt.smoothstep(0.0, 1.6, d)
        rgb = wt.mix(self.light, self.base, deep)
        ripple = field(self.seed + 2, gx * 1.0, gy * 2.2, 20, 60, 0.3)
        rgb = rgb * (1 + 0.05 * ripple)[..., None]
        glint = np.clip(ripple - 2.0, 0, 1)
        return rgb + glint[..., None] * 0.25


class Ice(Material):
    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        crack = np.exp(-((field(self.seed + 3, gx, gy, 3, 14, 0.8) / 0.07) ** 2))
        return rgb * (1 - 0.22 * crack)[..., None] + 0.05


class IceWater(Water):
    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        floe = wt.smoothstep(0.9, 1.1, field(self.seed + 4, gx, gy, 2, 10))
        return wt.mix(rgb, colour((0.88, 0.94, 0.98)), floe)


class Tiles(Material):
    """Square paving slabs with joints."""

    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        fu, fv = (gx * 1.0) % 1.0, (gy * 1.0) % 1.0
        joint = np.minimum(np.minimum(fu, 1 - fu), np.minimum(fv, 1 - fv))
        j = wt.smoothstep(0.06, 0.0, joint)
        cell = np.floor(gx) * 7 + np.floor(gy) * 13
        tone = 1 + 0.05 * np.sin(cell * 12.9898)
        return rgb * tone[..., None] * (1 - 0.3 * j)[..., None]


class Lava(Material):
    edge_soft = 0.08

    def body(self, gx, gy, d, rng):
        flow = field(self.seed, gx, gy, 2, 12)
        cracks = np.exp(-((field(self.seed + 3, gx, gy, 3, 14, 0.8) / 0.12) ** 2))
        pool = wt.smoothstep(0.6, 1.8, flow + 0.9 * wt.smoothstep(0.3, 1.6, d))
        hot = np.clip(np.maximum(pool, cracks * wt.smoothstep(0.05, 0.3, d)), 0, 1)
        crust = colour((0.16, 0.10, 0.08)) * (1 + 0.15 * field(self.seed + 1, gx, gy, 20, 80, 0.3))[..., None]
        glow = wt.mix(colour((0.90, 0.28, 0.05)), colour((1.0, 0.78, 0.30)), hot)
        return wt.mix(crust, glow, hot)


class RockLava(Material):
    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        vein = np.exp(-((field(self.seed + 2, gx, gy, 3, 12, 0.8) / 0.08) ** 2)) * wt.smoothstep(0.1, 0.5, d)
        return wt.mix(rgb, colour((1.0, 0.45, 0.10)), vein)


class LavaGround(Material):
    """Cooled lava as the whole ground: basalt, rust-brown where it weathered, a network of cracks
    and a few glowing seams, lit by its own bumps. Every field has the tiling's period, so slabs
    laid by position continue each other."""

    edge_soft = 0.15

    def __init__(self, period, seed):
        super().__init__((0.25, 0.22, 0.21), (0.37, 0.33, 0.31), 0.10, seed=seed)
        self.period = period
        height = tex(seed + 6, 3, 40, 1.2) * 0.8 + tex(seed + 7, 40, 120, 0.2) * 0.15
        self.shade = wt.bump_shade(height / 260.0)

    def at(self, offset, gx, gy, lo, hi, slope=1.0):
        return field(self.seed + offset, gx, gy, lo, hi, slope, period=self.period)

    def body(self, gx, gy, d, rng):
        rgb = wt.mix(self.base, self.light, wt.smoothstep(-1.4, 1.4, self.at(0, gx, gy, 2, 8)))
        rust = wt.smoothstep(0.5, 1.8, self.at(1, gx, gy, 2, 7))
        rgb = wt.mix(rgb, colour((0.33, 0.21, 0.16)), rust * 0.7)
        rgb = rgb * (1 + self.grain * self.at(2, gx, gy, 40, 120, 0.2))[..., None]
        # Plates of cooled crust: dark cracks where a noise crosses zero.
        crack = np.exp(-((self.at(3, gx, gy, 3, 9, 0.6) / 0.06) ** 2))
        rgb = rgb * (1 - 0.45 * crack)[..., None]
        shade = wt.sample_wrap(self.shade, gx / self.period, gy / self.period)
        rgb = rgb * shade[..., None]
        # Some cracks still glow: where a broad heat field is high, brightest in its middle.
        heat = wt.smoothstep(0.6, 1.8, self.at(4, gx, gy, 3, 8))
        seam = np.exp(-((self.at(5, gx, gy, 4, 10, 0.8) / 0.05) ** 2)) * heat
        glow = wt.mix(colour((0.85, 0.22, 0.04)), colour((1.0, 0.70, 0.25)), heat)
        rgb = wt.mix(rgb, glow, np.clip(seam * 1.1, 0, 1))
        return wt.mix(rgb, colour((0.55, 0.16, 0.05)), (heat * 0.12)[..., None] * (1 - seam)[..., None])


class Sand(Material):
    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        ripple = np.sin((gx + 0.4 * gy) * 5.0 + 2.0 * field(self.seed + 2, gx, gy, 1, 4))
        return rgb * (1 + 0.04 * ripple)[..., None]


class Grass(Material):
    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        tuft = field(self.seed + 2, gx, gy, 40, 140, 0.1)
        return rgb * (1 + 0.08 * tuft)[..., None]


class Planks(Material):
    side = (0.36, 0.25, 0.16)

    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        board = (gy * 2.5) % 1.0
        seam = wt.smoothstep(0.08, 0.0, np.minimum(board, 1 - board))
        tone = 1 + 0.06 * np.sin(np.floor(gy * 2.5) * 7.1)
        return rgb * tone[..., None] * (1 - 0.4 * seam)[..., None]


class Scifi(Material):
    side = (0.30, 0.34, 0.40)

    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        fu, fv = (gx * 0.5) % 1.0, (gy * 0.5) % 1.0
        joint = np.minimum(np.minimum(fu, 1 - fu), np.minimum(fv, 1 - fv))
        seam = wt.smoothstep(0.04, 0.0, joint)
        light = wt.smoothstep(0.12, 0.05, np.abs(d - 0.25))
        rgb = rgb * (1 - 0.35 * seam)[..., None]
        return wt.mix(rgb, colour((0.45, 0.85, 1.0)), light * 0.8)


class Wall(Material):
    """Fieldstones in mortar, seen on the wall's top."""

    def body(self, gx, gy, d, rng):
        rgb = super().body(gx, gy, d, rng)
        cell = field(self.seed + 5, gx, gy, 10, 24, 0.0, period=8.0)
        mortar = np.exp(-((cell / 0.25) ** 2))
        return rgb * (1 - 0.35 * mortar)[..., None]


class Hole(Material):
    def body(self, gx, gy, d, rng):
        deep = wt.smoothstep(0.0, 0.8, d)
        return wt.mix(colour((0.30, 0.22, 0.15)), colour((0.09, 0.07, 0.06)), deep)


def _side(m, c):
    m.side = c
    return m


MATERIALS = {
    "stone_wall": _side(Wall((0.52, 0.50, 0.46), (0.66, 0.63, 0.58), 0.08, seed=11), (0.50, 0.48, 0.44)),
    "ice_wall": _side(Wall((0.70, 0.80, 0.88), (0.86, 0.92, 0.97), 0.06, seed=12), (0.62, 0.72, 0.82)),
    "ice": Ice((0.72, 0.84, 0.92), (0.86, 0.93, 0.98), 0.03, rim=(0.95, 0.98, 1.0), rim_width=0.2, seed=13),
    "water": Water((0.14, 0.40, 0.58), (0.34, 0.62, 0.70), seed=14, rim=(0.80, 0.88, 0.88), rim_width=0.12),
    "icewater": IceWater((0.16, 0.38, 0.52), (0.40, 0.62, 0.72), seed=15, rim=(0.92, 0.96, 1.0), rim_width=0.2),
    "sidewalk": Tiles((0.62, 0.62, 0.60), (0.72, 0.72, 0.70), 0.05, rim=(0.80, 0.80, 0.78), rim_width=0.14, seed=16),
    "earth": Material((0.48, 0.36, 0.24), (0.58, 0.45, 0.31), 0.10, seed=17),
    "green": Grass((0.30, 0.54, 0.18), (0.40, 0.64, 0.24), 0.05, seed=18),
    "lava_ground": LavaGround(GROUND_PERIOD, seed=26),
    "rock_lava": RockLava((0.20, 0.18, 0.18), (0.30, 0.27, 0.26), 0.10, seed=19),
    "lava": Lava((0.2, 0.1, 0.05), (1.0, 0.6, 0.2), seed=20),
    "sand": Sand((0.80, 0.70, 0.48), (0.88, 0.80, 0.58), 0.06, seed=21),
    "hole": Hole((0.1, 0.1, 0.1), (0.2, 0.2, 0.2), seed=22),
    "beach": Grass((0.34, 0.58, 0.22), (0.42, 0.66, 0.26), 0.05, rim=(0.88, 0.80, 0.58), rim_width=0.45, seed=23),
    "planks": Planks((0.55, 0.40, 0.26), (0.66, 0.50, 0.34), 0.06, seed=24),
    "scifi": Scifi((0.42, 0.46, 0.52), (0.52, 0.56, 0.62), 0.04, seed=25),
}
