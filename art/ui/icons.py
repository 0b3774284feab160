"""Icons beside numbers and on buttons: currencies, tower kinds, boosters and fight modes.

96 x 96 each. Currencies are objects of their own colour; towers, boosters and modes are light
pictograms on a round badge (olive for towers, blue for boosters, steel for modes).
"""

import math

import world_tiles as wt
from svg import PALETTE, document, lighten, rgrad, render, vgrad

PPU = 100
S = 96
INK = "#1a2028"


def badge(colours, inner):
    light, mid, dark, edge = colours
    defs = rgrad("bg", [(0, light), (0.7, mid), (1, dark)], cy=0.3, r=0.7)
    body = (f'<circle cx="48" cy="50" r="44" fill="#000" opacity="0.35"/>'
            f'<circle cx="48" cy="48" r="44" fill="{edge}"/>'
            f'<circle cx="48" cy="48" r="40" fill="url(#bg)"/>'
            f'<ellipse cx="48" cy="26" rx="28" ry="13" fill="#fff" opacity="0.13"/>'
            f'<g fill="#eef2f4" stroke="{INK}" stroke-width="3" stroke-linejoin="round">{inner}</g>')
    return defs, body


OLIVE = ("#93a35a", "#6f7f3c", "#56632c", "#232a10")
TOWERS = {
    "ghouse": '<path d="M22,64 L22,40 L48,26 L74,40 L74,64 Z"/><rect x="40" y="46" width="16" height="18"/>'
              '<rect x="52" y="33" width="26" height="7" rx="2" fill="#b8c7d3"/>',
    "minigun": '<rect x="30" y="40" width="26" height="22" rx="5"/>'
               '<rect x="52" y="38" width="30" height="6" rx="2"/><rect x="52" y="46" width="30" height="6" rx="2"/>'
               '<rect x="52" y="54" width="30" height="6" rx="2"/><rect x="24" y="62" width="38" height="10" rx="3"/>',
    "hologram": '<rect x="36" y="58" width="24" height="14" rx="3"/><path d="M40,58 L48,44 L56,58 Z"/>'
                '<ellipse cx="48" cy="34" rx="24" ry="8" fill="none" stroke="#8fe3ff" stroke-width="4"/>'
                '<ellipse cx="48" cy="24" rx="14" ry="5" fill="none" stroke="#8fe3ff" stroke-width="4"/>',
    "tank": '<rect x="16" y="52" width="64" height="16" rx="8"/><path d="M28,52 L32,40 L60,40 L64,52 Z"/>'
            '<rect x="56" y="42" width="30" height="6" rx="2"/>'
            '<circle cx="28" cy="60" r="4" fill="#8a9aa6"/><circle cx="48" cy="60" r="4" fill="#8a9aa6"/>'
            '<circle cx="68" cy="60" r="4" fill="#8a9aa6"/>',
    "pvo": '<rect x="26" y="62" width="44" height="10" rx="3"/><path d="M34,62 L40,48 L56,48 L62,62 Z"/>'
           '<path d="M40,50 L56,20 L62,24 L46,54 Z"/><path d="M50,52 L66,22 L72,26 L56,56 Z"/>',
    "azs": '<rect x="28" y="30" width="26" height="42" rx="4"/><rect x="32" y="36" width="18" height="10" fill="#b8c7d3"/>'
           '<path d="M54,40 L66,40 L66,58" fill="none" stroke-width="5"/>'
           '<path d="M62,24 Q74,32 70,44 Q66,36 60,40 Q58,30 62,24 Z" fill="#ffa43a"/>',
    "buldozer": '<rect x="30" y="36" width="30" height="20" rx="3"/><rect x="22" y="56" width="46" height="14" rx="7"/>'
                '<path d="M68,40 L80,36 L82,72 L70,70 Z"/><rect x="36" y="28" width="14" height="10" fill="#b8c7d3"/>',
    "radar": '<rect x="42" y="54" width="12" height="18"/><rect x="30" y="70" width="36" height="6" rx="2"/>'
             '<path d="M20,30 Q48,70 76,30 Q48,44 20,30 Z"/><path d="M48,44 L48,22" stroke-width="4"/>'
             '<circle cx="48" cy="20" r="4"/>',
    "oilpump": '<rect x="20" y="68" width="56" height="6" rx="2"/><path d="M44,68 L52,34 L60,68" fill="none" stroke-width="5"/>'
               '<path d="M18,36 L74,30 L76,38 L20,44 Z"/><path d="M16,30 Q10,40 18,48 L24,42 Z"/>'
               '<rect x="66" y="38" width="6" height="30"/>',
    "katana": '<rect x="22" y="60" width="52" height="12" rx="3"/><path d="M26,60 L30,44 L66,44 L70,60 Z"/>'
              '<path d="M32,44 L52,22 L58,26 L38,48 Z"/><path d="M42,46 L62,24 L68,28 L48,50 Z"/>'
              '<path d="M52,48 L72,26 L78,30 L58,52 Z"/>',
    "agerichon": '<rect x="18" y="60" width="60" height="14" rx="4"/><path d="M26,60 L34,42 L62,42 L70,60 Z"/>'
                 '<path d="M44,46 L80,22 L84,30 L50,54 Z"/><circle cx="48" cy="50" r="9"/>',
    "topol": '<rect x="16" y="62" width="64" height="12" rx="4"/>'
             '<path d="M30,62 L66,18 Q72,14 74,20 L38,66 Z"/><path d="M34,58 L28,52 M40,50 L34,44" stroke-width="3"/>',
    "big_oil": '<rect x="12" y="68" width="72" height="6" rx="2"/>'
               '<path d="M26,68 L32,42 L38,68 M58,68 L64,42 L70,68" fill="none" stroke-width="4"/>'
               '<path d="M12,44 L52,38 L52,46 L14,50 Z"/><path d="M44,40 L84,34 L84,42 L46,46 Z"/>',
}

BLUE = PALETTE["blue"]
BOOSTERS = {
    "money": '<rect x="22" y="34" width="52" height="30" rx="4" fill="#9be07a"/>'
             '<circle cx="48" cy="49" r="9" fill="#5cb82e"/><rect x="18" y="42" width="52" height="30" rx="4" fill="#9be07a"/>'
             '<circle cx="44" cy="57" r="8" fill="#5cb82e"/>',
    "rage": '<path d="M48,14 Q66,34 62,52 Q70,46 70,38 Q82,58 70,72 Q60,82 48,82 Q34,82 26,72 Q16,58 28,40 '
            'Q30,50 36,54 Q30,30 48,14 Z" fill="#ff7a3a"/><path d="M48,44 Q58,58 54,70 Q48,76 42,70 Q38,60 48,44 Z" '
            'fill="#ffd85a"/>',
    "energy_strike": '<path d="M54,10 L26,52 L44,52 L36,86 L70,40 L52,40 L60,10 Z" fill="#aef0ff"/>',
    "mines": '<ellipse cx="48" cy="60" rx="26" ry="12"/><ellipse cx="48" cy="54" rx="26" ry="12" fill="#9aa870"/>'
             '<rect x="42" y="40" width="12" height="12" rx="2"/><circle cx="48" cy="38" r="4" fill="#ff5a3a"/>',
    "missile_strike": '<path d="M24,72 L62,28 Q70,20 76,20 Q76,26 68,34 L30,78 Z"/>'
                      '<path d="M28,64 L18,62 L26,54 Z M36,72 L38,82 L44,74 Z"/><path d="M22,80 Q14,86 12,84" '
                      'stroke="#ffa43a" stroke-width="5" fill="none"/>',
    "air_strike": '<path d="M48,14 L54,36 L82,50 L82,56 L54,50 L52,70 L62,78 L62,82 L48,78 L34,82 L34,78 L44,70 '
                  'L42,50 L14,56 L14,50 L42,36 Z"/>',
}

STEEL = PALETTE["steel"]
MODES = {
    "normal": '<path d="M48,14 L76,24 Q76,62 48,82 Q20,62 20,24 Z"/><path d="M48,24 L66,31 Q66,58 48,72 Z" '
              'fill="#b8c7d3" stroke="none"/>',
    "escape": '<rect x="30" y="30" width="36" height="46" rx="6" fill="#e0483a"/>'
              '<rect x="30" y="40" width="36" height="5" fill="#6b1a10" stroke="none"/>'
              '<rect x="30" y="60" width="36" height="5" fill="#6b1a10" stroke="none"/>'
              '<ellipse cx="48" cy="30" rx="18" ry="5" fill="#ff8a70"/>',
    "night": '<path d="M58,14 Q30,18 28,46 Q28,76 60,80 Q44,68 44,46 Q44,24 58,14 Z" fill="#ffe9a0"/>'
             '<circle cx="66" cy="34" r="3" fill="#ffe9a0"/><circle cx="72" cy="54" r="2.5" fill="#ffe9a0"/>',
    "survival": '<path d="M30,16 L66,16 L66,22 Q66,40 52,48 Q66,56 66,74 L66,80 L30,80 L30,74 Q30,56 44,48 Q30,40 30,22 Z"/>'
                '<path d="M36,74 Q38,62 48,58 Q58,62 60,74 Z" fill="#f5a623" stroke="none"/>',
    "clear": '<path d="M62,12 L70,16 L52,52 L44,48 Z"/><path d="M34,46 L58,58 L50,82 Q34,80 22,70 Z" fill="#f5c36a"/>',
    "craft": '<path d="M30,22 Q20,32 26,44 L60,78 Q66,82 70,76 Q74,70 68,66 L36,32 Q34,20 30,22 Z"/>'
             '<circle cx="62" cy="34" r="14" fill="none" stroke-width="7"/><circle cx="62" cy="34" r="14" fill="none" '
             'stroke="#eef2f4" stroke-width="3"/>',
}


def coin_gold():
    a = PALETTE["amber"]
    defs = rgrad("c", [(0, "#fff2b0"), (0.55, a[0]), (1, a[2])], cy=0.3, r=0.7)
    body = ""
    for k, (cx, cy) in enumerate(((34, 62), (60, 58), (46, 40))):
        body += (f'<ellipse cx="{cx}" cy="{cy + 8}" rx="24" ry="10" fill="{a[3]}"/>'
                 f'<rect x="{cx - 24}" y="{cy}" width="48" height="8" fill="{a[2]}"/>'
                 f'<ellipse cx="{cx}" cy="{cy}" rx="24" ry="10" fill="url(#c)" stroke="{a[3]}" stroke-width="2.5"/>'
                 f'<ellipse cx="{cx}" cy="{cy}" rx="15" ry="6" fill="none" stroke="{a[2]}" stroke-width="2"/>')
    return document(S, S, body, defs)


def crystal():
    defs = vgrad("g", [(0, "#d8c2ff"), (0.5, "#8a5cf0"), (1, "#4a24a8")])
    body = ('<path d="M48,8 L78,34 L48,88 L18,34 Z" fill="#2a1060"/>'
            '<path d="M48,12 L74,34 L48,84 L22,34 Z" fill="url(#g)"/>'
            '<path d="M22,34 L74,34 L48,84 Z" fill="#6a3ed8" opacity="0.6"/>'
            '<path d="M36,34 L48,12 L60,34 L48,84 Z" fill="#b89cff" opacity="0.5"/>'
            '<path d="M30,28 L40,18" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    return document(S, S, body, defs)


def fuel():
    r = PALETTE["red"]
    defs = vgrad("f", [(0, r[0]), (0.5, r[1]), (1, r[2])])
    body = (f'<path d="M22,26 L58,26 L74,42 L74,84 L22,84 Z" fill="{r[3]}"/>'
            f'<path d="M25,29 L57,29 L71,43 L71,81 L25,81 Z" fill="url(#f)"/>'
            f'<path d="M32,38 L64,70 M64,38 L32,70" stroke="{r[0]}" stroke-width="3.5" opacity="0.7"/>'
            f'<rect x="28" y="14" width="20" height="14" rx="3" fill="{r[3]}"/><rect x="32" y="17" width="12" height="8" '
            f'rx="2" fill="#c9ced4"/><rect x="58" y="14" width="12" height="16" rx="3" fill="#8c949c" stroke="{INK}" '
            f'stroke-width="2.5"/>')
    return document(S, S, body, defs)


def cash():
    g = PALETTE["green"]
    body = ""
    for k in range(3):
        y = 30 + k * 12
        body += (f'<rect x="{14 + k * 2}" y="{y}" width="64" height="34" rx="5" fill="{g[3]}"/>'
                 f'<rect x="{17 + k * 2}" y="{y + 3}" width="58" height="28" rx="3" fill="{lighten(g[0], 0.1)}"/>'
                 f'<circle cx="{46 + k * 2}" cy="{y + 17}" r="9" fill="{g[2]}"/>')
    body += f'<text x="48" y="71" font-family="Play" font-weight="bold" font-size="16" text-anchor="middle" fill="#fff">$</text>'
    return document(S, S, body)


def armor():
    s = PALETTE["blue"]
    defs = vgrad("a", [(0, s[0]), (1, s[2])])
    body = (f'<path d="M48,8 L82,20 Q82,66 48,90 Q14,66 14,20 Z" fill="{s[3]}"/>'
            f'<path d="M48,13 L77,23 Q77,63 48,84 Q19,63 19,23 Z" fill="url(#a)"/>'
            f'<path d="M48,13 L77,23 Q77,63 48,84 Z" fill="#fff" opacity="0.15"/>'
            f'<path d="M48,34 Q40,24 32,32 Q26,40 48,62 Q70,40 64,32 Q56,24 48,34 Z" fill="#fff"/>')
    return document(S, S, body, defs)


def wave():
    r = PALETTE["red"]
    body = (f'<rect x="22" y="10" width="6" height="78" rx="3" fill="{INK}"/>'
            f'<path d="M28,14 Q44,8 56,16 Q68,24 82,16 L82,50 Q68,58 56,50 Q44,42 28,48 Z" fill="{r[3]}"/>'
            f'<path d="M28,18 Q44,12 56,20 Q68,28 78,22 L78,46 Q68,52 56,46 Q44,38 28,44 Z" fill="{r[1]}"/>')
    return document(S, S, body)


def experience():
    pts = []
    for k in range(10):
        rr = 42 if k % 2 == 0 else 19
        a = -math.pi / 2 + math.pi * k / 5
        pts.append(f"{48 + rr * math.cos(a):.1f},{50 + rr * math.sin(a):.1f}")
    p = " ".join(pts)
    defs = rgrad("x", [(0, "#e6d0ff"), (1, "#7a3fd0")], cy=0.35)
    body = (f'<polygon points="{p}" fill="#2a1060" stroke="#2a1060" stroke-width="6" stroke-linejoin="round"/>'
            f'<polygon points="{p}" fill="url(#x)"/>')
    return document(S, S, body, defs)


def build(root):
    atlas = wt.SpriteCache(root, "ui_icons")
    mid = [0.5, 0.5]
    for name, fn in (("gold", coin_gold), ("crystal", crystal), ("fuel", fuel), ("money", cash),
                     ("armor", armor), ("wave", wave), ("experience", experience)):
        atlas.add(f"icon/{name}", render(fn()), mid, PPU)
    for group, colours, table in (("tower", OLIVE, TOWERS), ("booster", BLUE, BOOSTERS), ("mode", STEEL, MODES)):
        for name, inner in table.items():
            defs, body = badge(colours, inner)
            atlas.add(f"icon/{group}/{name}", render(document(S, S, body, defs)), mid, PPU)
    atlas.close()
