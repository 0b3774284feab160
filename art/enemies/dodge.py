"""Dodge: a low muscle car with a bonnet scoop and a spoiler, light and quick."""

from shapes import box, group, prism
from _enemy import debris_plate, lights, wheels, unit


def model():
    root = group("dodge")
    wheels(root, (-0.11, 0.11), 0.15, 0.032, 0.028)
    prism([(-0.18, 0.03), (0.18, 0.03), (0.19, 0.065), (0.06, 0.075), (0.0, 0.11),
           (-0.1, 0.11), (-0.16, 0.08), (-0.185, 0.075)], 0.15, (0, 0, 0), "rust",
          parent=root, bevel=0.012)
    prism([(0.0, 0.075), (0.055, 0.075), (0.0, 0.108), (-0.1, 0.108), (-0.14, 0.08)], 0.152,
          (0, 0, 0), "glass", parent=root, bevel=0.004)
    box((0.06, 0.05, 0.015), (0.1, 0, 0.078), "charcoal", parent=root, bevel=0.004)
    box((0.2, 0.02, 0.003), (0.02, 0, 0.111), "charcoal", parent=root, bevel=0.0)
    box((0.03, 0.15, 0.008), (-0.18, 0, 0.105), "charcoal", parent=root, bevel=0.002)
    for side in (-1, 1):
        box((0.008, 0.008, 0.025), (-0.17, side * 0.06, 0.09), "charcoal", parent=root,
            bevel=0.0)
    lights(root, 0.19, (-0.05, 0.05), 0.05)
    return root


render = unit("dodge", road=model, frame=(160, 128), parts=[("door", debris_plate())])
