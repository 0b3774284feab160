"""The relief families: each name's shape, made by a seeded sequence so every name differs.

Patch families cycle through blobs, slabs, strips along x and y, corners and rings of growing
size; wall families are strips and corners standing up from the ground.
"""

import numpy as np


def patch_shapes(count, seed, big=1.0, kinds=("blob", "slab", "strip_x", "strip_y", "blob", "corner", "ring")):
    rng = np.random.default_rng(seed)
    shapes = []
    for k in range(count):
        kind = kinds[k % len(kinds)]
        size = (1.2 + 2.6 * (k / max(count - 1, 1)) + rng.uniform(-0.3, 0.4)) * big
        if kind == "blob":
            s = {"kind": "blob", "a": size, "b": size * rng.uniform(0.6, 1.3), "wobble": 0.45}
        elif kind == "slab":
            s = {"kind": "slab", "a": size, "b": size * rng.uniform(0.5, 1.0), "round": 0.35, "wobble": 0.1}
        elif kind == "strip_x":
            s = {"kind": "slab", "a": size * 1.5, "b": 0.7 + 0.2 * rng.random(), "round": 0.3, "wobble": 0.08}
        elif kind == "strip_y":
            s = {"kind": "slab", "a": 0.7 + 0.2 * rng.random(), "b": size * 1.5, "round": 0.3, "wobble": 0.08}
        elif kind == "corner":
            s = {"kind": "corner", "a": size, "b": size, "w": 0.8, "wobble": 0.08}
        else:
            s = {"kind": "ring", "a": size + 0.5, "b": (size + 0.5) * rng.uniform(0.8, 1.1), "w": 0.55, "wobble": 0.15}
        shapes.append(s)
    return shapes


# The lava cliffs' ground: big slabs, one for each corner of a 2 x 2 tiling of one periodic rock
# texture. A level lays them by position (its block's x and y, each modulo 2), never mirrored, so
# neighbours continue each other's rock and the texture repeats only every two slabs. Each slab's
# core covers its block of GROUND_BLOCK road cells and a little more, in case the pivot falls half a
# cell off; the ragged rim past the core shows only where the land ends.
GROUND_BLOCK = 6
GROUND_PERIOD = 2 * GROUND_BLOCK * 2  # half cells: two blocks of 2 * GROUND_BLOCK half cells


def ground_tiles(material, atlas):
    half = GROUND_BLOCK  # the block's half extent in half cells
    tiles = []
    for ty in range(2):
        for tx in range(2):
            tiles.append({"kind": "slab", "a": half + 1.0, "b": half + 1.0, "round": 1.2, "wobble": 0.5,
                          "core": half + 0.5, "material": material, "atlas": atlas,
                          "shift": (tx * GROUND_PERIOD / 2, ty * GROUND_PERIOD / 2)})
    return tiles


def lava_rock_shapes():
    """rlava1 and rlava5 stay loose patches; 2, 3, 4 and 6 are the ground tiles (x, y) = (0, 0),
    (1, 0), (0, 1) and (1, 1)."""
    patches = patch_shapes(6, 9)
    tiles = ground_tiles("lava_ground", "relief_5")
    return [patches[0], tiles[0], tiles[1], tiles[2], patches[4], tiles[3]]


def wall_shapes(count, seed):
    """Straight runs along x and y of 1 to 4 half cells, then corners and a short ring."""
    shapes = []
    for k in range(count):
        group, n = divmod(k, 4)
        length = 0.5 + n * 0.9
        if group == 0:
            shapes.append({"kind": "slab", "a": length, "b": 0.36, "round": 0.08})
        elif group == 1:
            shapes.append({"kind": "slab", "a": 0.36, "b": length, "round": 0.08})
        elif group == 2:
            shapes.append({"kind": "corner", "a": 0.9 + n * 0.6, "b": 0.9 + n * 0.6, "w": 0.36})
        else:
            shapes.append({"kind": "slab", "a": 0.5 + n * 0.5, "b": 0.5 + n * 0.5, "round": 0.1})
    return shapes


def platform_shapes(count, seed):
    rng = np.random.default_rng(seed)
    out = []
    for k in range(count):
        a = 1.0 + 0.5 * k + rng.uniform(0, 0.3)
        b = a * rng.uniform(0.5, 1.0) if k % 2 else a
        out.append({"kind": "slab", "a": a, "b": b, "round": 0.12})
    return out


def island_shapes(count, seed):
    rng = np.random.default_rng(seed)
    return [{"kind": "blob", "a": 1.4 + 0.6 * k, "b": (1.4 + 0.6 * k) * rng.uniform(0.7, 1.2), "wobble": 0.4}
            for k in range(count)]


FAMILIES = [
    {"name": "stone_wall", "material": "stone_wall", "atlas": "relief_1", "height": 0.2,
     "shapes": wall_shapes(16, 1)},
    {"name": "ice_stone_wall", "material": "ice_wall", "atlas": "relief_1", "height": 0.2,
     "shapes": wall_shapes(4, 2)},
    {"name": "ice", "material": "ice", "atlas": "relief_1", "shapes": patch_shapes(15, 3)},
    {"name": "water", "material": "water", "atlas": "relief_1", "shapes": patch_shapes(13, 4, 1.1)},
    {"name": "icewater", "material": "icewater", "atlas": "relief_1", "shapes": patch_shapes(13, 5, 1.1)},
    {"name": "sidewalk", "material": "sidewalk", "atlas": "relief_2",
     "shapes": patch_shapes(32, 6, 0.9, kinds=("slab", "strip_x", "strip_y", "corner"))},
    {"name": "earth", "material": "earth", "atlas": "relief_2", "shapes": patch_shapes(16, 7)},
    {"name": "green", "material": "green", "atlas": "relief_2", "shapes": patch_shapes(6, 8)},
    {"name": "rlava", "material": "rock_lava", "atlas": "relief_3", "shapes": lava_rock_shapes()},
    {"name": "lava", "material": "lava", "atlas": "relief_3", "shapes": patch_shapes(13, 10, 1.1)},
    {"name": "sand", "material": "sand", "atlas": "relief_3", "shapes": patch_shapes(16, 11)},
    {"name": "hole", "material": "hole", "atlas": "relief_3", "hole": True,
     "shapes": [{"kind": "blob", "a": 0.9 + 0.45 * k, "b": 0.8 + 0.4 * k, "wobble": 0.2} for k in range(6)]},
    {"name": "flyland", "material": "green", "atlas": "relief_4", "height": 0.05, "underside": 0.7,
     "shapes": island_shapes(5, 12)},
    {"name": "waterland", "material": "beach", "atlas": "relief_4", "shapes": island_shapes(8, 13)},
    {"name": "waterplatform", "material": "planks", "atlas": "relief_4", "height": 0.08,
     "shapes": platform_shapes(7, 14)},
    {"name": "scifiland", "material": "scifi", "atlas": "relief_4", "height": 0.05,
     "shapes": platform_shapes(7, 15)},
]
