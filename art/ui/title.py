"""The logo, the application icon and the loading picture.

The loading picture is laid out of the game's own packed ground, road and base pictures
(data/sprites), so build it again after those change: `art/build --force ui`.
"""

import json
import os

import numpy as np
from PIL import Image, ImageFilter

import world_tiles as wt
from svg import PALETTE, document, render, rgrad, vgrad

PPU = 100
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sprites")


def logo_svg(w=1120, h=300):
    a = PALETTE["amber"]
    defs = (vgrad("metal", [(0, "#f4f7fa"), (0.45, "#b9c4cf"), (0.5, "#8795a3"), (1, "#d5dde4")])
            + vgrad("amb", [(0, a[0]), (1, a[2])]))
    text_attr = 'font-family="Play" font-weight="bold" text-anchor="middle"'
    body = (
        # A road band sweeping under the words, bent like a detour.
        f'<path d="M60,232 L390,232 Q440,232 460,192 L500,110 Q520,70 570,70 L1060,70" fill="none" stroke="#141a22" '
        f'stroke-width="74" stroke-linejoin="round" opacity="0.9"/>'
        f'<path d="M60,232 L390,232 Q440,232 460,192 L500,110 Q520,70 570,70 L1060,70" fill="none" stroke="#3a4350" '
        f'stroke-width="62" stroke-linejoin="round"/>'
        f'<path d="M60,232 L390,232 Q440,232 460,192 L500,110 Q520,70 570,70 L1060,70" fill="none" stroke="{a[1]}" '
        f'stroke-width="5" stroke-dasharray="26 22"/>'
        f'<text x="560" y="196" {text_attr} font-size="144" fill="#10151b" stroke="#10151b" stroke-width="22" '
        f'stroke-linejoin="round">IRON DETOUR</text>'
        f'<text x="560" y="190" {text_attr} font-size="144" fill="url(#amb)" stroke="url(#amb)" stroke-width="12" '
        f'stroke-linejoin="round">IRON DETOUR</text>'
        f'<text x="560" y="190" {text_attr} font-size="144" fill="url(#metal)">IRON DETOUR</text>'
    )
    return document(w, h, body, defs)


def app_icon_svg(d=512):
    a, s, o = PALETTE["amber"], PALETTE["steel"], ("#93a35a", "#6f7f3c", "#56632c", "#232a10")
    defs = (rgrad("sky", [(0, "#5b7fa8"), (1, "#1f2a38")], cy=0.25, r=0.9)
            + vgrad("plate", [(0, "#e8e6e0"), (1, "#b9b6ad")]))
    body = (
        f'<rect width="{d}" height="{d}" rx="96" fill="url(#sky)"/>'
        # A plate seen from above, a road turning around it, a turret on the plate.
        f'<path d="M256,150 L430,237 L256,324 L82,237 Z" fill="#5a9a34"/>'
        f'<path d="M82,237 L256,324 L256,352 L82,265 Z" fill="#6b4a2c"/><path d="M256,324 L430,237 L430,265 L256,352 Z" '
        f'fill="#4e3620"/>'
        f'<path d="M120,218 L200,258 L256,230 L336,270" fill="none" stroke="#2e333a" stroke-width="40" '
        f'stroke-linejoin="round"/>'
        f'<path d="M256,196 L322,229 L256,262 L190,229 Z" fill="url(#plate)" stroke="#8c897f" stroke-width="3"/>'
        f'<ellipse cx="256" cy="226" rx="46" ry="23" fill="{o[2]}"/><rect x="214" y="186" width="84" height="40" fill="{o[1]}"/>'
        f'<ellipse cx="256" cy="186" rx="42" ry="21" fill="{o[0]}"/>'
        f'<path d="M262,182 L372,128" stroke="{s[3]}" stroke-width="22" stroke-linecap="round"/>'
        f'<path d="M262,182 L372,128" stroke="{s[1]}" stroke-width="14" stroke-linecap="round"/>'
        f'<circle cx="240" cy="184" r="7" fill="#3f9be6"/>'
        f'<rect x="26" y="26" width="{d - 52}" height="{d - 52}" rx="76" fill="none" stroke="{a[1]}" stroke-width="10" '
        f'opacity="0.9"/>'
    )
    return document(d, d, body, defs)


def sprite(atlas, name):
    index = json.load(open(os.path.join(DATA, atlas + ".json")))
    e = index["sprites"][name]
    sheet = Image.open(os.path.join(DATA, atlas + ".webp")).convert("RGBA")
    x, y, w, h = e["rect"]
    return sheet.crop((x, y, x + w, y + h)), e


def loading_picture(w=1920, h=1080):
    """A diorama of the game's ground with a road, plates and a base."""
    canvas = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    scale = 1.35  # screen pixels per game pixel of 100 per unit

    def put(img, e, cx, cy):
        f = scale * 100 / e["ppu"]
        img = img.resize((max(1, round(img.width * f)), max(1, round(img.height * f))), Image.LANCZOS)
        px = cx - e["pivot"][0] * img.width
        py = cy - (1 - e["pivot"][1]) * img.height
        canvas.alpha_composite(img, (int(round(px)), int(round(py))))

    bd, e = sprite("ground_backdrop", "ground/backdrop_01")
    canvas.alpha_composite(bd.resize((w, h), Image.LANCZOS))
    step = 224 * scale
    ox, oy = w / 2, 470
    pieces = [[1, 1, 1], [1, 82, 1], [83, 1, 1]]
    for i in range(3):
        for j in range(3):
            n = pieces[j][i]
            atlas = "ground_summer_1" if n <= 29 else "ground_summer_3"
            put(*sprite(atlas, f"ground/summer_{n:03d}"), ox + (i - j) * step, oy + (i + j) * step / 2)
    for i in range(3):
        for j in range(3):
            cx, cy = ox + (i - j) * step, oy + (i + j) * step / 2
            if i == 2:
                put(*sprite("ground_border", "ground/border/down_right_01"), cx, cy)
            if j == 2:
                put(*sprite("ground_border", "ground/border/down_left_01"), cx, cy)
            if i == 2 and j == 2:
                put(*sprite("ground_border", "ground/border/external_01"), cx, cy)
    # A road along x through the middle, with plates on both sides at its far end.
    cell = 56 * scale
    top_x, top_y = ox, oy - step / 2
    road_y = 5
    for x in range(12):
        name = "road/asphalt/piece_13" if x % 3 else "road/asphalt/piece_22"
        cx = top_x + (x - road_y) * cell
        cy = top_y + (x + road_y) * cell / 2 + cell / 2
        put(*sprite("road_asphalt", name), cx, cy)
    for x in range(5, 9):
        for y in (3, 4, 6, 7):
            cx = top_x + (x - y) * cell
            cy = top_y + (x + y) * cell / 2 + cell / 2
            put(*sprite("road_plate", "road/plate_01"), cx, cy)
    if os.path.exists(os.path.join(DATA, "scenery_trees.json")):
        # Scenery on the half-cell grid, far ones first.
        half = cell / 2
        things = [(3, 2, "scenery/building3"), (6, 1, "scenery/tree15"), (9, 3, "scenery/tree4"),
                  (1, 7, "scenery/tree21"), (2, 14, "scenery/tree2"), (5, 16, "scenery/building7"),
                  (8, 18, "scenery/tree11"), (14, 4, "scenery/tree18"), (18, 6, "scenery/tree1"),
                  (20, 19, "scenery/tree9"), (22, 10, "scenery/car5"), (4, 20, "scenery/tree_small4"),
                  (12, 21, "scenery/tree_set3"), (17, 20, "scenery/building11"), (23, 15, "scenery/tree_small9")]
        things.sort(key=lambda t: t[0] + t[1])
        for hx, hy, name in things:
            atlas = {"tree": "scenery_trees", "buil": "scenery_buildings", "car5": "scenery_vehicles"}[name[8:12]]
            cx = top_x + (hx - hy) * half
            cy = top_y + (hx + hy) * half / 2 + half / 2
            put(*sprite(atlas, name), cx, cy)
    if os.path.exists(os.path.join(DATA, "base.json")):
        base, be = sprite("base", "base/main_01")
        cx = top_x + (10 - road_y + 2) * cell
        cy = top_y + (10 + road_y - 2) * cell / 2 + cell / 2
        put(base, be, cx, cy)
    # A soft vignette; the logo is drawn over the picture by the scenes that want it, so that it
    # keeps its size and place on every screen shape.
    yy, xx = np.mgrid[0:h, 0:w]
    vig = np.clip(1.0 - 0.55 * (((xx - w / 2) / (w * 0.62)) ** 2 + ((yy - h * 0.55) / (h * 0.75)) ** 2), 0.35, 1)
    arr = np.asarray(canvas).astype(float)
    arr[..., :3] *= vig[..., None]
    canvas = Image.fromarray(arr.astype(np.uint8), "RGBA")
    return canvas.convert("RGB")


def build(root):
    atlas = wt.SpriteCache(root, "ui_title")
    atlas.add("ui/logo", render(logo_svg()), [0.5, 0.5], PPU)
    atlas.add("ui/app_icon", render(app_icon_svg()), [0.5, 0.5], PPU)
    atlas.close()
    loading = wt.SpriteCache(root, "ui_loading")
    loading.add("ui/loading", loading_picture(), [0.5, 0.5], PPU)
    loading.close()
    # The application icon also ships as a plain PNG for the window and desktop files.
    icons_dir = os.path.join(DATA, "..", "icons")
    os.makedirs(icons_dir, exist_ok=True)
    for size in (256, 64):
        render(app_icon_svg(), w=size).save(os.path.join(icons_dir, f"iron-detour-{size}.png"), optimize=True)
