"""Phoenix: a winged racer that comes back once from its wreck, wrapped in flame.

`body_<NN>` its first life, `reborn_<NN>` its second (the fiery copy), `dead` the smoking
wreck shown while it recovers (pivot on the ground point)."""

from blend import Atlas, render_still, stage
from shapes import ball, box, group, mat, prism, remove
from _enemy import debris_plate, render_portrait, render_road, wheels


def model(reborn=False):
    root = group("phoenix")
    skin = mat("phoenix_fire", ((1.0, 0.35, 0.02), (1.0, 0.6, 0.05)), emit=2.0) if reborn \
        else "rust"
    wheels(root, (-0.1, 0.1), 0.14, 0.03, 0.026)
    prism([(-0.17, 0.03), (0.15, 0.03), (0.21, 0.055), (0.05, 0.08), (-0.05, 0.1),
           (-0.17, 0.07)], 0.13, (0, 0, 0), skin, parent=root, bevel=0.012)
    box((0.08, 0.1, 0.025), (-0.03, 0, 0.095), "glass", parent=root, bevel=0.01)
    for side in (-1, 1):
        wing = group("wing", at=(-0.04, side * 0.065, 0.075), parent=root,
                     rot=(side * -20, 0, 0))
        prism([(-0.1, 0), (0.06, 0), (-0.08, side * 0.14)], 0.012, (0, 0, 0),
              "orange" if not reborn else skin, plane="xy", parent=wing, bevel=0.004)
    prism([(-0.17, 0.07), (-0.12, 0.07), (-0.18, 0.14)], 0.01, (0, 0, 0), "charcoal",
          parent=root, bevel=0.003)
    if reborn:
        for dx, dy in ((-0.05, 0.05), (0.05, -0.04), (-0.12, -0.02)):
            ball(0.03, (dx, dy, 0.11), skin, parent=root, scale=(0.7, 0.7, 1.4), subdiv=1,
                 smooth=False)
    return root


def wreck():
    root = group("wreck", rot=(0, 0, 30))
    prism([(-0.15, 0.0), (0.14, 0.0), (0.19, 0.03), (0.0, 0.06), (-0.15, 0.05)], 0.12,
          (0, 0, 0), "charcoal", parent=root, bevel=0.01)
    box((0.09, 0.1, 0.02), (-0.03, 0.01, 0.065), "char_light", parent=root, bevel=0.008)
    ball(0.02, (0.05, 0.0, 0.07), mat("ember", ((1.0, 0.3, 0.02), (1.0, 0.5, 0.05)),
         emit=3.0), parent=root, subdiv=1)
    return root


def render():
    atlas = Atlas("enemy_phoenix")
    render_road(atlas, "phoenix", model, frame=(176, 144))
    render_road(atlas, "phoenix", lambda: model(True), frame=(176, 144), part="reborn")
    stage(176, 144, origin=(0.5, 0.4))
    root = wreck()
    render_still(atlas, "enemy/phoenix/dead")
    remove(root)
    stage(128, 128, origin=(0.5, 0.5), shadow=False)
    piece = debris_plate("orange", (0.1, 0.06, 0.01))()
    render_still(atlas, "enemy/phoenix/part_wing")
    remove(piece)
    render_portrait(atlas, "phoenix", model)
    atlas.save()
