"""Blender side of the kit: the game's camera, sun and sky, and frame rendering.

A builder script starts with

    import sys, os; sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "kit"))
    from blend import *

and then calls `stage(...)`, builds a model from the shapes in `shapes.py` under one root empty,
and renders it with `render_turns` or `render_still`.
"""

import math
import os

import bpy
from bpy_extras.object_utils import world_to_camera_view
from mathutils import Vector

from cache import Atlas  # noqa: F401  (re-exported for builders)

UNIT_PPU = 200          # units, towers and effects
CELL = 0.792            # side of a road cell in model units; shows as a 1.12 x 0.56 diamond
CAMERA_TILT = 60.0      # degrees from looking straight down: gives the 2:1 view
MODEL = "model"         # collection that holds the current model
THREADS = int(os.environ.get("ART_THREADS", "4"))


def _clear_all():
    for obj in list(bpy.data.objects):
        bpy.data.objects.remove(obj, do_unlink=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.cameras, bpy.data.lights,
                  bpy.data.curves):
        for item in list(block):
            block.remove(item)


def _render_settings(scene, samples):
    scene.render.engine = "CYCLES"
    cy = scene.cycles
    cy.device = "CPU"
    cy.samples = samples
    cy.use_adaptive_sampling = False
    cy.max_bounces = 3
    cy.diffuse_bounces = 2
    cy.glossy_bounces = 2
    cy.transmission_bounces = 2
    cy.transparent_max_bounces = 4
    cy.use_denoising = False
    cy.seed = 1
    cy.pixel_filter_width = 1.2
    scene.render.threads_mode = "FIXED"
    scene.render.threads = THREADS
    scene.render.use_persistent_data = True
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.color_depth = "8"
    scene.render.image_settings.compression = 30


def _sun_and_sky(scene):
    sun_data = bpy.data.lights.new("sun", "SUN")
    sun_data.energy = 3.4
    sun_data.color = (1.0, 0.94, 0.82)
    sun_data.angle = 0.12
    sun = bpy.data.objects.new("sun", sun_data)
    sun.rotation_euler = (math.radians(40), 0, math.radians(-25))
    scene.collection.objects.link(sun)
    world = bpy.data.worlds.get("sky") or bpy.data.worlds.new("sky")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (0.62, 0.72, 0.95, 1)
    bg.inputs["Strength"].default_value = 0.6
    scene.world = world


def stage(width, height, ppu=UNIT_PPU, origin=(0.5, 0.35), samples=48, shadow=True,
          tilt=CAMERA_TILT):
    """Fresh scene: a width x height frame at `ppu` pixels per unit.

    `origin` is where the model's ground origin lands in the frame, normalised from the
    bottom-left (the sprite pivot). `shadow` adds the shadow catcher under the model; flyers
    go without. `tilt` may differ from the game's view only for parts that must meet fixed
    screen offsets (see the tank's turret).
    """
    _clear_all()
    scene = bpy.context.scene
    _render_settings(scene, samples)
    scene.render.resolution_x = width
    scene.render.resolution_y = height
    scene.render.resolution_percentage = 100
    cam_data = bpy.data.cameras.new("camera")
    cam_data.type = "ORTHO"
    big = max(width, height)
    cam_data.ortho_scale = big / ppu
    cam_data.shift_x = (0.5 - origin[0]) * width / big
    cam_data.shift_y = (0.5 - origin[1]) * height / big
    cam_data.clip_start = 0.1
    cam_data.clip_end = 100
    cam = bpy.data.objects.new("camera", cam_data)
    cam.rotation_euler = (math.radians(tilt), 0, math.radians(45))
    direction = cam.rotation_euler.to_matrix() @ Vector((0, 0, 1))
    cam.location = direction * 30
    scene.collection.objects.link(cam)
    scene.camera = cam
    _sun_and_sky(scene)
    if MODEL not in bpy.data.collections:
        bpy.data.collections.new(MODEL)
    coll = bpy.data.collections[MODEL]
    if coll.name not in scene.collection.children:
        scene.collection.children.link(coll)
    if shadow:
        set_shadow(True)
    return scene


def set_shadow(on):
    """Add or remove the shadow catcher, a large plane at ground level."""
    scene = bpy.context.scene
    plane = bpy.data.objects.get("shadow_catcher")
    if on and plane is None:
        import bmesh
        mesh = bpy.data.meshes.new("shadow_catcher")
        bm = bmesh.new()
        bmesh.ops.create_grid(bm, x_segments=1, y_segments=1, size=0.5)
        bm.to_mesh(mesh)
        bm.free()
        plane = bpy.data.objects.new("shadow_catcher", mesh)
        plane.is_shadow_catcher = True
        scene.collection.objects.link(plane)
    elif not on and plane is not None:
        bpy.data.objects.remove(plane, do_unlink=True)


def fit_shadow():
    """Shrink the shadow catcher to the model's footprint and its shadow, plus a margin.

    Every pixel that sees the catcher costs render time and picks up a faint veil of sky
    shadow, so the plane covers only where the sun's shadow can fall."""
    plane = bpy.data.objects.get("shadow_catcher")
    meshes = [o for o in bpy.data.collections[MODEL].all_objects
              if o.type == "MESH" and o.visible_get() and not o.is_holdout]
    if plane is None or not meshes:
        return
    sun = bpy.data.objects["sun"]
    d = sun.matrix_world.to_3x3() @ Vector((0, 0, -1))
    xs, ys, zmax = [], [], 0.0
    for obj in meshes:
        for corner in obj.bound_box:
            p = obj.matrix_world @ Vector(corner)
            zmax = max(zmax, p.z)
            xs += [p.x, p.x + d.x * p.z / -d.z]
            ys += [p.y, p.y + d.y * p.z / -d.z]
    margin = 0.08
    x0, x1, y0, y1 = min(xs) - margin, max(xs) + margin, min(ys) - margin, max(ys) + margin
    plane.location = ((x0 + x1) / 2, (y0 + y1) / 2, 0)
    plane.scale = (x1 - x0, y1 - y0, 1)


def clear_model():
    """Remove the current model, keeping camera, sun and shadow catcher."""
    coll = bpy.data.collections[MODEL]
    for obj in list(coll.objects):
        bpy.data.objects.remove(obj, do_unlink=True)
    for mesh in list(bpy.data.meshes):
        if mesh.users == 0:
            bpy.data.meshes.remove(mesh)


def frame_angle(frame, count):
    """Model turn (radians) for direction frame `frame` (1-based) of `count`.

    Models face +x. Frame 1 points left on screen, then the turn goes through down, right, up.
    """
    return math.radians(225.0) + (frame - 1) * 2 * math.pi / count


def screen_offset(point):
    """Where a world point lands relative to the frame's origin, in world units (100 px each
    in the game), +x right and +y up on screen."""
    scene = bpy.context.scene
    cam = scene.camera
    bpy.context.view_layer.update()
    p = world_to_camera_view(scene, cam, Vector(point))
    o = world_to_camera_view(scene, cam, Vector((0, 0, 0)))
    w, h = scene.render.resolution_x, scene.render.resolution_y
    ppu = max(w, h) / cam.data.ortho_scale
    return ((p.x - o.x) * w / ppu, (p.y - o.y) * h / ppu)


def _pivot():
    scene = bpy.context.scene
    o = world_to_camera_view(scene, scene.camera, Vector((0, 0, 0)))
    return (o.x, o.y)


def _ppu():
    scene = bpy.context.scene
    return round(max(scene.render.resolution_x, scene.render.resolution_y)
                 / scene.camera.data.ortho_scale)


def render_still(atlas, sprite_name):
    """Render the scene as it stands into the atlas under `sprite_name`."""
    scene = bpy.context.scene
    scene.render.filepath = str(atlas.path(sprite_name))
    bpy.context.view_layer.update()
    fit_shadow()
    bpy.ops.render.render(write_still=True)
    atlas.add(sprite_name, _pivot(), _ppu())


def render_turns(atlas, root, name_pattern, count, frames=None, before=None):
    """Render `count` direction frames of `root` turning about its origin.

    `name_pattern` holds `{:02d}` for the frame number. `frames` limits the frames rendered
    (1-based). `before(frame)` may pose the model for each frame (rotor blur, wheel turn).
    """
    base = root.rotation_euler.z
    for frame in frames or range(1, count + 1):
        root.rotation_euler.z = base + frame_angle(frame, count)
        if before:
            before(frame)
        render_still(atlas, name_pattern.format(frame))
    root.rotation_euler.z = base
