"""Shapes and materials for the models: bevelled boxes, cylinders, prisms and blobs.

Every shape takes `at` (centre, or base centre where noted), a material (a `Mat` or a palette
name), an optional `rot` in degrees and a `parent`. All land in the model collection.
"""

import math

import bmesh
import bpy
from mathutils import Euler, Vector

from blend import MODEL

# The game's colours. The enemy is rust red and charcoal, the player olive and steel with a
# blue accent; pale concrete marks what can be built on.
PALETTE = {
    "rust": ((0.36, 0.055, 0.025), (0.46, 0.085, 0.04)),
    "rust_dark": ((0.20, 0.035, 0.02), (0.26, 0.05, 0.03)),
    "charcoal": ((0.045, 0.045, 0.05), (0.07, 0.068, 0.07)),
    "char_light": ((0.12, 0.12, 0.13), (0.16, 0.16, 0.17)),
    "olive": ((0.085, 0.12, 0.03), (0.115, 0.15, 0.042)),
    "olive_dark": ((0.045, 0.065, 0.018), (0.062, 0.085, 0.026)),
    "steel": ((0.22, 0.24, 0.27), (0.28, 0.30, 0.33)),
    "steel_dark": ((0.12, 0.13, 0.15), (0.17, 0.18, 0.20)),
    "blue": ((0.03, 0.22, 0.65), (0.06, 0.32, 0.80)),
    "concrete": ((0.42, 0.42, 0.40), (0.50, 0.50, 0.47)),
    "sand": ((0.55, 0.44, 0.25), (0.66, 0.54, 0.32)),
    "canvas": ((0.45, 0.38, 0.22), (0.55, 0.47, 0.28)),
    "wood": ((0.28, 0.15, 0.06), (0.36, 0.20, 0.09)),
    "tyre": ((0.025, 0.025, 0.028), (0.04, 0.04, 0.045)),
    "glass": ((0.10, 0.22, 0.32), (0.14, 0.30, 0.42)),
    "white": ((0.62, 0.62, 0.60), (0.70, 0.70, 0.68)),
    "yellow": ((0.80, 0.55, 0.04), (0.92, 0.66, 0.08)),
    "orange": ((0.85, 0.28, 0.03), (0.95, 0.38, 0.05)),
    "brass": ((0.55, 0.38, 0.10), (0.66, 0.48, 0.15)),
    "red_light": ((1.0, 0.12, 0.05), (1.0, 0.2, 0.1)),
    "green_light": ((0.2, 1.0, 0.3), (0.3, 1.0, 0.4)),
    "brick": ((0.30, 0.10, 0.05), (0.38, 0.14, 0.07)),
    "roof": ((0.36, 0.10, 0.05), (0.44, 0.14, 0.07)),
    "grass": ((0.16, 0.32, 0.07), (0.22, 0.40, 0.10)),
    "ice": ((0.55, 0.80, 0.95), (0.70, 0.90, 1.0)),
    "purple": ((0.30, 0.08, 0.45), (0.42, 0.14, 0.60)),
}

_materials = {}


def mat(name, colors=None, rough=0.7, metal=0.0, noise=6.0, emit=0.0, alpha=1.0):
    """A material of two close colours mixed by noise, cached by name.

    `colors` defaults to the palette entry of `name`. `emit` makes it glow in its own colour.
    """
    key = name
    if key in _materials:
        try:
            _materials[key].name
            return _materials[key]
        except ReferenceError:      # removed with the previous scene
            pass
    a, b = colors or PALETTE[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nt = m.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    tex = nt.nodes.new("ShaderNodeTexNoise")
    tex.inputs["Scale"].default_value = noise
    tex.inputs["Detail"].default_value = 3.0
    coord = nt.nodes.new("ShaderNodeTexCoord")
    nt.links.new(coord.outputs["Object"], tex.inputs["Vector"])
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].position = 0.35
    ramp.color_ramp.elements[0].color = (*a, 1)
    ramp.color_ramp.elements[1].position = 0.65
    ramp.color_ramp.elements[1].color = (*b, 1)
    nt.links.new(tex.outputs["Fac"], ramp.inputs["Fac"])
    nt.links.new(ramp.outputs["Color"], bsdf.inputs["Base Color"])
    if emit:
        nt.links.new(ramp.outputs["Color"], bsdf.inputs["Emission"])
        bsdf.inputs["Emission Strength"].default_value = emit
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    _materials[key] = m
    return m


def _material(m):
    return mat(m) if isinstance(m, str) else m


def _link(obj, m, at, rot, parent, bevel, smooth):
    bpy.data.collections[MODEL].objects.link(obj)
    if m is not None:
        obj.data.materials.append(_material(m))
    obj.location = at
    if rot:
        obj.rotation_euler = Euler([math.radians(r) for r in rot])
    if parent is not None:
        obj.parent = parent
    if bevel:
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = bevel
        mod.segments = 2
        mod.limit_method = "ANGLE"
        mod.angle_limit = math.radians(35)
        mod.harden_normals = False
    if smooth:
        for poly in obj.data.polygons:
            poly.use_smooth = True
        obj.data.use_auto_smooth = True
        obj.data.auto_smooth_angle = math.radians(40)
    return obj


def _mesh_object(name, bm):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    return bpy.data.objects.new(name, mesh)


def group(name="group", at=(0, 0, 0), rot=None, parent=None):
    """An empty to hang parts on (a turret, a rotor, the whole model)."""
    obj = bpy.data.objects.new(name, None)
    return _link(obj, None, at, rot, parent, 0, False)


def box(size, at=(0, 0, 0), m="steel", rot=None, parent=None, bevel=0.02, taper=None):
    """A box of `size` (x, y, z) centred at `at`. `taper` (tx, ty) scales the top face."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    for v in bm.verts:
        if taper and v.co.z > 0:
            v.co.x *= taper[0]
            v.co.y *= taper[1]
        v.co.x *= size[0]
        v.co.y *= size[1]
        v.co.z *= size[2]
    bevel = min(bevel, 0.45 * min(size))
    return _link(_mesh_object("box", bm), m, at, rot, parent, bevel, True)


def cyl(r, h, at=(0, 0, 0), m="steel", rot=None, parent=None, bevel=0.015, verts=20, r2=None):
    """A cylinder along z, centred at `at`; `r2` makes it a truncated cone (top radius)."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=verts, radius1=r,
                          radius2=r if r2 is None else r2, depth=h)
    bevel = min(bevel, 0.45 * min(r, h))
    return _link(_mesh_object("cyl", bm), m, at, rot, parent, bevel, True)


def tube(r, length, at=(0, 0, 0), m="steel_dark", axis="x", parent=None, verts=12, r2=None,
         bevel=0.006):
    """A cylinder lying along an axis, starting at `at` (a barrel, an axle)."""
    rot = {"x": (0, 90, 0), "y": (-90, 0, 0), "z": None}[axis]
    off = Vector({"x": (length / 2, 0, 0), "y": (0, length / 2, 0), "z": (0, 0, length / 2)}[axis])
    return cyl(r, length, Vector(at) + off, m, rot, parent, bevel, verts, r2)


def ball(r, at=(0, 0, 0), m="steel", scale=(1, 1, 1), parent=None, rot=None, subdiv=2,
         smooth=True):
    """A sphere (or an ellipsoid by `scale`); `smooth=False` keeps the facets of a low blob."""
    bm = bmesh.new()
    bmesh.ops.create_icosphere(bm, subdivisions=subdiv, radius=r)
    for v in bm.verts:
        v.co.x *= scale[0]
        v.co.y *= scale[1]
        v.co.z *= scale[2]
    return _link(_mesh_object("ball", bm), m, at, rot, parent, 0, smooth)


def prism(profile, width, at=(0, 0, 0), m="steel", plane="xz", parent=None, rot=None,
          bevel=0.02):
    """A 2-D outline extruded by `width`, centred on the extrusion.

    `plane="xz"` takes (x, z) points, a side view extruded along y: hull and cab outlines.
    `plane="xy"` takes a top view extruded up from z = 0.
    """
    bm = bmesh.new()
    half = width / 2
    if plane == "xz":
        lo = [bm.verts.new((x, -half, z)) for x, z in profile]
        hi = [bm.verts.new((x, half, z)) for x, z in profile]
    else:
        lo = [bm.verts.new((x, y, 0)) for x, y in profile]
        hi = [bm.verts.new((x, y, width)) for x, y in profile]
    n = len(profile)
    bm.faces.new(lo)
    bm.faces.new(list(reversed(hi)))
    for i in range(n):
        j = (i + 1) % n
        bm.faces.new((lo[i], lo[j], hi[j], hi[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _link(_mesh_object("prism", bm), m, at, rot, parent, bevel, True)


def torus(R, r, at=(0, 0, 0), m="tyre", rot=None, parent=None, seg=24, ring=10):
    """A ring of major radius R and tube radius r around z."""
    bm = bmesh.new()
    rows = []
    for i in range(seg):
        a = 2 * math.pi * i / seg
        row = []
        for j in range(ring):
            b = 2 * math.pi * j / ring
            d = R + r * math.cos(b)
            row.append(bm.verts.new((d * math.cos(a), d * math.sin(a), r * math.sin(b))))
        rows.append(row)
    for i in range(seg):
        for j in range(ring):
            a, b = rows[i], rows[(i + 1) % seg]
            bm.faces.new((a[j], b[j], b[(j + 1) % ring], a[(j + 1) % ring]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _link(_mesh_object("torus", bm), m, at, rot, parent, 0, True)


def wheel(r, w, at, parent=None, m="tyre", hub="steel"):
    """A tyre with a hub, axle along y."""
    t = cyl(r, w, at, m, (90, 0, 0), parent, bevel=min(0.3 * r, 0.02), verts=18)
    cyl(r * 0.55, w * 1.08, at, hub, (90, 0, 0), parent, bevel=0.004, verts=12)
    return t


def sandbags(radius, at=(0, 0, 0), rows=2, parent=None, m="sand", gap=None):
    """A ring of sandbags; `gap` (start, end degrees) leaves an opening."""
    bag = 0.09
    for row in range(rows):
        n = max(6, int(2 * math.pi * radius / bag))
        for i in range(n):
            a = 2 * math.pi * (i + 0.5 * (row % 2)) / n
            deg = math.degrees(a) % 360
            if gap and gap[0] <= deg <= gap[1]:
                continue
            p = (at[0] + radius * math.cos(a), at[1] + radius * math.sin(a),
                 at[2] + 0.025 + row * 0.042)
            ball(0.05, p, m, scale=(0.9, 0.55, 0.45), parent=parent,
                 rot=(0, 0, deg + 90), subdiv=1)


def rivets(points, r=0.012, m="steel_dark", parent=None):
    for p in points:
        ball(r, p, m, parent=parent, subdiv=1)


def shadow_only(root):
    """Parts that cast a shadow but do not show: a turret's bulk on the hull's shadow."""
    for obj in [root] + list(root.children_recursive):
        obj.visible_camera = False
        obj.visible_diffuse = False
        obj.visible_glossy = False


def holdout(root, on=True):
    """A holdout hides what lies behind it and casts no shadow of its own."""
    for obj in [root] + list(root.children_recursive):
        obj.is_holdout = on
        obj.visible_shadow = not on


def remove(root):
    """Delete a part and everything under it."""
    for obj in list(root.children_recursive) + [root]:
        bpy.data.objects.remove(obj, do_unlink=True)
