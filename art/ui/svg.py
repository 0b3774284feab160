"""A little SVG kit for the interface: gradients, bevelled boxes, rendering through rsvg-convert."""

import io
import subprocess

from PIL import Image

# The interface's palette: (light, mid, dark, edge) per material.
PALETTE = {
    "panel": ("#44546a", "#33404f", "#27313d", "#141a22"),
    "inner": ("#27313d", "#1f2731", "#1a2129", "#10151b"),
    "steel": ("#7e90a6", "#5d6e84", "#465567", "#1d2530"),
    "amber": ("#ffd064", "#f5a623", "#d9820e", "#6b3d05"),
    "green": ("#9be05a", "#5cb82e", "#3d8a1c", "#1b400b"),
    "red": ("#ff8a70", "#e0483a", "#aa2419", "#4e0c07"),
    "blue": ("#8fd0ff", "#3f9be6", "#226cb5", "#0d3157"),
    "grey": ("#9a9ea4", "#7b8087", "#62666c", "#2e3135"),
}


def lighten(hex_colour, k):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def shade(colours, k):
    return tuple(lighten(c, k) for c in colours)


def document(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>")


def vgrad(gid, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{s}</linearGradient>'


def rgrad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>'


def bevel_box(gid, x, y, w, h, r, colours, depth=6, pressed=False):
    """A rounded box lit from above: dark edge, a base lip below, a gradient face, a top gloss."""
    light, mid, dark, edge = colours
    defs = vgrad(gid, [(0, light), (0.45, mid), (1, dark)])
    defs += vgrad(gid + "g", [(0, "#ffffff"), (1, "#ffffff")])
    lip = 0 if pressed else depth
    face_y = y + (depth if pressed else 0)
    face_h = h - depth
    body = (
        f'<rect x="{x}" y="{y + 3}" width="{w}" height="{h}" rx="{r}" fill="#000" opacity="0.35"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{edge}"/>'
        f'<rect x="{x + 2}" y="{face_y + 2}" width="{w - 4}" height="{face_h - 4 + lip}" rx="{r - 2}" fill="{dark}"/>'
        f'<rect x="{x + 2}" y="{face_y + 2}" width="{w - 4}" height="{face_h - 4}" rx="{r - 2}" fill="url(#{gid})"/>'
        f'<rect x="{x + 5}" y="{face_y + 4}" width="{w - 10}" height="{max(4, (face_h - 8) * 0.42)}" rx="{max(2, r - 5)}" '
        f'fill="#ffffff" opacity="0.16"/>'
        f'<rect x="{x + 2.5}" y="{face_y + 2.5}" width="{w - 5}" height="{face_h - 5}" rx="{r - 2.5}" fill="none" '
        f'stroke="{lighten(light, 0.35)}" stroke-opacity="0.5" stroke-width="1"/>'
    )
    return defs, body


def render(svg_text, w=None, h=None):
    args = ["rsvg-convert", "-f", "png"]
    if w:
        args += ["-w", str(w)]
    if h:
        args += ["-h", str(h)]
    out = subprocess.run(args, input=svg_text.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(out)).convert("RGBA")
