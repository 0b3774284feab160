"""School bus: a bonneted bus with a stop sign and black bands, six paratroopers aboard."""

from shapes import box, cyl, group, prism
from _enemy import debris_plate, debris_wheel, lights, wheels, unit


def model():
    root = group("school_bus")
    wheels(root, (-0.17, 0.22), 0.17, 0.04, 0.035)
    prism([(0.18, 0.05), (0.3, 0.05), (0.31, 0.11), (0.2, 0.13), (0.18, 0.13)], 0.15,
          (0, 0, 0), "yellow", parent=root, bevel=0.014)
    box((0.5, 0.18, 0.17), (-0.07, 0, 0.125), "yellow", parent=root, bevel=0.02)
    box((0.48, 0.182, 0.05), (-0.07, 0, 0.165), "glass", parent=root, bevel=0.006)
    for x in range(-4, 5, 2):
        box((0.012, 0.184, 0.05), (-0.07 + x * 0.055, 0, 0.165), "yellow", parent=root,
            bevel=0.0)
    for z in (0.105, 0.135):
        box((0.505, 0.184, 0.008), (-0.07, 0, z), "charcoal", parent=root, bevel=0.0)
    box((0.012, 0.16, 0.06), (0.18, 0, 0.17), "glass", parent=root, bevel=0.004)
    cyl(0.022, 0.006, (0.12, -0.1, 0.13), "red_light", parent=root, rot=(90, 0, 0), verts=8,
        bevel=0.0)
    lights(root, 0.31, (-0.05, 0.05), 0.09)
    lights(root, 0.17, (-0.06, 0.06), 0.205, m="red_light")
    return root


render = unit("school_bus", road=model, frame=(240, 192), parts=[
    ("sign", debris_plate("red_light", (0.05, 0.05, 0.006))), ("wheel", debris_wheel(0.047))])
