"""Anti-air launcher: a mast on a sandbagged pad and a four-rail launcher in 24 frames.

Loaded rockets are separate sprites (`rocket_<FF>`, pivot on the rocket's centre) that the
game lays on the rails; `rocket_slots.json` in the cache gives, per frame, each rail's screen
offset from the launcher's pivot (its turning centre) and a depth (+ is behind the launcher).
`missile` and `missile_super` are the rockets in flight, pointing up (the game turns them).
"""

import json
import math

import bpy
from mathutils import Vector

from blend import Atlas, frame_angle, render_still, render_turns, screen_offset, stage
from shapes import ball, box, cyl, group, remove, tube
from _tower import footing, render_levels, render_turret

KIND = "pvo"
SCALE = 1.3
TURRET_Z = 0.3          # before SCALE: the turning centre shows 0.338 above the cell's centre
ELEVATION = 35          # degrees the rails point up
SLOTS = [(0.05, -0.05, -0.028), (0.05, 0.05, -0.028), (0.05, -0.05, 0.032), (0.05, 0.05, 0.032)]


def mount(level):
    root = group("mount")
    footing(level, root, radius=0.28)
    cyl(0.11, 0.06, (0, 0, 0.07), "steel_dark", parent=root, verts=8, rot=(0, 0, 22.5))
    cyl(0.045, TURRET_Z - 0.1, (0, 0, 0.1 + (TURRET_Z - 0.12) / 2), "steel", parent=root,
        verts=12)
    if level >= 2:
        box((0.1, 0.08, 0.07), (-0.14, 0.12, 0.075), "olive", parent=root, bevel=0.01)
    if level >= 3:
        for a in (30, 150, 270):
            r = math.radians(a)
            box((0.2, 0.025, 0.025), (0.08 * math.cos(r), 0.08 * math.sin(r), 0.1), "steel",
                parent=root, rot=(0, 0, a), bevel=0.004)
    if level >= 4:
        cyl(0.035, 0.05, (0.16, -0.1, 0.1), "white", parent=root, r2=0.02, rot=(0, 50, -30))
        tube(0.006, 0.08, (0.16, -0.1, 0.04), "steel_dark", axis="z", parent=root)
    if level >= 5:
        tube(0.005, 0.35, (-0.17, -0.05, 0.05), "steel_dark", axis="z", parent=root)
        ball(0.012, (-0.17, -0.05, 0.4), "red_light", parent=root)
    return root


def launcher(level):
    """Turning centre at the origin; rails along +x, raised by ELEVATION."""
    root = group("launcher")
    cyl(0.07, 0.04, (0, 0, -0.03), "steel_dark", parent=root, verts=14)
    box((0.06, 0.16, 0.06), (-0.01, 0, 0.0), "olive", parent=root, bevel=0.01)
    rails = group("rails", parent=root, rot=(0, -ELEVATION, 0))
    size = 1 + 0.04 * (level - 1)
    for side in (-1, 1):
        box((0.3 * size, 0.02, 0.11), (0.02, side * 0.095, 0.002), "olive", parent=rails,
            bevel=0.006)
        box((0.3 * size, 0.022, 0.015), (0.02, side * 0.095, 0.05), "blue" if level >= 4 else
            "olive_dark", parent=rails, bevel=0.003)
    for _, y, z in SLOTS:
        box((0.26 * size, 0.012, 0.006), (0.02, y, z - 0.012), "steel_dark", parent=rails,
            bevel=0.0)
    box((0.02, 0.2, 0.12), (-0.13 * size, 0, 0.002), "olive_dark", parent=rails, bevel=0.005)
    if level >= 3:
        box((0.08, 0.05, 0.08), (-0.05, -0.12, 0.04), "olive_dark", parent=root, bevel=0.01)
        cyl(0.03, 0.02, (-0.05, -0.12, 0.09), "glass", parent=root, rot=(0, 90, 0))
    if level >= 5:
        cyl(0.06, 0.01, (-0.06, 0.0, 0.09), "white", parent=root, r2=0.03, rot=(0, 60, 0))
        tube(0.004, 0.06, (-0.06, 0.0, 0.03), "steel_dark", axis="z", parent=root)
    return root


def rocket(m="white", length=0.22):
    """A rocket along +x centred at the origin."""
    root = group("rocket")
    tube(0.016, length * 0.8, (-length / 2, 0, 0), m, parent=root, verts=10, bevel=0.003)
    cyl(0.016, length * 0.2, (length * 0.4, 0, 0), m, parent=root, rot=(0, 90, 0), r2=0.002,
        verts=10)
    box((length * 0.12, 0.006, 0.018), (length * 0.35, 0, 0), "red_light" if m == "white"
        else "white", parent=root, bevel=0.0)
    for a in (0, 90):
        box((0.05, 0.06, 0.004), (-length / 2 + 0.03, 0, 0), "steel", parent=root,
            rot=(a, 0, 0), bevel=0.0)
    return root


def slot_table():
    """Screen offset and depth of each rail's centre for every frame."""
    cam = bpy.context.scene.camera
    view = cam.matrix_world.to_3x3() @ Vector((0, 0, -1))
    table = {}
    for frame in range(1, 25):
        turn = frame_angle(frame, 24)
        rows = []
        for x, y, z in SLOTS:
            el = math.radians(ELEVATION)
            px, pz = x * math.cos(el) - z * math.sin(el), x * math.sin(el) + z * math.cos(el)
            p = Vector((px * math.cos(turn) - y * math.sin(turn),
                        px * math.sin(turn) + y * math.cos(turn), pz))
            sx, sy = screen_offset(p * SCALE)
            rows.append([round(sx, 3), round(sy, 3), round(p.dot(view) * SCALE * 0.4, 3)])
        table[f"{frame:02d}"] = rows
    return table


def render():
    atlas = Atlas(f"tower_{KIND}")
    render_levels(atlas, KIND, mount, scale=SCALE)
    render_turret(atlas, KIND, launcher, frame=(256, 224), scale=SCALE)
    (atlas.dir / "rocket_slots.json").write_text(json.dumps(slot_table(), indent=1))
    stage(96, 96, origin=(0.5, 0.5), shadow=False)
    holder = group("holder", rot=(0, -ELEVATION, 0))
    holder.scale = (SCALE,) * 3
    rocket().parent = holder
    render_turns(atlas, holder, f"tower/{KIND}/rocket_{{:02d}}", 24)
    remove(holder)
    stage(64, 96, origin=(0.5, 0.5), shadow=False, tilt=0.0)
    for name, m in (("missile", "white"), ("missile_super", "red_light")):
        flying = group("flying", rot=(0, 0, 135))   # straight up on screen
        rocket(m, 0.3).parent = flying
        render_still(atlas, f"tower/{KIND}/{name}")
        remove(flying)
    atlas.save()
