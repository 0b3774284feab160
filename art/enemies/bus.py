"""Bus: a long city bus, a paratrooper at every third window."""

from shapes import box, group
from _enemy import debris_plate, debris_wheel, lights, wheels, unit


def model():
    root = group("bus")
    wheels(root, (-0.2, 0.2), 0.17, 0.04, 0.035)
    box((0.62, 0.18, 0.15), (0, 0, 0.115), "rust", parent=root, bevel=0.02)
    box((0.6, 0.182, 0.05), (0.0, 0, 0.15), "glass", parent=root, bevel=0.006)
    for x in range(-5, 6, 2):
        box((0.012, 0.184, 0.05), (x * 0.05, 0, 0.15), "rust", parent=root, bevel=0.0)
    box((0.012, 0.16, 0.09), (0.31, 0, 0.14), "glass", parent=root, bevel=0.004)
    box((0.64, 0.184, 0.02), (0, 0, 0.07), "charcoal", parent=root, bevel=0.004)
    box((0.3, 0.12, 0.025), (-0.1, 0, 0.2), "char_light", parent=root, bevel=0.008)
    box((0.08, 0.01, 0.09), (0.2, -0.09, 0.1), "charcoal", parent=root, bevel=0.002)
    lights(root, 0.31, (-0.06, 0.06), 0.07)
    return root


render = unit("bus", road=model, frame=(240, 192), parts=[
    ("window", debris_plate("glass", (0.08, 0.05, 0.01))), ("wheel", debris_wheel(0.04))])
