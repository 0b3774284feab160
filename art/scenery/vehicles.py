"""Civilian cars and trucks, parked groups and railway wagons (models face +x or +y)."""

from _lib import Atlas, box, cyl, math, paint, render_family, tube
from shapes import wheel

COLOURS = [(0.55, 0.06, 0.04), (0.05, 0.18, 0.45), (0.80, 0.78, 0.74), (0.08, 0.08, 0.09), (0.70, 0.55, 0.08),
           (0.15, 0.35, 0.15), (0.45, 0.45, 0.48), (0.60, 0.25, 0.05), (0.30, 0.10, 0.30), (0.75, 0.70, 0.45)]


def car_body(root, kind, colour, rng, at=(0, 0), along_y=False, wrecked=False):
    paintm = paint(f"car{colour}{'w' if wrecked else ''}", COLOURS[colour] if not wrecked else (0.22, 0.12, 0.07),
                   rough=0.35 if not wrecked else 0.9)
    x0, y0 = at
    rot = (0, 0, 90 if along_y else 0)
    from shapes import group
    g = group("car", at=(x0, y0, 0), rot=rot, parent=root)
    L, W = {"sedan": (0.30, 0.14), "hatch": (0.24, 0.13), "pickup": (0.32, 0.15), "van": (0.30, 0.15),
            "truck": (0.46, 0.17), "bus": (0.56, 0.17), "jeep": (0.26, 0.15)}[kind]
    box((L, W, 0.06), (0, 0, 0.05), paintm, parent=g, bevel=0.015)
    if kind in ("sedan", "hatch", "jeep"):
        cab = L * (0.5 if kind == "sedan" else 0.6)
        box((cab, W * 0.9, 0.05), (-0.01 if kind != "hatch" else -0.03, 0, 0.105), paintm, parent=g, bevel=0.012,
            taper=(0.85, 0.9))
        box((cab * 0.9, W * 0.92, 0.035), (-0.01 if kind != "hatch" else -0.03, 0, 0.105), "glass", parent=g, bevel=0.005)
    elif kind == "pickup":
        box((0.12, W * 0.92, 0.06), (0.07, 0, 0.11), paintm, parent=g, bevel=0.012)
        box((0.1, W * 0.94, 0.035), (0.07, 0, 0.115), "glass", parent=g, bevel=0.004)
    elif kind == "van":
        box((L * 0.95, W * 0.95, 0.1), (-0.01, 0, 0.12), paintm, parent=g, bevel=0.014)
        box((0.01, W * 0.85, 0.05), (L / 2 - 0.01, 0, 0.13), "glass", parent=g, bevel=0.003)
    elif kind == "truck":
        box((0.12, W, 0.12), (L / 2 - 0.06, 0, 0.13), paintm, parent=g, bevel=0.012)
        box((0.01, W * 0.85, 0.05), (L / 2, 0, 0.15), "glass", parent=g, bevel=0.003)
        box((L - 0.14, W * 1.02, 0.14), (-0.07, 0, 0.15), paint(f"cargo{colour % 3}",
            [(0.60, 0.60, 0.58), (0.35, 0.30, 0.20), (0.20, 0.30, 0.40)][colour % 3]), parent=g, bevel=0.008)
    else:  # bus
        box((L, W, 0.13), (0, 0, 0.13), paintm, parent=g, bevel=0.015)
        for i in range(6):
            box((0.06, 0.006, 0.045), (-L / 2 + 0.06 + i * 0.085, -W / 2 - 0.002, 0.15), "glass", parent=g, bevel=0)
    for sx in (-1, 1):
        for sy in (-1, 1):
            wheel(0.03, 0.02, (sx * L * 0.33, sy * W * 0.5, 0.03), parent=g)
    if wrecked:
        box((0.06, 0.06, 0.02), (L * 0.2, W * 0.3, 0.13), "charcoal", rot=(20, 10, 30), parent=g)


KINDS = ["sedan", "hatch", "pickup", "van", "jeep", "truck", "bus"]


def car(n, rng, root):
    kind = KINDS[(n - 1) % len(KINDS)]
    car_body(root, kind, (n * 3) % len(COLOURS), rng, along_y=n % 2 == 0, wrecked=n % 8 == 0)


def car_pack(n, rng, root):
    count = 2 + n % 3
    along_y = n % 2 == 1
    for k in range(count):
        off = (k - (count - 1) / 2) * 0.2
        at = (off, 0) if along_y else (0, off)
        car_body(root, KINDS[(n + k) % 5], (n + k * 4) % len(COLOURS), rng, at=at, along_y=along_y,
                 wrecked=n >= 6 and k == 1)


def train(n, rng, root):
    along_y = n > 8
    k = (n - 1) % 8
    from shapes import group
    g = group("wagon", rot=(0, 0, 90 if along_y else 0), parent=root)
    colour = paint(f"wagon{n % 4}", [(0.35, 0.10, 0.06), (0.10, 0.25, 0.15), (0.20, 0.22, 0.30), (0.40, 0.30, 0.10)][n % 4])
    L = 0.62
    box((L, 0.17, 0.03), (0, 0, 0.045), "steel_dark", parent=g, bevel=0.005)
    for sx in (-1, 1):
        for sy in (-1, 1):
            wheel(0.028, 0.015, (sx * 0.22, sy * 0.07, 0.028), parent=g, hub="steel")
    if k == 0:  # locomotive
        box((0.42, 0.16, 0.16), (-0.08, 0, 0.14), colour, parent=g, bevel=0.012)
        box((0.16, 0.17, 0.2), (0.22, 0, 0.16), colour, parent=g, bevel=0.012)
        box((0.01, 0.12, 0.05), (0.30, 0, 0.21), "glass", parent=g, bevel=0.003)
        cyl(0.025, 0.06, (-0.2, 0, 0.25), "charcoal", parent=g)
    elif k in (1, 2):  # box wagon
        box((L * 0.96, 0.17, 0.18), (0, 0, 0.15), colour, parent=g, bevel=0.01)
        box((0.14, 0.005, 0.12), (0, -0.088, 0.14), "steel_dark", parent=g, bevel=0)
    elif k in (3, 4):  # tank wagon
        tube(0.075, L * 0.9, (-L * 0.45, 0, 0.14), paint(f"tankwagon{n % 2}", [(0.12, 0.12, 0.13), (0.55, 0.55, 0.52)][n % 2], metal=0.3), axis="x",
             parent=g, verts=20)
        cyl(0.025, 0.03, (0, 0, 0.22), "steel", parent=g)
    elif k in (5, 6):  # open wagon with coal or logs
        box((L * 0.96, 0.17, 0.09), (0, 0, 0.1), colour, parent=g, bevel=0.008)
        if k == 5:
            box((L * 0.9, 0.15, 0.03), (0, 0, 0.15), "charcoal", parent=g, bevel=0.02)
        else:
            for i in range(3):
                tube(0.025, L * 0.9, (-L * 0.45, -0.05 + i * 0.05, 0.17), "wood", axis="x", parent=g)
    else:  # flat wagon with a container
        box((L * 0.8, 0.16, 0.15), (0, 0, 0.14), paint("container", (0.15, 0.30, 0.55)), parent=g, bevel=0.008)


def render():
    atlas = Atlas("scenery_vehicles")
    render_family(atlas, "car", 23, car, frame=(176, 144), origin=(0.5, 0.35), grow=1.35)
    render_family(atlas, "car_pack", 7, car_pack, frame=(256, 192), origin=(0.5, 0.4), grow=1.35)
    render_family(atlas, "train", 16, train, frame=(224, 176), origin=(0.5, 0.4), grow=1.35)
    atlas.save()
