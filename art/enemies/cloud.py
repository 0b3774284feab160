"""Storm cloud: a heavy thundercloud (`body`) and its lightning (`flash_<FF>`, 4 frames, the
bolt reaching down FLASH_DROP below the cloud's pivot, its centre)."""

import math
import random

from blend import Atlas, render_still, stage
from shapes import ball, box, group, mat, remove

FLASH_DROP = 1.0


def cloud():
    rng = random.Random(7)
    root = group("cloud")
    for k in range(16):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0, 0.35)
        ball(rng.uniform(0.14, 0.24), (r * math.cos(a) * 1.3, r * math.sin(a), rng.uniform(
            -0.05, 0.12)), "char_light" if k % 3 else "steel", parent=root,
            scale=(1.2, 1.0, 0.7), subdiv=2)
    return root


def bolt(seed):
    rng = random.Random(seed)
    root = group("bolt")
    glow = mat("bolt", ((0.7, 0.85, 1.0), (0.9, 0.95, 1.0)), emit=8.0)
    x, y, z = 0.0, 0.0, -0.05
    while z > -FLASH_DROP * 1.15:
        nx, ny, nz = x + rng.uniform(-0.08, 0.08), y + rng.uniform(-0.08, 0.08), z - 0.12
        mid = ((x + nx) / 2, (y + ny) / 2, (z + nz) / 2)
        length = math.dist((x, y, z), (nx, ny, nz))
        tilt = math.degrees(math.atan2(math.hypot(nx - x, ny - y), z - nz))
        box((0.014, 0.014, length), mid, glow, parent=root, bevel=0.0,
            rot=(0, tilt, math.degrees(math.atan2(ny - y, nx - x))))
        x, y, z = nx, ny, nz
    return root


def render():
    atlas = Atlas("enemy_cloud")
    stage(320, 256, origin=(0.5, 0.5), shadow=False)
    root = cloud()
    render_still(atlas, "enemy/cloud/body")
    remove(root)
    stage(160, 320, origin=(0.5, 0.85), shadow=False)
    for k in range(4):
        root = bolt(k + 1)
        render_still(atlas, f"enemy/cloud/flash_{k + 1:02d}")
        remove(root)
    atlas.save()
