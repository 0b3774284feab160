"""Rotor discs of the helicopters: blades in motion, seen from the game's camera."""

import math

from shapes import box, cyl, group, mat


def rotor(radius, blades, phase, parent=None):
    """A hub with `blades` blades turned by `phase` (radians) and a faint blur disc."""
    root = group("rotor", parent=parent)
    cyl(0.02, 0.02, (0, 0, 0), "charcoal", parent=root, verts=10)
    blur = mat("rotor_blur", ((0.08, 0.08, 0.09), (0.1, 0.1, 0.11)), alpha=0.22)
    cyl(radius, 0.002, (0, 0, 0.004), blur, parent=root, verts=32, bevel=0.0)
    for k in range(blades):
        a = phase + 2 * math.pi * k / blades
        box((radius, 0.025, 0.006), (radius / 2 * math.cos(a), radius / 2 * math.sin(a),
            0.008), "charcoal", parent=root, rot=(0, 0, math.degrees(a)), bevel=0.002)
    return root
