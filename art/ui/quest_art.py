"""The quest's pictures besides its details: the data drive (body and the part painted in its detail's
colour), the hub slot with its empty-slot ghost and lamp, a soft light, the machine that takes the
details, and the factory's welding arm."""

import math

from svg import PALETTE, document, lighten, render, rgrad, vgrad

INK = "#1a2028"
STEEL = PALETTE["steel"]
PANEL = PALETTE["panel"]

# The machine's mounting pads: 8 columns, 4 rows; pad 32 (the last) is the machine's heart.
MACHINE_W, MACHINE_H = 1400, 760
PAD_COLUMNS, PAD_ROWS = 8, 4
PAD_LEFT, PAD_TOP, PAD_STEP_X, PAD_STEP_Y = 175, 130, 150, 160


def pad_centre(i):
    col, row = i % PAD_COLUMNS, i // PAD_COLUMNS
    return PAD_LEFT + col * PAD_STEP_X, PAD_TOP + row * PAD_STEP_Y


def drive_body(w=96, h=192):
    """A data drive standing upright, its plug on top; the painted part is left white-free."""
    defs = vgrad("case", [(0, "#3e4c5c"), (0.5, "#2e3a48"), (1, "#222b36")]).replace('x2="0" y2="1"', 'x2="1" y2="0"')
    defs += vgrad("plug", [(0, "#e8ecf0"), (1, "#9aa6b3")]).replace('x2="0" y2="1"', 'x2="1" y2="0"')
    body = (f'<rect x="26" y="4" width="44" height="46" rx="3" fill="url(#plug)" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="36" y="16" width="9" height="9" fill="{INK}"/><rect x="51" y="16" width="9" height="9" fill="{INK}"/>'
            f'<rect x="10" y="46" width="76" height="140" rx="14" fill="url(#case)" stroke="{INK}" stroke-width="5"/>'
            f'<rect x="20" y="150" width="56" height="8" rx="4" fill="#10151b" opacity="0.7"/>'
            f'<circle cx="48" cy="170" r="6" fill="#8fd0ff" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M18,60 L18,140" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.18"/>')
    return render(document(w, h, body, defs))


def drive_paint(w=96, h=192):
    """The drive's label band and cap, white so that the game paints them in the detail's colour."""
    body = (f'<rect x="18" y="74" width="60" height="64" rx="8" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="26" y="84" width="44" height="6" rx="3" fill="#000" opacity="0.25"/>'
            f'<rect x="26" y="96" width="30" height="6" rx="3" fill="#000" opacity="0.25"/>'
            f'<rect x="26" y="108" width="38" height="6" rx="3" fill="#000" opacity="0.25"/>'
            f'<rect x="10" y="46" width="76" height="16" rx="8" fill="#ffffff" stroke="{INK}" stroke-width="3"/>')
    return render(document(w, h, body))


def drive_ghost(w=96, h=192):
    """Where a missing drive goes: its outline, dashed."""
    body = (f'<rect x="28" y="6" width="40" height="42" rx="3" fill="#ffffff" opacity="0.08" stroke="#ffffff" '
            f'stroke-width="4" stroke-dasharray="10 7"/>'
            f'<rect x="12" y="48" width="72" height="136" rx="14" fill="#ffffff" opacity="0.08" stroke="#ffffff" '
            f'stroke-width="4" stroke-dasharray="12 8"/>')
    return render(document(w, h, body))


def slot(w=132, h=236):
    """A hub's socket: a recessed bay with a steel rim and a port at its top."""
    light, mid, dark, edge = STEEL
    defs = vgrad("rim", [(0, light), (0.5, mid), (1, dark)])
    defs += vgrad("bay", [(0, "#0c1016"), (1, "#1c2430")])
    body = (f'<rect x="2" y="4" width="{w - 4}" height="{h - 6}" rx="16" fill="#000" opacity="0.35"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="16" fill="url(#rim)" stroke="{edge}" stroke-width="3"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 26}" rx="10" fill="url(#bay)" stroke="{edge}" '
            f'stroke-width="2"/>'
            f'<rect x="{w / 2 - 26}" y="18" width="52" height="12" rx="3" fill="#05070a"/>'
            f'<path d="M16,{h - 40} L{w - 16},{h - 40}" stroke="#ffffff" stroke-opacity="0.06" stroke-width="3"/>')
    for x, y in ((10, 10), (w - 10, 10), (10, h - 14), (w - 10, h - 14)):
        body += f'<circle cx="{x}" cy="{y}" r="3.5" fill="{dark}" stroke="{edge}" stroke-width="1"/>'
    return render(document(w, h, body, defs))


def lamp(d=44):
    """A diode, white so that the game lights it or turns it dark."""
    defs = rgrad("l", [(0, "#ffffff"), (0.6, "#e8e8e8"), (1, "#b0b0b0")], cx=0.4, cy=0.35)
    body = (f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2 - 2}" fill="#2a323c" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2 - 8}" fill="url(#l)"/>'
            f'<circle cx="{d / 2 - 5}" cy="{d / 2 - 5}" r="4" fill="#ffffff" opacity="0.9"/>')
    return render(document(d, d, body, defs))


def glow(d=256):
    defs = rgrad("g", [(0, "#ffffff"), (0.35, "#ffffffb0"), (1, "#ffffff00")])
    return render(document(d, d, f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2}" fill="url(#g)"/>', defs))


def machine():
    """The machine: a riveted frame of girders round a plate of mounting pads, a heart in the last
    pad, pipes along the sides and hazard stripes on its foot."""
    w, h = MACHINE_W, MACHINE_H
    light, mid, dark, edge = PANEL
    s = STEEL
    defs = vgrad("plate", [(0, "#3a4756"), (1, "#232c37")])
    defs += vgrad("girder", [(0, s[0]), (0.5, s[1]), (1, s[2])])
    defs += rgrad("heart", [(0, "#fff6c0"), (0.4, "#ffb830"), (1, "#b04a10")])
    defs += rgrad("padg", [(0, "#4a596a"), (1, "#1a2129")], cy=0.4)
    defs += ('<pattern id="hazard" width="48" height="48" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
             '<rect width="48" height="48" fill="#1a2028"/><rect width="24" height="48" fill="#f5a623"/></pattern>')
    body = (f'<rect x="10" y="16" width="{w - 20}" height="{h - 26}" rx="28" fill="#000" opacity="0.4"/>'
            f'<rect x="10" y="10" width="{w - 20}" height="{h - 30}" rx="28" fill="url(#girder)" stroke="{edge}" '
            f'stroke-width="5"/>'
            f'<rect x="44" y="44" width="{w - 88}" height="{h - 140}" rx="16" fill="url(#plate)" stroke="{edge}" '
            f'stroke-width="4"/>'
            f'<rect x="44" y="{h - 86}" width="{w - 88}" height="46" rx="8" fill="url(#hazard)" stroke="{edge}" '
            f'stroke-width="4"/>')
    # Pipes down both sides, with collars.
    for x in (26, w - 26):
        body += (f'<rect x="{x - 9}" y="60" width="18" height="{h - 170}" rx="9" fill="#5d6e84" stroke="{INK}" '
                 f'stroke-width="3"/>')
        for y in range(90, h - 120, 90):
            body += f'<rect x="{x - 13}" y="{y}" width="26" height="12" rx="3" fill="{s[2]}" stroke="{INK}" stroke-width="2"/>'
    # Conduits linking the pads of a row and the rows to the heart.
    for row in range(PAD_ROWS):
        x0, y0 = pad_centre(row * PAD_COLUMNS)
        x1, _ = pad_centre(row * PAD_COLUMNS + PAD_COLUMNS - 1)
        body += (f'<path d="M{x0},{y0} L{x1},{y0}" stroke="#10151b" stroke-width="18" stroke-linecap="round"/>'
                 f'<path d="M{x0},{y0} L{x1},{y0}" stroke="#2e3a48" stroke-width="8" stroke-linecap="round"/>')
    for col in (0, PAD_COLUMNS - 1):
        x, y0 = pad_centre(col)
        _, y1 = pad_centre(col + PAD_COLUMNS * (PAD_ROWS - 1))
        body += (f'<path d="M{x},{y0} L{x},{y1}" stroke="#10151b" stroke-width="18" stroke-linecap="round"/>'
                 f'<path d="M{x},{y0} L{x},{y1}" stroke="#2e3a48" stroke-width="8" stroke-linecap="round"/>')
    for i in range(PAD_COLUMNS * PAD_ROWS):
        x, y = pad_centre(i)
        if i == PAD_COLUMNS * PAD_ROWS - 1:
            body += (f'<circle cx="{x}" cy="{y}" r="62" fill="#10151b" stroke="{edge}" stroke-width="4"/>'
                     f'<circle cx="{x}" cy="{y}" r="50" fill="url(#heart)" stroke="{INK}" stroke-width="4"/>'
                     f'<circle cx="{x}" cy="{y}" r="22" fill="#fff8d0" opacity="0.8"/>')
            continue
        body += (f'<circle cx="{x}" cy="{y + 4}" r="58" fill="#000" opacity="0.3"/>'
                 f'<circle cx="{x}" cy="{y}" r="58" fill="url(#padg)" stroke="{edge}" stroke-width="4"/>'
                 f'<circle cx="{x}" cy="{y}" r="44" fill="none" stroke="#5d6e84" stroke-width="3" '
                 f'stroke-dasharray="8 6" opacity="0.7"/>')
        for k in range(4):
            a = math.pi / 4 + k * math.pi / 2
            body += (f'<circle cx="{x + 50 * math.cos(a):.1f}" cy="{y + 50 * math.sin(a):.1f}" r="4" fill="{s[1]}" '
                     f'stroke="{INK}" stroke-width="1.5"/>')
    for x, y in ((30, 28), (w - 30, 28), (30, h - 40), (w - 30, h - 40)):
        body += (f'<circle cx="{x}" cy="{y}" r="7" fill="{s[2]}" stroke="{edge}" stroke-width="2"/>'
                 f'<circle cx="{x - 2}" cy="{y - 2}" r="2.5" fill="#fff" opacity="0.6"/>')
    return render(document(w, h, body, defs))


def robot_arm(w=300, h=380):
    """The factory's welding arm: a base, two limbs and a torch, hanging from the top right."""
    s = STEEL
    a = PALETTE["amber"]
    defs = vgrad("limb", [(0, a[0]), (1, a[2])])
    body = (f'<rect x="196" y="4" width="96" height="40" rx="8" fill="{s[2]}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="244" cy="54" r="30" fill="{s[1]}" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M244,54 L150,210" stroke="{INK}" stroke-width="46" stroke-linecap="round"/>'
            f'<path d="M244,54 L150,210" stroke="url(#limb)" stroke-width="36" stroke-linecap="round"/>'
            f'<circle cx="150" cy="210" r="24" fill="{s[1]}" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M150,210 L70,300" stroke="{INK}" stroke-width="36" stroke-linecap="round"/>'
            f'<path d="M150,210 L70,300" stroke="url(#limb)" stroke-width="26" stroke-linecap="round"/>'
            f'<rect x="40" y="290" width="50" height="34" rx="6" fill="{s[2]}" stroke="{INK}" stroke-width="4" '
            f'transform="rotate(40 65 307)"/>'
            f'<path d="M48,322 L26,352" stroke="#c9ced4" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M48,322 L26,352" stroke="{INK}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>'
            f'<circle cx="244" cy="54" r="10" fill="{INK}"/><circle cx="150" cy="210" r="8" fill="{INK}"/>')
    return render(document(w, h, body, defs))


def spark(d=96):
    defs = rgrad("s", [(0, "#ffffff"), (0.3, "#fff2a0"), (1, "#ff9a2000")])
    rays = "".join(f'<path d="M{d / 2},{d / 2} L{d / 2 + 46 * math.cos(k * math.pi / 4 + 0.3):.1f},'
                   f'{d / 2 + 46 * math.sin(k * math.pi / 4 + 0.3):.1f}" stroke="#fff6c0" stroke-width="3" '
                   f'stroke-linecap="round"/>' for k in range(8))
    return render(document(d, d, f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2 - 4}" fill="url(#s)"/>{rays}', defs))


def build(atlas):
    mid = [0.5, 0.5]
    atlas.add("quest/drive_body", drive_body(), mid, 100)
    atlas.add("quest/drive_paint", drive_paint(), mid, 100)
    atlas.add("quest/drive_ghost", drive_ghost(), mid, 100)
    atlas.add("quest/slot", slot(), mid, 100)
    atlas.add("quest/lamp", lamp(), mid, 100)
    atlas.add("quest/glow", glow(), mid, 100)
    atlas.add("quest/machine", machine(), mid, 100)
    atlas.add("quest/robot_arm", robot_arm(), [0.81, 0.86], 100)
    atlas.add("quest/spark", spark(), mid, 100)
