"""Capsules, shop packs, global-map sector tiles and the quest machine's details."""

import math
import random
import zlib

import icons
import quest_art
from svg import PALETTE, document, lighten, render, rgrad, vgrad

INK = "#1a2028"
CAPSULES = {"simple": ("#9fb2c4", "#5d6e84", "#8fd0ff"), "rare": ("#b89cff", "#5a32b0", "#e0b0ff"),
            "legendary": ("#ffe08a", "#c07a10", "#fff2b0")}


def capsule(kind, d=192):
    light, dark, glow = CAPSULES[kind]
    defs = (vgrad("shell", [(0, lighten(light, 0.3)), (0.5, light), (1, dark)]).replace('x2="0" y2="1"', 'x2="1" y2="0"')
            + rgrad("g", [(0, "#ffffff"), (0.4, glow), (1, glow + "00")]))
    cx = d / 2
    body = (f'<ellipse cx="{cx}" cy="{d - 16}" rx="56" ry="12" fill="#000" opacity="0.35"/>'
            f'<circle cx="{cx}" cy="{d / 2}" r="{d / 2 - 6}" fill="url(#g)" opacity="0.45"/>'
            f'<rect x="{cx - 44}" y="28" width="88" height="{d - 56}" rx="44" fill="url(#shell)" stroke="{INK}" '
            f'stroke-width="5"/>'
            f'<rect x="{cx - 47}" y="{d / 2 - 12}" width="94" height="24" rx="6" fill="{lighten(dark, -0.3)}" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<rect x="{cx - 30}" y="{d / 2 - 5}" width="60" height="10" rx="5" fill="{glow}"/>'
            f'<path d="M{cx - 26},44 Q{cx - 34},{d / 2 - 20} {cx - 28},{d / 2 - 22}" stroke="#fff" stroke-width="7" '
            f'stroke-linecap="round" opacity="0.6" fill="none"/>')
    if kind == "legendary":
        for k in range(8):
            a = k * math.pi / 4
            body += (f'<path d="M{cx + 70 * math.cos(a)},{d / 2 + 70 * math.sin(a)} L{cx + 86 * math.cos(a)},'
                     f'{d / 2 + 86 * math.sin(a)}" stroke="{glow}" stroke-width="5" stroke-linecap="round"/>')
    return render(document(d, d, body, defs))


def pile(symbol_svg, count, seed, d=192, size=96):
    """`count` copies of a 96 px icon heaped up, the largest heap filling the frame."""
    rng = random.Random(seed)
    spots = []
    rows = [1, 2, 3, 4]
    k = 0
    for row, n in enumerate(rows):
        for i in range(n):
            if k >= count:
                break
            x = d / 2 + (i - (n - 1) / 2) * size * 0.42 + rng.uniform(-4, 4)
            y = 28 + row * size * 0.26 + rng.uniform(-3, 3)
            spots.append((x, y))
            k += 1
    scale = {1: 1.5, 3: 1.1, 6: 0.9}.get(count, 0.72)
    rows_used = 1 + sum(1 for r in range(1, 4) if count > sum(rows[:r]))
    height = size * scale * (1 + 0.34 * (rows_used - 1))
    top = (d - height) / 2 - 6
    spots = [(d / 2 + (x - d / 2) * scale, top + (y - 28) * scale) for x, y in spots]
    # The heap's shadow widens with the heap but stays inside the frame, where it would be cut.
    shadow = min(d / 2 - 8, 56 + 30 * (1 - 1 / count))
    body = f'<ellipse cx="{d / 2}" cy="{d - 18}" rx="{shadow:.1f}" ry="14" fill="#000" opacity="0.3"/>'
    for x, y in spots:
        body += f'<g transform="translate({x - size * scale / 2} {y}) scale({scale})">{symbol_svg}</g>'
    return body


def inner(doc):
    """The body of an icon document, so that it can be placed again inside another."""
    start = doc.index("<defs>")
    return doc[start:doc.rindex("</svg>")]


def pack(kind, n, d=192):
    if kind == "crystal":
        sym, counts = inner(icons.crystal()), (1, 3, 6, 10)
    elif kind == "gold":
        sym, counts = inner(icons.coin_gold()), (1, 3, 6, 10)
    else:
        sym, counts = inner(icons.fuel()), (1, 3, 6)
    # A seed of its own name: Python's hash of a text changes from run to run.
    body = pile(sym, counts[n - 1], zlib.crc32(f"{kind}{n}".encode()) % 1000, d)
    if n == len(counts) and kind != "fuel":
        a = PALETTE["amber"]
        body = (f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2 - 4}" fill="{a[0]}" opacity="0.25"/>' + body)
    return render(document(d, d, body))


def unlimited_fuel(d=192):
    a = PALETTE["amber"]
    body = (f'<g transform="translate(20 30) scale(1.3)">{inner(icons.fuel())}</g>'
            f'<path d="M{d - 92},{d - 44} q14,-20 28,0 q14,20 28,0 q-14,-20 -28,0 q-14,20 -28,0 Z" fill="none" '
            f'stroke="{INK}" stroke-width="14"/><path d="M{d - 92},{d - 44} q14,-20 28,0 q14,20 28,0 q-14,-20 -28,0 '
            f'q-14,20 -28,0 Z" fill="none" stroke="{a[0]}" stroke-width="7"/>')
    return render(document(d, d, body))


def subscription(level, d=192):
    colours = (("#e8edf2", "#8a98a8"), ("#ffe08a", "#c07a10"))[level - 1]
    defs = rgrad("m", [(0, colours[0]), (1, colours[1])], cy=0.35)
    pts = []
    for k in range(10):
        r = 70 if k % 2 == 0 else 34
        a = -math.pi / 2 + math.pi * k / 5
        pts.append(f"{d / 2 + r * math.cos(a):.1f},{d / 2 + 6 + r * math.sin(a):.1f}")
    body = (f'<path d="M{d / 2 - 40},{d / 2 + 30} L{d / 2 - 56},{d - 8} L{d / 2 - 30},{d - 24} L{d / 2 - 14},{d - 4} '
            f'L{d / 2},{d / 2 + 40} Z" fill="{PALETTE["blue"][1]}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{d / 2 + 40},{d / 2 + 30} L{d / 2 + 56},{d - 8} L{d / 2 + 30},{d - 24} L{d / 2 + 14},{d - 4} '
            f'L{d / 2},{d / 2 + 40} Z" fill="{PALETTE["blue"][1]}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="{d / 2}" cy="{d / 2 + 6}" r="80" fill="url(#m)" stroke="{INK}" stroke-width="5"/>'
            f'<polygon points="{" ".join(pts)}" fill="#fff" opacity="0.9" stroke="{INK}" stroke-width="4" '
            f'stroke-linejoin="round"/>')
    if level == 2:
        body += f'<polygon points="{" ".join(pts)}" fill="{PALETTE["amber"][1]}" opacity="0.6"/>'
    return render(document(d, d, body, defs))


# Sector tiles lie over one background piece of the global map: a 4.48 x 2.24 diamond.
SW, SH = 448, 224


def diamond(inset=0):
    return (f"M{SW / 2},{inset / 2} L{SW - inset},{SH / 2} L{SW / 2},{SH - inset / 2} L{inset},{SH / 2} Z")


def sector(kind):
    pad = 8
    t = f'translate({pad} {pad})'
    r, g = PALETTE["red"], PALETTE["green"]
    if kind in ("red", "green"):
        c = r if kind == "red" else g
        body = (f'<path d="{diamond(6)}" fill="{c[1]}" opacity="0.28" transform="{t}"/>'
                f'<path d="{diamond(10)}" fill="none" stroke="{c[0]}" stroke-width="4" opacity="0.9" transform="{t}"/>')
    elif kind == "fog":
        defs = rgrad("f", [(0, "#20262e"), (1, "#20262e")])
        body = f'<path d="{diamond(0)}" fill="#1c2129" opacity="0.62" transform="{t}"/>'
    elif kind == "construct":
        stripes = "".join(f'<path d="M{x},0 L{x + 30},0 L{x - 90},{SH} L{x - 120},{SH} Z" fill="#f5a623" opacity="0.55"/>'
                          for x in range(0, SW + 240, 70))
        body = (f'<defs><clipPath id="d"><path d="{diamond(8)}"/></clipPath></defs>'
                f'<g transform="{t}"><path d="{diamond(8)}" fill="#1a2028" opacity="0.45"/>'
                f'<g clip-path="url(#d)">{stripes}</g></g>')
    elif kind == "select":
        a = PALETTE["amber"]
        body = (f'<path d="{diamond(4)}" fill="none" stroke="{INK}" stroke-width="12" transform="{t}"/>'
                f'<path d="{diamond(4)}" fill="none" stroke="{a[0]}" stroke-width="6" transform="{t}"/>')
    else:  # glow_red, glow_green
        c = r if kind == "glow_red" else g
        defs = rgrad("gl", [(0, c[0]), (0.7, c[1]), (1, c[1] + "00")])
        body = f'<ellipse cx="{SW / 2 + pad}" cy="{SH / 2 + pad}" rx="{SW / 2}" ry="{SH / 2}" fill="url(#gl)" opacity="0.5"/>'
        return render(document(SW + 2 * pad, SH + 2 * pad, body, defs))
    return render(document(SW + 2 * pad, SH + 2 * pad, body))


def win_badge(d=96):
    a = PALETTE["amber"]
    defs = rgrad("b", [(0, "#fff3b0"), (0.6, a[0]), (1, a[2])], cy=0.35)
    body = (f'<path d="M28,60 L18,92 L34,84 L42,96 L48,64 Z M68,60 L78,92 L62,84 L54,96 L48,64 Z" fill="{PALETTE["red"][1]}" '
            f'stroke="{INK}" stroke-width="3"/><circle cx="48" cy="42" r="36" fill="url(#b)" stroke="{INK}" stroke-width="4"/>'
            f'<text x="48" y="54" font-family="Play" font-weight="bold" font-size="30" text-anchor="middle" fill="{a[3]}">100'
            f'</text>')
    return render(document(d, d, body, defs))


def gem(colour, d=48):
    light, mid, dark, edge = colour
    body = (f'<path d="M24,4 L44,18 L24,44 L4,18 Z" fill="{edge}"/><path d="M24,8 L40,18 L24,40 L8,18 Z" fill="{mid}"/>'
            f'<path d="M8,18 L40,18 L24,8 Z" fill="{light}"/><path d="M24,18 L24,40 L40,18 Z" fill="{dark}"/>')
    return render(document(d, d, body))


def drive(d=64):
    body = (f'<rect x="14" y="6" width="36" height="40" rx="6" fill="#2e3a48" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="22" y="44" width="20" height="16" rx="2" fill="#c9ced4" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="26" y="50" width="4" height="4" fill="{INK}"/><rect x="34" y="50" width="4" height="4" fill="{INK}"/>'
            f'<rect x="20" y="14" width="24" height="8" rx="2" fill="#fff"/>')
    return render(document(d, d, body))


def attack(d=96):
    r = PALETTE["red"]
    pts = []
    for k in range(16):
        rr = 44 if k % 2 == 0 else 26
        a = math.pi * 2 * k / 16
        pts.append(f"{48 + rr * math.cos(a):.1f},{48 + rr * math.sin(a):.1f}")
    body = (f'<polygon points="{" ".join(pts)}" fill="{r[1]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="48" cy="48" r="18" fill="#ffd23a"/>'
            f'<path d="M40,36 L56,36 L54,52 L42,52 Z M44,56 L52,56 L52,62 L44,62 Z" fill="{INK}"/>')
    return render(document(d, d, body))


def friend_frame(d=112):
    a = PALETTE["steel"]
    body = (f'<rect x="4" y="4" width="{d - 8}" height="{d - 8}" rx="16" fill="none" stroke="{INK}" stroke-width="10"/>'
            f'<rect x="4" y="4" width="{d - 8}" height="{d - 8}" rx="16" fill="none" stroke="{a[0]}" stroke-width="5"/>')
    return render(document(d, d, body))


# The quest machine: 31 details built from a dozen kinds of part, each in its detail's colour.
DETAIL_COLOURS = ["#e0483a", "#f5a623", "#5cb82e", "#3f9be6", "#8a5cf0", "#e05cb0", "#2ec4b6", "#c0c8d0"]


def part_shapes(kind, c, rng):
    dark = lighten(c, -0.4)
    s = INK
    if kind == "gear":
        teeth = rng.choice((8, 10, 12))
        pts = []
        for k in range(teeth * 2):
            r = 70 if k % 2 == 0 else 56
            a = math.pi * k / teeth
            pts.append(f"{96 + r * math.cos(a):.1f},{96 + r * math.sin(a):.1f}")
        return (f'<polygon points="{" ".join(pts)}" fill="{c}" stroke="{s}" stroke-width="5" stroke-linejoin="round"/>'
                f'<circle cx="96" cy="96" r="26" fill="{dark}" stroke="{s}" stroke-width="5"/><circle cx="96" cy="96" r="9" '
                f'fill="{s}"/>')
    if kind == "piston":
        return (f'<rect x="62" y="24" width="68" height="78" rx="8" fill="#9aa6b3" stroke="{s}" stroke-width="5"/>'
                f'<rect x="82" y="96" width="28" height="60" fill="#c9ced4" stroke="{s}" stroke-width="5"/>'
                f'<rect x="54" y="40" width="84" height="12" fill="{c}" stroke="{s}" stroke-width="4"/>'
                f'<rect x="54" y="66" width="84" height="12" fill="{c}" stroke="{s}" stroke-width="4"/>'
                f'<circle cx="96" cy="164" r="14" fill="{dark}" stroke="{s}" stroke-width="5"/>')
    if kind == "coil":
        turns = "".join(f'<ellipse cx="96" cy="{44 + 14 * k}" rx="46" ry="10" fill="none" stroke="{c}" stroke-width="9"/>'
                        for k in range(8))
        return (f'<rect x="84" y="26" width="24" height="140" fill="#5d6e84" stroke="{s}" stroke-width="4"/>{turns}'
                f'<rect x="44" y="20" width="104" height="14" rx="4" fill="#465567" stroke="{s}" stroke-width="4"/>'
                f'<rect x="44" y="158" width="104" height="14" rx="4" fill="#465567" stroke="{s}" stroke-width="4"/>')
    if kind == "board":
        tracks = "".join(f'<path d="M{40 + 16 * k},{50 + (k % 3) * 10} L{40 + 16 * k},140" stroke="{lighten(c, 0.3)}" '
                         f'stroke-width="4"/>' for k in range(8))
        return (f'<rect x="26" y="36" width="140" height="120" rx="8" fill="#1f5a3a" stroke="{s}" stroke-width="5"/>'
                f'{tracks}<rect x="70" y="70" width="52" height="52" rx="4" fill="{INK}"/>'
                f'<rect x="78" y="78" width="36" height="36" fill="{c}"/>')
    if kind == "fan":
        blades = "".join(f'<path d="M96,96 Q{96 + 60 * math.cos(a):.1f},{96 + 60 * math.sin(a):.1f} '
                         f'{96 + 66 * math.cos(a + 0.6):.1f},{96 + 66 * math.sin(a + 0.6):.1f} Z" fill="{c}" stroke="{s}" '
                         f'stroke-width="4"/>' for a in [k * 2 * math.pi / 5 for k in range(5)])
        return (f'<circle cx="96" cy="96" r="78" fill="#2e3a48" stroke="{s}" stroke-width="6"/>{blades}'
                f'<circle cx="96" cy="96" r="16" fill="#9aa6b3" stroke="{s}" stroke-width="4"/>')
    if kind == "lens":
        return (f'<rect x="40" y="60" width="112" height="72" rx="10" fill="#5d6e84" stroke="{s}" stroke-width="5"/>'
                f'<circle cx="96" cy="96" r="48" fill="#2e3a48" stroke="{s}" stroke-width="5"/>'
                f'<circle cx="96" cy="96" r="34" fill="{c}" stroke="{s}" stroke-width="4"/>'
                f'<circle cx="84" cy="84" r="10" fill="#fff" opacity="0.7"/>')
    if kind == "battery":
        return (f'<rect x="50" y="40" width="92" height="128" rx="10" fill="{c}" stroke="{s}" stroke-width="5"/>'
                f'<rect x="78" y="24" width="36" height="18" rx="4" fill="#9aa6b3" stroke="{s}" stroke-width="4"/>'
                f'<rect x="50" y="108" width="92" height="60" rx="10" fill="{dark}" stroke="{s}" stroke-width="5"/>'
                f'<path d="M102,60 L84,96 L100,96 L90,126 L112,86 L96,86 Z" fill="#fff"/>')
    if kind == "valve":
        return (f'<rect x="20" y="84" width="152" height="36" fill="#9aa6b3" stroke="{s}" stroke-width="5"/>'
                f'<rect x="74" y="60" width="44" height="84" rx="6" fill="#5d6e84" stroke="{s}" stroke-width="5"/>'
                f'<rect x="90" y="34" width="12" height="30" fill="#5d6e84" stroke="{s}" stroke-width="4"/>'
                f'<ellipse cx="96" cy="34" rx="42" ry="12" fill="{c}" stroke="{s}" stroke-width="5"/>')
    if kind == "antenna":
        return (f'<path d="M96,60 L66,170 M96,60 L126,170 M80,120 L112,120" stroke="#5d6e84" stroke-width="8"/>'
                f'<path d="M40,72 Q96,10 152,72" fill="none" stroke="{c}" stroke-width="10"/>'
                f'<circle cx="96" cy="60" r="14" fill="{c}" stroke="{s}" stroke-width="4"/>')
    if kind == "core":
        return (f'<rect x="56" y="24" width="80" height="144" rx="12" fill="#465567" stroke="{s}" stroke-width="5"/>'
                f'<path d="M96,44 L124,96 L96,148 L68,96 Z" fill="{c}" stroke="{s}" stroke-width="5"/>'
                f'<path d="M96,44 L96,148 L124,96 Z" fill="{dark}"/>')
    if kind == "turbine":
        rings = "".join(f'<ellipse cx="{60 + 22 * k}" cy="96" rx="{14}" ry="{60 - 6 * k}" fill="{c if k % 2 else dark}" '
                        f'stroke="{s}" stroke-width="4"/>' for k in range(5))
        return f'<rect x="40" y="70" width="120" height="52" fill="#5d6e84" stroke="{s}" stroke-width="5"/>{rings}'
    # tank
    return (f'<rect x="48" y="40" width="96" height="120" rx="40" fill="{c}" stroke="{s}" stroke-width="5"/>'
            f'<rect x="48" y="80" width="96" height="14" fill="{dark}"/><rect x="48" y="112" width="96" height="14" '
            f'fill="{dark}"/><rect x="84" y="20" width="24" height="24" rx="4" fill="#9aa6b3" stroke="{s}" stroke-width="4"/>')


PART_KINDS = ["gear", "piston", "coil", "board", "fan", "lens", "battery", "valve", "antenna", "core", "turbine", "tank"]


def detail(n, d=192):
    rng = random.Random(9000 + n)
    kind = PART_KINDS[(n - 1) % len(PART_KINDS)]
    colour = DETAIL_COLOURS[(n - 1) % len(DETAIL_COLOURS)]
    variant = (n - 1) // len(PART_KINDS)
    body = part_shapes(kind, colour, rng)
    turn = (0, -12, 12)[variant]
    body = (f'<ellipse cx="96" cy="178" rx="64" ry="10" fill="#000" opacity="0.3"/>'
            f'<g transform="rotate({turn} 96 96) translate({96 * (1 - 0.9)} {96 * (1 - 0.9)}) scale(0.9)">{body}</g>')
    if variant:
        body += "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#c9ced4" stroke="{INK}" stroke-width="2.5"/>'
                        for x, y in ((24, 24), (168, 24))[:variant])
    return render(document(d, d, body))


def build(atlas_for):
    shop = atlas_for("ui_shop")
    for kind in CAPSULES:
        shop.add(f"ui/capsule/{kind}", capsule(kind), [0.5, 0.5], 100)
    for kind, count in (("crystal", 4), ("gold", 4), ("fuel", 3)):
        for n in range(1, count + 1):
            shop.add(f"ui/pack/{kind}_{n:02d}", pack(kind, n), [0.5, 0.5], 100)
    shop.add("ui/pack/unlimited_fuel", unlimited_fuel(), [0.5, 0.5], 100)
    for level in (1, 2):
        shop.add(f"ui/pack/subscription_{level:02d}", subscription(level), [0.5, 0.5], 100)
    shop.close()
    sectors = atlas_for("ui_sector")
    for kind in ("red", "green", "fog", "construct", "select", "glow_red", "glow_green"):
        sectors.add(f"ui/sector/{kind}", sector(kind), [0.5, 0.5], 100)
    sectors.add("ui/sector/win_badge", win_badge(), [0.5, 0.5], 100)
    for mode, colour in (("normal", PALETTE["green"]), ("escape", PALETTE["red"]), ("night", PALETTE["blue"])):
        sectors.add(f"ui/sector/gem_{mode}", gem(colour), [0.5, 0.5], 100)
    sectors.add("ui/sector/attack", attack(), [0.5, 0.5], 100)
    sectors.add("ui/sector/drive", drive(), [0.5, 0.5], 100)
    sectors.add("ui/sector/friend_frame", friend_frame(), [0.5, 0.5], 100)
    sectors.close()
    quest = atlas_for("ui_quest")
    for n in range(1, 32):
        quest.add(f"quest/detail_{n:02d}", detail(n), [0.5, 0.5], 100)
    quest_art.build(quest)
    quest.close()
