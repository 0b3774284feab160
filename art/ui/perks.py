"""The heroes' perk icons: ten for each of the six heroes, no two alike.

An icon is the hero's own frame (its shape and colour tell whose perk it is, also in grey), the
perk's pictogram in the middle, a small mark at the top right for what it raises (a clock for
pace or duration, a plus for force, arrows for reach) and amber pips at the bottom for how far a
perk of the same kind goes (a perk that raises 20% and a later one that raises 50% instead). The
hero's tower sits in a small badge at the bottom right.
"""

import math

import icons
from cards import RESEARCH
from svg import PALETTE, document, lighten, render, rgrad

S = 96
INK = "#1a2028"
LIGHT = "#eef2f4"


def polygon(n, r, turn=0.0, cx=48, cy=47):
    points = []
    for k in range(n):
        a = turn + 2 * math.pi * k / n
        points.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(points)}"/>'


# Each hero's frame: an outline of its own and a colour of its own.
FRAMES = {
    "ghouse": ("#7d8e44", '<path d="M48,4 L86,16 Q86,64 48,91 Q10,64 10,16 Z"/>'),
    "minigun": ("#b5582c", polygon(6, 44, math.pi / 6)),
    "hologram": ("#2b9fae", '<circle cx="48" cy="47" r="43"/>'),
    "tank": ("#8c6d3c", polygon(8, 45, math.pi / 8)),
    "pvo": ("#3270b8", '<rect x="14" y="13" width="68" height="68" rx="14" transform="rotate(45 48 47)"/>'),
    "azs": ("#b83e2e", '<rect x="6" y="5" width="84" height="84" rx="20"/>'),
}

G = f'fill="{LIGHT}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"'

GLYPHS = {
    "range": RESEARCH["range"],
    "flame": RESEARCH["fire"],
    "slow": RESEARCH["slow"],
    "mine": f'<g {G}>{icons.BOOSTERS["mines"]}</g>',
    "grenade": f'<g {G}><ellipse cx="46" cy="58" rx="20" ry="24" fill="#6f7f3c"/>'
               '<path d="M28,52 L64,52 M28,64 L64,64 M46,36 L46,82" fill="none" stroke-width="2.5"/>'
               '<rect x="38" y="26" width="16" height="10" rx="2"/><path d="M54,30 Q70,26 70,44 L64,44 Q64,34 54,36 Z"/>'
               '<circle cx="34" cy="22" r="6" fill="none" stroke-width="3.5"/></g>',
    "rocket": f'<g {G}><path d="M22,74 L60,30 Q72,18 80,16 Q78,24 66,36 L28,80 Z" fill="#c9d2da"/>'
              '<path d="M60,30 Q72,18 80,16 Q78,24 66,36 Z" fill="#e0483a"/>'
              '<path d="M30,62 L18,62 L26,52 Z M36,70 L36,82 L46,74 Z"/>'
              '<path d="M22,74 L28,80 Q18,90 12,88 Q10,82 22,74 Z" fill="#ffa43a"/></g>',
    "super_rocket": f'<g {G}><path d="M22,74 L60,30 Q72,18 80,16 Q78,24 66,36 L28,80 Z" fill="#e0483a"/>'
                    '<path d="M30,62 L18,62 L26,52 Z M36,70 L36,82 L46,74 Z" fill="#ffd064"/>'
                    '<path d="M22,74 L28,80 Q14,92 8,90 Q6,82 22,74 Z" fill="#ffd064"/>'
                    '<path d="M70,44 L74,52 L82,54 L76,60 L78,68 L70,64 L62,68 L64,60 L58,54 L66,52 Z" fill="#ffd064"/></g>',
    "overheat": f'<g {G}><rect x="38" y="14" width="16" height="50" rx="8"/>'
                '<circle cx="46" cy="70" r="14" fill="#e0483a"/><rect x="42" y="34" width="8" height="30" fill="#e0483a" '
                'stroke="none"/><path d="M66,30 Q74,38 66,46 Q58,54 66,62 M76,30 Q84,38 76,46 Q68,54 76,62" '
                'fill="none" stroke="#ff8a50" stroke-width="4" stroke-linecap="round"/></g>',
    "cool": f'<g {G}><rect x="38" y="14" width="16" height="50" rx="8"/>'
            '<circle cx="46" cy="70" r="14" fill="#3f9be6"/><rect x="42" y="40" width="8" height="24" fill="#3f9be6" '
            'stroke="none"/><path d="M72,26 L72,62 M56,35 L88,53 M56,53 L88,35" stroke="#aee3ff" stroke-width="5" '
            'stroke-linecap="round"/></g>',
    "tyre_fire": f'<g {G}><ellipse cx="48" cy="66" rx="32" ry="16" fill="#2b2f33"/>'
                 '<ellipse cx="48" cy="66" rx="14" ry="6" fill="#5d6e84"/>'
                 '<path d="M20,62 L26,58 M30,54 L36,52 M60,52 L66,54 M70,58 L76,62" stroke="#7b8087" stroke-width="3"/>'
                 '<path d="M48,14 Q64,30 60,46 Q66,42 66,36 Q76,52 62,60 L34,60 Q22,50 30,36 Q32,44 38,46 Q32,28 48,14 Z" '
                 'fill="#ff7a3a"/></g>',
    "lightning": f'<g {G}><path d="M56,8 L24,52 L44,52 L34,88 L72,38 L52,38 L62,8 Z" fill="#aef0ff"/></g>',
    "panic": f'<g {G}><path d="M48,8 L56,30 L80,20 L66,42 L88,52 L64,58 L72,82 L50,66 L34,86 L34,62 L10,62 '
             'L28,46 L14,26 L38,32 Z" fill="#ffd064"/><rect x="43" y="30" width="10" height="24" rx="3" fill="#e0483a"/>'
             '<circle cx="48" cy="62" r="5" fill="#e0483a"/></g>',
    "skull": f'<g {G}><path d="M48,12 Q80,12 80,44 Q80,60 68,66 L68,80 L28,80 L28,66 Q16,60 16,44 Q16,12 48,12 Z"/>'
             f'<circle cx="35" cy="44" r="9" fill="{INK}"/><circle cx="61" cy="44" r="9" fill="{INK}"/>'
             f'<path d="M48,54 L42,64 L54,64 Z" fill="{INK}"/><path d="M38,70 L38,80 M48,70 L48,80 M58,70 L58,80" '
             'fill="none"/></g>',
    "blast": f'<g {G}><path d="M48,10 L56,32 L78,18 L68,42 L90,48 L68,56 L80,78 L56,66 L48,88 L40,66 L16,78 '
             'L28,56 L6,48 L28,42 L18,18 L40,32 Z" fill="#ffa43a"/><circle cx="48" cy="48" r="13" fill="#fff3b0"/></g>',
    "double_burst": f'<g {G}><path d="M34,20 L40,34 L54,26 L48,40 L62,44 L48,50 L54,64 L40,56 L34,70 L28,56 '
                    'L14,64 L20,50 L6,44 L20,40 L14,26 L28,34 Z" fill="#ffa43a"/>'
                    '<path d="M64,38 L69,50 L81,44 L76,56 L88,60 L76,64 L81,76 L69,70 L64,82 L59,70 L47,76 L52,64 '
                    'L40,60 L52,56 L47,44 L59,50 Z" fill="#ffd064"/></g>',
    "blind_zone": f'<g {G}><circle cx="48" cy="50" r="34" fill="none" stroke="#8fd0ff" stroke-width="6" '
                  'stroke-dasharray="10 7"/><circle cx="48" cy="50" r="16" fill="#e0483a"/>'
                  '<path d="M37,39 L59,61 M59,39 L37,61" stroke="#fff" stroke-width="6" stroke-linecap="round"/></g>',
    "rank": f'<g {G}><path d="M18,18 L78,18 L78,62 L48,84 L18,62 Z" fill="#3f4d5e"/>'
            '<path d="M26,34 L48,46 L70,34 L70,44 L48,56 L26,44 Z M26,50 L48,62 L70,50 L70,60 L48,72 L26,60 Z" '
            'fill="#ffd064"/></g>',
    "aura": f'<g {G}><path d="M48,8 L52,22 M80,20 L70,30 M88,52 L74,50 M16,20 L26,30 M8,52 L22,50" '
            'stroke="#ffd064" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M28,82 L34,46 L62,46 L68,82 Z" fill="#6f7f3c"/><rect x="36" y="30" width="24" height="18" rx="4"/>'
            '<path d="M58,36 L78,28" stroke-width="6" stroke-linecap="round"/></g>',
    "turret_swing": f'<g {G}><path d="M18,54 A30,30 0 0 1 72,28" fill="none" stroke="#8fd0ff" stroke-width="7" '
                    'stroke-linecap="round"/><path d="M64,14 L82,26 L64,40 Z" fill="#8fd0ff"/>'
                    '<rect x="26" y="58" width="44" height="24" rx="8" fill="#6f7f3c"/><circle cx="48" cy="58" r="12"/>'
                    '<path d="M54,54 L80,44" stroke-width="7" stroke-linecap="round"/></g>',
    "aa_gun": f'<g {G}><rect x="18" y="70" width="60" height="12" rx="4" fill="#5d6e84"/>'
              '<path d="M30,70 L36,52 L60,52 L66,70 Z"/><path d="M40,54 L66,14 L72,18 L48,58 Z M50,58 L76,18 L82,22 '
              'L58,62 Z"/><circle cx="48" cy="58" r="7" fill="#5d6e84"/></g>',
    "infinite": f'<g {G}><path d="M48,48 C36,30 12,32 12,48 C12,64 36,66 48,48 C60,30 84,32 84,48 C84,64 60,66 48,48 Z" '
                'fill="none" stroke="#ffd064" stroke-width="9"/><path d="M48,48 C36,30 12,32 12,48 C12,64 36,66 48,48 '
                'C60,30 84,32 84,48 C84,64 60,66 48,48 Z" fill="none" stroke="#6b3d05" stroke-width="2"/>'
                '<path d="M40,86 L62,62 Q68,56 72,56 Q72,60 66,66 L44,90 Z" fill="#e0483a"/></g>',
    "crosshair": f'<g {G}><circle cx="48" cy="48" r="30" fill="none" stroke="{LIGHT}" stroke-width="6"/>'
                 f'<path d="M48,8 L48,34 M48,62 L48,88 M8,48 L34,48 M62,48 L88,48" stroke="{LIGHT}" stroke-width="6" '
                 'stroke-linecap="round"/><circle cx="48" cy="48" r="6" fill="#e0483a"/></g>',
    "pierce": f'<g {G}><rect x="40" y="14" width="16" height="68" rx="3" fill="#7b8087"/>'
              '<path d="M8,48 L28,40 L72,40 L90,48 L72,56 L28,56 Z" fill="#ffd064"/>'
              '<path d="M40,30 L56,30 M40,66 L56,66" stroke-width="3"/></g>',
    "paratrooper": f'<g {G}><path d="M14,40 Q48,-6 82,40 Q72,32 64,40 Q56,32 48,40 Q40,32 32,40 Q24,32 14,40 Z" '
                   'fill="#e0483a"/><path d="M16,40 L44,64 M80,40 L52,64 M48,40 L48,62" fill="none" stroke-width="2.5"/>'
                   '<circle cx="48" cy="64" r="6"/><rect x="42" y="70" width="12" height="14" rx="3"/>'
                   '<path d="M16,86 L80,54" stroke="#e0483a" stroke-width="7" stroke-linecap="round"/></g>',
    "double_shot": f'<g {G}><path d="M14,34 L56,34 Q72,34 80,42 Q72,50 56,50 L14,50 Z" fill="#ffd064"/>'
                   '<path d="M14,58 L56,58 Q72,58 80,66 Q72,74 56,74 L14,74 Z" fill="#ffd064"/>'
                   '<path d="M14,34 L24,34 L24,50 L14,50 Z M14,58 L24,58 L24,74 L14,74 Z" fill="#d9820e"/></g>',
    "shield_tear": f'<g {G}><path d="M48,10 L78,22 Q78,60 48,86 Q18,60 18,22 Z" fill="#5cd88a"/>'
                   f'<path d="M52,10 L42,34 L56,46 L40,66 L48,86" fill="none" stroke="{INK}" stroke-width="6"/>'
                   '<path d="M52,10 L42,34 L56,46 L40,66 L48,86" fill="none" stroke="#fff" stroke-width="2"/></g>',
}

# The small mark at the top right: what the perk raises.
MARKS = {
    "clock": f'<circle cx="0" cy="0" r="9" fill="{LIGHT}" stroke="{INK}" stroke-width="2.5"/>'
             f'<path d="M0,0 L0,-6 M0,0 L5,3" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>',
    "plus": f'<circle cx="0" cy="0" r="9" fill="#e0483a" stroke="{INK}" stroke-width="2.5"/>'
            '<path d="M0,-5 L0,5 M-5,0 L5,0" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>',
    "arrows": f'<circle cx="0" cy="0" r="9" fill="#3f9be6" stroke="{INK}" stroke-width="2.5"/>'
              '<path d="M-6,0 L6,0 M-3,-3 L-6,0 L-3,3 M3,-3 L6,0 L3,3" fill="none" stroke="#fff" stroke-width="2.2" '
              'stroke-linecap="round" stroke-linejoin="round"/>',
}

# Per hero, slot by slot: (pictogram, mark or None, pips). The perks' texts say what each does.
PERKS = {
    "ghouse": [("range", None, 1), ("grenade", "clock", 1), ("range", None, 2), ("mine", None, 1),
               ("rocket", "clock", 1), ("mine", None, 2), ("range", None, 3), ("grenade", "clock", 2),
               ("rocket", "clock", 2), ("mine", None, 3)],
    "minigun": [("range", None, 1), ("grenade", "clock", 1), ("overheat", None, 1), ("tyre_fire", None, 1),
                ("range", None, 2), ("tyre_fire", "plus", 1), ("range", None, 3), ("flame", "clock", 1),
                ("cool", None, 0), ("tyre_fire", "clock", 1)],
    "hologram": [("lightning", "clock", 1), ("panic", None, 0), ("skull", None, 1), ("lightning", "clock", 2),
                 ("range", None, 1), ("lightning", "arrows", 1), ("lightning", "clock", 3), ("range", None, 2),
                 ("lightning", "arrows", 2), ("skull", None, 2)],
    "tank": [("blast", None, 1), ("range", None, 1), ("double_burst", None, 1), ("range", None, 2),
             ("blind_zone", None, 1), ("rank", None, 0), ("aura", None, 0), ("double_burst", None, 2),
             ("blind_zone", None, 2), ("turret_swing", None, 0)],
    "pvo": [("range", None, 1), ("aa_gun", None, 0), ("aa_gun", "plus", 1), ("range", None, 2),
            ("rocket", "clock", 1), ("super_rocket", None, 1), ("range", None, 3), ("aa_gun", "plus", 2),
            ("super_rocket", None, 2), ("infinite", None, 0)],
    "azs": [("crosshair", "arrows", 1), ("crosshair", "arrows", 2), ("pierce", None, 0), ("crosshair", "clock", 1),
            ("slow", None, 0), ("paratrooper", None, 0), ("flame", "arrows", 1), ("crosshair", "clock", 2),
            ("double_shot", None, 0), ("shield_tear", None, 0)],
}


def frame(kind):
    colour, shape = FRAMES[kind]
    defs = rgrad("f", [(0, lighten(colour, 0.25)), (0.7, colour), (1, lighten(colour, -0.45))], cy=0.3, r=0.75)
    body = (f'<g transform="translate(0 3)" fill="#000" opacity="0.35">{shape}</g>'
            f'<g fill="{INK}">{shape}</g>'
            f'<g fill="url(#f)" transform="translate(48 47) scale(0.9) translate(-48 -47)">{shape}</g>'
            f'<g fill="#fff" opacity="0.12" transform="translate(48 30) scale(0.55 0.3) translate(-48 -47)">{shape}</g>')
    return defs, body


def pips(count):
    out = ""
    for k in range(count):
        x = 48 + (k - (count - 1) / 2) * 13
        out += (f'<path d="M{x},{79} L{x + 6},{85} L{x},{91} L{x - 6},{85} Z" fill="{PALETTE["amber"][1]}" '
                f'stroke="{INK}" stroke-width="2"/>')
    return out


def emblem(kind):
    inner = icons.TOWERS.get(kind, "")
    return (f'<g transform="translate(72 72)"><circle cx="0" cy="0" r="16" fill="{icons.OLIVE[2]}" stroke="{INK}" '
            f'stroke-width="2.5"/><g transform="scale(0.3) translate(-48 -48)" fill="{LIGHT}" stroke="{INK}" '
            f'stroke-width="4" stroke-linejoin="round">{inner}</g></g>')


def perk_icon(kind, glyph, mark, count):
    defs, body = frame(kind)
    # A dark well behind the pictogram keeps light and warm pictograms clear on every frame.
    body += f'<circle cx="48" cy="45" r="31" fill="{INK}" opacity="0.4"/>'
    body += f'<g transform="translate(48 44) scale(0.62) translate(-48 -48)">{GLYPHS[glyph]}</g>'
    if mark:
        body += f'<g transform="translate(72 22) scale(1.15)">{MARKS[mark]}</g>'
    body += pips(count) + emblem(kind)
    return render(document(S, S, body, defs))


def build(atlas):
    for kind, perks in PERKS.items():
        if len(set(perks)) != len(perks):
            raise ValueError(f"two perks of the {kind} hero would share a picture")
        for slot, (glyph, mark, count) in enumerate(perks, 1):
            atlas.add(f"icon/perk/{kind}_{slot:02d}", perk_icon(kind, glyph, mark, count), [0.5, 0.5], 100)
