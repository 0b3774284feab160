"""Hunter: an armoured pickup with a troop bench, picking soldiers up off the road.

`riders<K>_<NN>` shows K soldiers (1 to 3) on the bench in road frame NN, drawn over the body
(same pivot)."""

from blend import render_still, stage
from shapes import ball, box, group, holdout, prism, remove
from _enemy import ROAD_FRAMES, debris_plate, debris_wheel, lights, road_angle, wheels, unit

SEATS = [(-0.06, -0.04), (-0.13, 0.04), (-0.13, -0.04)]


def model():
    root = group("hunter")
    wheels(root, (-0.12, 0.11), 0.17, 0.042, 0.034)
    box((0.36, 0.17, 0.06), (0, 0, 0.08), "rust", parent=root, bevel=0.012)
    prism([(0.0, 0.11), (0.1, 0.11), (0.14, 0.13), (0.1, 0.18), (0.0, 0.18)], 0.16,
          (0, 0, 0), "rust", parent=root, bevel=0.012)
    prism([(0.1, 0.12), (0.13, 0.13), (0.1, 0.172), (0.08, 0.172)], 0.162, (0, 0, 0), "glass",
          parent=root, bevel=0.002)
    box((0.14, 0.03, 0.03), (0.17, 0, 0.09), "charcoal", parent=root, bevel=0.006)
    for side in (-1, 1):
        box((0.18, 0.012, 0.04), (-0.09, side * 0.08, 0.13), "charcoal", parent=root,
            bevel=0.004)
    box((0.16, 0.03, 0.02), (-0.1, 0, 0.12), "char_light", parent=root, bevel=0.004)
    lights(root, 0.18, (-0.05, 0.05), 0.1)
    return root


def rider(i, parent):
    x, y = SEATS[i]
    ball(0.022, (x, y, 0.155), "char_light", parent=parent, scale=(0.9, 1, 1.3))
    ball(0.016, (x, y, 0.195), "rust_dark", parent=parent)
    box((0.05, 0.006, 0.006), (x + 0.025, y, 0.16), "charcoal", parent=parent, bevel=0.0)


def extra(atlas):
    stage(176, 160, origin=(0.5, 0.4), shadow=False)
    body = model()
    holdout(body)
    for count in range(1, 4):
        riders = group("riders", parent=body)
        for i in range(count):
            rider(i, riders)
        for n in range(1, ROAD_FRAMES + 1):
            body.rotation_euler.z = road_angle(n)
            render_still(atlas, f"enemy/hunter/riders{count}_{n:02d}")
        remove(riders)
    remove(body)


render = unit("hunter", road=model, frame=(176, 160), extra=extra,
              parts=[("door", debris_plate("rust", (0.06, 0.08, 0.012))), ("wheel", debris_wheel(0.037))])
