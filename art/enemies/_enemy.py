"""What the enemies share: road-unit and aircraft frames, debris pieces and vehicle parts.

Road units show 8 frames numbered as the game picks them: 01 heads up-left along the road
grid, 02 left, 03 down-left, 04 down, 05 down-right, 06 right, 07 up-right, 08 up. Aircraft
show 24 frames, 01 left, 07 down, 13 right, 19 up. Pivots are the unit's ground point; for
flyers the centre of the craft (the game raises it and draws its shadow).
"""

import math

import bpy
from mathutils import Vector

from blend import Atlas, render_still, render_turns, stage
from shapes import ball, box, cyl, group, remove, tube, wheel

ROAD_FRAMES = 8
AIR_FRAMES = 24


def road_angle(frame):
    """Model turn of road frame `frame` (models face +x): 01 faces the grid's -x."""
    return math.radians(180 + 45 * (frame - 1))


def render_road(atlas, kind, make, frame=(192, 160), origin=(0.5, 0.4), part="body",
                shadow=True, before=None):
    """The 8 road frames of `make()`, as `enemy/<kind>/<part>_<NN>`."""
    stage(*frame, origin=origin, shadow=shadow)
    root = make()
    for n in range(1, ROAD_FRAMES + 1):
        root.rotation_euler.z = road_angle(n)
        if before:
            before(n)
        render_still(atlas, f"enemy/{kind}/{part}_{n:02d}")
    remove(root)


def render_air(atlas, kind, make, frame=(256, 224), part="body"):
    """The 24 flight frames of an aircraft, no shadow (the game draws it)."""
    stage(*frame, origin=(0.5, 0.5), shadow=False)
    root = make()
    render_turns(atlas, root, f"enemy/{kind}/{part}_{{:02d}}", AIR_FRAMES)
    remove(root)


def render_parts(atlas, kind, parts, frame=(128, 128)):
    """Debris: each (name, make) a still, tumbled a little, without shadow."""
    stage(*frame, origin=(0.5, 0.5), shadow=False)
    for i, (name, make) in enumerate(parts):
        root = make()
        root.rotation_euler = (math.radians(25 + 40 * i), math.radians(-20 + 35 * i),
                               math.radians(60 * i))
        render_still(atlas, f"enemy/{kind}/part_{name}")
        remove(root)


def render_portrait(atlas, kind, make, flying=False, turn=road_angle(5)):
    """`enemy/<kind>/portrait`: the model filling a 256 x 224 frame, three-quarter view, for
    the encyclopedia and the wave panel."""
    stage(256, 224, origin=(0.5, 0.5 if flying else 0.22), shadow=not flying)
    root = make()
    root.rotation_euler.z = turn
    bpy.context.view_layer.update()
    extent = 0.01
    for obj in root.children_recursive:
        if obj.type == "MESH":
            for corner in obj.bound_box:
                p = obj.matrix_world @ Vector(corner)
                extent = max(extent, abs(p.x), abs(p.y), p.z * 1.4)
    root.scale = (0.5 / extent,) * 3
    render_still(atlas, f"enemy/{kind}/portrait")
    remove(root)


def unit(kind, road=None, air=None, parts=(), frame=None, extra=None, flyer=False):
    """The usual `render()` of a kind: its frames, its portrait, its debris, anything extra.
    A road flyer (`flyer`) gets no shadow."""
    def render():
        atlas = Atlas(f"enemy_{kind}")
        size = {"frame": frame} if frame else {}
        if road:
            render_road(atlas, kind, road, shadow=not flyer, **size)
            render_portrait(atlas, kind, road, flyer)
        if air:
            render_air(atlas, kind, air, **size)
            render_portrait(atlas, kind, air, True, turn=math.radians(225 + 15 * 9))
        if parts:
            render_parts(atlas, kind, parts)
        if extra:
            extra(atlas)
        atlas.save()
    return render


# Vehicle parts, all facing +x, standing on z = 0.

def wheels(root, xs, track, r, w=None, m="tyre", hub="steel_dark"):
    for x in xs:
        for side in (-1, 1):
            wheel(r, w or r * 0.7, (x, side * track / 2, r), parent=root, m=m, hub=hub)


def tracks(root, length, width, h=0.08, w=0.08, wheels_n=5):
    for side in (-1, 1):
        y = side * (width / 2 - w / 2)
        box((length, w, h), (0, y, h / 2 + 0.005), "tyre", parent=root, bevel=min(0.03,
            h * 0.4))
        for k in range(wheels_n):
            x = -length / 2 + h * 0.5 + k * (length - h) / (wheels_n - 1)
            wheel(h * 0.38, 0.02, (x, y - side * (w / 2), h * 0.45), parent=root,
                  m="char_light", hub="steel_dark")


def lights(root, x, ys, z, m="yellow", r=0.012):
    for y in ys:
        ball(r, (x, y, z), m, parent=root, subdiv=1)


def windows(root, x0, x1, y, z, h, m="glass"):
    box((x1 - x0, 0.006, h), ((x0 + x1) / 2, y, z), m, parent=root, bevel=0.003)


def antenna(root, at, h=0.2):
    tube(0.003, h, at, "steel_dark", axis="z", parent=root, verts=5)


def debris_plate(m="rust", size=(0.08, 0.06, 0.012)):
    def make():
        root = group("plate")
        box(size, (0, 0, 0), m, parent=root, bevel=0.004)
        return root
    return make


def debris_wheel(r=0.04):
    def make():
        root = group("wheel")
        wheel(r, r * 0.7, (0, 0, 0), parent=root)
        return root
    return make


def debris_barrel(length=0.2, r=0.014):
    def make():
        root = group("barrel")
        tube(r, length, (-length / 2, 0, 0), "steel_dark", parent=root, verts=10)
        return root
    return make


def debris_box(size, m):
    def make():
        root = group("box")
        box(size, (0, 0, 0), m, parent=root, bevel=0.01)
        return root
    return make


def debris_cyl(r, h, m):
    def make():
        root = group("cyl")
        cyl(r, h, (0, 0, 0), m, parent=root)
        return root
    return make
