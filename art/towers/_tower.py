"""What the towers share: the plate footing that grows with the level, and the render of a
tower's levels, turrets and overlays into its atlas.

Names: `tower/<kind>/l<L>_base` (the main picture of level L, pivot on the cell's centre on
the ground), `tower/<kind>/l<L>_turret_<FF>` (turret frames; the pivot is the turret's turning
centre unless the kind says otherwise), plus the kind's own overlays.
"""

import math

from blend import render_still, render_turns, stage
from shapes import ball, cyl, group, holdout, remove, sandbags, shadow_only, tube

LEVELS = 5
BASE_FRAME = (320, 300)
BASE_ORIGIN = (0.45, 0.3)


def footing(level, parent, radius=0.3):
    """A concrete pad on the plate; sandbags from level 2, a steel skirt with the blue band
    from level 4, corner lamps at level 5."""
    cyl(radius, 0.03, (0, 0, 0.015), "steel_dark", parent=parent, verts=8, bevel=0.01,
        rot=(0, 0, 22.5))
    cyl(radius * 0.9, 0.014, (0, 0, 0.035), "steel", parent=parent, verts=8, bevel=0.005,
        rot=(0, 0, 22.5))
    if level >= 2:
        sandbags(radius - 0.02, (0, 0, 0.04), rows=1 if level == 2 else 2, parent=parent,
                 gap=(200, 250) if level < 4 else None)
    if level >= 4:
        cyl(radius * 0.78, 0.05, (0, 0, 0.065), "steel_dark", parent=parent, verts=8,
            bevel=0.008, rot=(0, 0, 22.5))
        cyl(radius * 0.79, 0.012, (0, 0, 0.075), "blue", parent=parent, verts=8, bevel=0.0,
            rot=(0, 0, 22.5))
    if level >= 5:
        for a in (45, 135, 225, 315):
            x, y = radius * 0.95 * math.cos(math.radians(a)), radius * 0.95 * math.sin(
                math.radians(a))
            tube(0.008, 0.16, (x, y, 0.04), "steel", axis="z", parent=parent)
            ball(0.016, (x, y, 0.21), "yellow", parent=parent)


def scaled(root, scale):
    """Grow a built model about its origin; `scale` is a number or (x, y, z)."""
    s = scale if isinstance(scale, tuple) else (scale,) * 3
    root.scale = tuple(a * b for a, b in zip(root.scale, s))
    return root


def render_levels(atlas, kind, body, turret_proxy=None, levels=range(1, LEVELS + 1),
                  frame=BASE_FRAME, origin=BASE_ORIGIN, name="base", scale=1.0):
    """The main picture of every level. `body(level)` builds it; `turret_proxy(level)` may add
    the turret's bulk as a shadow only, so the hull carries the turret's shadow."""
    stage(*frame, origin=origin)
    for level in levels:
        root = scaled(body(level), scale)
        proxy = None
        if turret_proxy:
            proxy = scaled(turret_proxy(level), scale)
            shadow_only(proxy)
        render_still(atlas, f"tower/{kind}/l{level}_{name}")
        remove(root)
        if proxy:
            remove(proxy)


def render_turret(atlas, kind, make, levels=range(1, LEVELS + 1), frame=(256, 224),
                  origin=(0.5, 0.45), tilt=60.0, count=24, part="turret", scale=1.0):
    """24 direction frames of each level's turret, with no baked shadow (the hull's carries
    it). `make(level)` returns the turret's root, its turning centre at the origin."""
    stage(*frame, origin=origin, shadow=False, tilt=tilt)
    for level in levels:
        root = scaled(make(level), scale)
        render_turns(atlas, root, f"tower/{kind}/l{level}_{part}_{{:02d}}", count)
        remove(root)


def render_overlay(atlas, name, make, hide, frame=(256, 224), origin=(0.5, 0.45), tilt=60.0,
                   count=24, scale=1.0):
    """Direction frames of an overlay (muzzle fire, hot barrels) drawn over a turret: the
    turret built by `hide()` is a holdout, so only what shows in front of it remains."""
    stage(*frame, origin=origin, shadow=False, tilt=tilt)
    root = group("overlay")
    hidden = hide()
    holdout(hidden)
    hidden.parent = root
    make().parent = root
    scaled(root, scale)
    render_turns(atlas, root, name + "_{:02d}", count)
    remove(root)
