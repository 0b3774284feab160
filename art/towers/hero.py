"""Hero marks of the attack towers: a golden wire cage over the tower, one per kind and
level (`tower/<kind>/hero_mesh_l<L>`, the minigun's `meshSprites` and every kind's
`heroWireMesh`), pivot on the cell's centre like the tower."""

import bmesh
import bpy

from blend import Atlas, render_still, stage
from shapes import ball, group, mat, remove
from _tower import LEVELS

# radius, height over radius, facet level: each kind's cage has its own shape
SIZE = {"ghouse": (0.5, 1.5, 1), "minigun": (0.4, 0.8, 2), "hologram": (0.36, 1.6, 2),
        "tank": (0.5, 0.6, 2), "pvo": (0.41, 1.15, 1), "azs": (0.43, 1.0, 1)}


def cage(radius, height, facets):
    root = group("cage")
    wire = mat("hero_wire", ((0.9, 0.55, 0.05), (1.0, 0.7, 0.15)), emit=1.2, rough=0.3)
    dome = ball(radius, (0, 0, 0.0), wire, parent=root, scale=(1, 1, height / radius),
                subdiv=facets, smooth=False)
    bm = bmesh.new()
    bm.from_mesh(dome.data)
    bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z < -0.01], context="VERTS")
    bm.to_mesh(dome.data)
    bm.free()
    mod = dome.modifiers.new("wire", "WIREFRAME")
    mod.thickness = 0.008
    mod.use_replace = True
    return root


def render():
    atlas = Atlas("tower_hero")
    stage(360, 360, origin=(0.45, 0.25), shadow=False)
    for kind, (radius, tall, facets) in SIZE.items():
        for level in range(1, LEVELS + 1):
            r = radius * (1 + 0.04 * (level - 1))
            root = cage(r, r * tall * (0.9 + 0.05 * level), facets)
            bpy.context.view_layer.update()
            render_still(atlas, f"tower/{kind}/hero_mesh_l{level}")
            remove(root)
    atlas.save()
