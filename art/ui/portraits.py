"""Portraits of the seven speakers (the six heroes and their enemy) and the heroes' cards.

Each person is a table of features drawn by the same bust: skin, hair, headgear, face details
and uniform. 256 px portraits for speech bubbles; 320 x 400 hero cards with the tower emblem.
"""

from svg import PALETTE, document, lighten, render, rgrad, vgrad

INK = "#1a2028"

PEOPLE = [
    {"key": "pemrath", "skin": "#e0b48c", "hair": "#9a9a96", "uniform": "#5d6b34", "head": "helmet",
     "gear": "#56632c", "face": ["moustache", "wrinkles"], "jaw": 1.0, "kind": "ghouse"},
    {"key": "dorn_helsk", "skin": "#d39a72", "hair": "#5a3620", "uniform": "#4f5b2c", "head": "bandana",
     "gear": "#2f6fb0", "face": ["beard"], "jaw": 1.12, "kind": "minigun"},
    {"key": "vel_korra", "skin": "#f0c8a4", "hair": "#2a2028", "uniform": "#465567", "head": "bob",
     "gear": "#3f9be6", "face": ["visor", "headset", "lips"], "jaw": 0.9, "kind": "hologram"},
    {"key": "fennick", "skin": "#f2c6a0", "hair": "#b8642a", "uniform": "#56632c", "head": "tanker",
     "gear": "#2b2f33", "face": ["freckles"], "jaw": 0.95, "kind": "tank"},
    {"key": "tor_brannick", "skin": "#c98d66", "hair": "#1e1a18", "uniform": "#3f4d5e", "head": "beret",
     "gear": "#226cb5", "face": ["headset", "stubble"], "jaw": 1.08, "kind": "pvo"},
    {"key": "ulm_sarrow", "skin": "#b9805c", "hair": "#1e1a18", "uniform": "#6b5a2c", "head": "bald",
     "gear": "#d9820e", "face": ["scar", "mask_down"], "jaw": 1.05, "kind": "azs"},
    {"key": "mr_grost", "skin": "#d8c0ae", "hair": "#3a3a3e", "uniform": "#1e1e22", "head": "cap",
     "gear": "#8a1e12", "face": ["monocle", "thin_moustache", "sneer"], "jaw": 0.92, "kind": None},
]


def bust(p, w=256, h=256):
    skin, hair, uni, gear = p["skin"], p["hair"], p["uniform"], p["gear"]
    cx = w / 2
    jaw = p["jaw"]
    dark_skin = lighten(skin, -0.25)
    out = []
    # Shoulders and collar.
    out.append(f'<path d="M{cx - 112},{h} Q{cx - 104},{h - 70} {cx - 40},{h - 86} L{cx + 40},{h - 86} '
               f'Q{cx + 104},{h - 70} {cx + 112},{h} Z" fill="{uni}" stroke="{INK}" stroke-width="4"/>')
    out.append(f'<path d="M{cx - 40},{h - 86} L{cx},{h - 40} L{cx + 40},{h - 86}" fill="{lighten(uni, -0.3)}" '
               f'stroke="{INK}" stroke-width="3"/>')
    out.append(f'<rect x="{cx - 80}" y="{h - 62}" width="26" height="10" rx="3" fill="{gear}" stroke="{INK}" '
               f'stroke-width="2"/>')
    # Neck and head.
    out.append(f'<rect x="{cx - 22}" y="{h - 118}" width="44" height="40" fill="{dark_skin}"/>')
    out.append(f'<ellipse cx="{cx - 52 * jaw}" cy="118" rx="10" ry="15" fill="{skin}" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<ellipse cx="{cx + 52 * jaw}" cy="118" rx="10" ry="15" fill="{skin}" stroke="{INK}" stroke-width="3"/>')
    out.append(f'<path d="M{cx - 50 * jaw},86 Q{cx - 52 * jaw},160 {cx},{172 + 6 * (jaw - 1)} '
               f'Q{cx + 52 * jaw},160 {cx + 50 * jaw},86 Q{cx},40 {cx - 50 * jaw},86 Z" fill="{skin}" stroke="{INK}" '
               f'stroke-width="4"/>')
    # Eyes, brows, nose, mouth.
    for s in (-1, 1):
        out.append(f'<ellipse cx="{cx + s * 20}" cy="112" rx="8" ry="6" fill="#fff"/>'
                   f'<circle cx="{cx + s * 20 + 1}" cy="113" r="4" fill="{INK}"/>')
        tilt = -4 if "sneer" in p["face"] else 2
        out.append(f'<path d="M{cx + s * 8},{100 + tilt * (s > 0)} L{cx + s * 32},{98 - tilt}" stroke="{hair}" '
                   f'stroke-width="6" stroke-linecap="round"/>')
    out.append(f'<path d="M{cx},116 L{cx - 6},136 L{cx + 4},138" fill="none" stroke="{dark_skin}" stroke-width="4" '
               f'stroke-linecap="round"/>')
    mouth = (f'M{cx - 16},152 Q{cx},{158 if "sneer" not in p["face"] else 150} {cx + 16},{148 if "sneer" in p["face"] else 152}')
    out.append(f'<path d="{mouth}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    for feature in p["face"]:
        out.append(FEATURES[feature](cx, p))
    out.append(HEADS[p["head"]](cx, p))
    return "".join(out)


def _f_moustache(cx, p):
    return (f'<path d="M{cx - 26},146 Q{cx},132 {cx + 26},146 Q{cx},140 {cx - 26},146 Z" fill="{p["hair"]}" '
            f'stroke="{INK}" stroke-width="3"/>')


def _f_thin_moustache(cx, p):
    return f'<path d="M{cx - 18},144 Q{cx},138 {cx + 18},144" fill="none" stroke="{p["hair"]}" stroke-width="4"/>'


def _f_beard(cx, p):
    j = p["jaw"]
    return (f'<path d="M{cx - 50 * j},120 Q{cx - 48 * j},176 {cx},186 Q{cx + 48 * j},176 {cx + 50 * j},120 '
            f'Q{cx + 30},150 {cx + 16},146 Q{cx},140 {cx - 16},146 Q{cx - 30},150 {cx - 50 * j},120 Z" '
            f'fill="{p["hair"]}" stroke="{INK}" stroke-width="3"/>')


def _f_wrinkles(cx, p):
    d = lighten(p["skin"], -0.3)
    return (f'<path d="M{cx - 40},124 Q{cx - 36},132 {cx - 38},140 M{cx + 40},124 Q{cx + 36},132 {cx + 38},140" '
            f'fill="none" stroke="{d}" stroke-width="2.5"/>')


def _f_visor(cx, p):
    return (f'<rect x="{cx - 44}" y="100" width="88" height="24" rx="12" fill="{p["gear"]}" opacity="0.85" '
            f'stroke="{INK}" stroke-width="3"/><rect x="{cx - 36}" y="104" width="30" height="6" rx="3" fill="#fff" '
            f'opacity="0.6"/>')


def _f_headset(cx, p):
    j = p["jaw"]
    return (f'<path d="M{cx - 56 * j},118 Q{cx - 50},62 {cx},58 Q{cx + 50},62 {cx + 56 * j},118" fill="none" '
            f'stroke="{INK}" stroke-width="7"/><rect x="{cx + 50 * j}" y="106" width="14" height="26" rx="5" '
            f'fill="#2b2f33" stroke="{INK}" stroke-width="2"/><path d="M{cx + 56 * j},130 Q{cx + 40},162 {cx + 14},156" '
            f'fill="none" stroke="#2b2f33" stroke-width="4"/>')


def _f_lips(cx, p):
    return f'<path d="M{cx - 12},152 Q{cx},160 {cx + 12},152 Q{cx},156 {cx - 12},152 Z" fill="#b0524a"/>'


def _f_goggles_up(cx, p):
    return (f'<rect x="{cx - 46}" y="60" width="92" height="12" fill="#3a2a1a"/>'
            + "".join(f'<circle cx="{cx + s * 20}" cy="66" r="13" fill="#7fb8d8" stroke="{INK}" stroke-width="4"/>'
                      for s in (-1, 1)))


def _f_freckles(cx, p):
    d = lighten(p["skin"], -0.3)
    return "".join(f'<circle cx="{cx + x}" cy="{y}" r="2" fill="{d}"/>'
                   for x, y in ((-26, 128), (-20, 132), (-30, 134), (26, 128), (20, 132), (30, 134)))


def _f_stubble(cx, p):
    j = p["jaw"]
    return (f'<path d="M{cx - 48 * j},132 Q{cx - 40 * j},172 {cx},176 Q{cx + 40 * j},172 {cx + 48 * j},132 '
            f'Q{cx},150 {cx - 48 * j},132 Z" fill="{p["hair"]}" opacity="0.25"/>')


def _f_scar(cx, p):
    return (f'<path d="M{cx + 14},90 L{cx + 34},128" stroke="#8a4a3a" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M{cx + 18},102 L{cx + 26},98 M{cx + 24},114 L{cx + 32},110" stroke="#8a4a3a" stroke-width="2.5"/>')


def _f_mask_down(cx, p):
    return (f'<path d="M{cx - 34},180 Q{cx},214 {cx + 34},180 L{cx + 26},166 Q{cx},176 {cx - 26},166 Z" '
            f'fill="#3a3f36" stroke="{INK}" stroke-width="3"/><circle cx="{cx}" cy="196" r="10" fill="#5a5f56" '
            f'stroke="{INK}" stroke-width="3"/>')


def _f_monocle(cx, p):
    return (f'<circle cx="{cx + 20}" cy="112" r="13" fill="none" stroke="#d9b24a" stroke-width="3.5"/>'
            f'<path d="M{cx + 32},118 Q{cx + 44},150 {cx + 40},180" fill="none" stroke="#d9b24a" stroke-width="2"/>')


def _f_sneer(cx, p):
    return ""


FEATURES = {name[3:]: fn for name, fn in globals().items() if name.startswith("_f_")}


def _h_helmet(cx, p):
    g = p["gear"]
    return (f'<path d="M{cx - 62},100 Q{cx - 62},34 {cx},32 Q{cx + 62},34 {cx + 62},100 L{cx + 70},104 L{cx - 70},104 Z" '
            f'fill="{g}" stroke="{INK}" stroke-width="4"/><path d="M{cx - 50},64 L{cx + 50},64 M{cx - 56},84 L{cx + 56},84 '
            f'M{cx - 30},40 L{cx - 40},100 M{cx},34 L{cx},100 M{cx + 30},40 L{cx + 40},100" stroke="{lighten(g, -0.35)}" '
            f'stroke-width="2"/>')


def _h_bandana(cx, p):
    g = p["gear"]
    return (f'<path d="M{cx - 54},92 Q{cx - 56},48 {cx},44 Q{cx + 56},48 {cx + 54},92 Q{cx},80 {cx - 54},92 Z" '
            f'fill="{g}" stroke="{INK}" stroke-width="4"/><path d="M{cx + 50},84 L{cx + 76},104 L{cx + 64},74 Z" '
            f'fill="{g}" stroke="{INK}" stroke-width="3"/>'
            + "".join(f'<circle cx="{cx + x}" cy="{y}" r="3" fill="#fff" opacity="0.7"/>'
                      for x, y in ((-30, 64), (0, 58), (28, 66), (-12, 76), (14, 74))))


def _h_bob(cx, p):
    hcol = p["hair"]
    return (f'<path d="M{cx - 58},140 Q{cx - 66},40 {cx},40 Q{cx + 66},40 {cx + 58},140 L{cx + 44},140 '
            f'Q{cx + 48},92 {cx + 20},80 Q{cx - 30},92 {cx - 44},140 Z" fill="{hcol}" stroke="{INK}" stroke-width="4"/>')


def _h_tanker(cx, p):
    g = p["gear"]
    return (f'<path d="M{cx - 60},120 Q{cx - 64},38 {cx},36 Q{cx + 64},38 {cx + 60},120 L{cx + 48},124 '
            f'Q{cx + 50},84 {cx},80 Q{cx - 50},84 {cx - 48},124 Z" fill="{g}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{cx - 40},46 L{cx - 44},84 M{cx},38 L{cx},80 M{cx + 40},46 L{cx + 44},84" stroke="#44484e" '
            f'stroke-width="6"/>') + _f_goggles_up(cx, p)


def _h_beret(cx, p):
    g = p["gear"]
    return (f'<path d="M{cx - 56},92 Q{cx - 70},44 {cx - 6},40 Q{cx + 76},40 {cx + 70},76 Q{cx + 40},84 {cx - 56},92 Z" '
            f'fill="{g}" stroke="{INK}" stroke-width="4"/><circle cx="{cx - 30}" cy="76" r="8" fill="#d9b24a" '
            f'stroke="{INK}" stroke-width="2"/><path d="M{cx - 50},96 Q{cx},84 {cx + 50},94" stroke="{p["hair"]}" '
            f'stroke-width="8" fill="none"/>')


def _h_bald(cx, p):
    return f'<path d="M{cx - 30},58 Q{cx - 10},50 {cx + 4},56" stroke="#fff" stroke-width="5" opacity="0.35" fill="none"/>'


def _h_cap(cx, p):
    g = p["gear"]
    return (f'<path d="M{cx - 56},86 Q{cx - 54},40 {cx},36 Q{cx + 54},40 {cx + 56},86 Z" fill="{g}" stroke="{INK}" '
            f'stroke-width="4"/><path d="M{cx - 66},92 Q{cx},70 {cx + 66},92 Q{cx},104 {cx - 66},92 Z" fill="#141416" '
            f'stroke="{INK}" stroke-width="3"/><path d="M{cx - 52},80 L{cx + 52},80" stroke="#141416" stroke-width="8"/>'
            f'<path d="M{cx},48 L{cx + 8},64 L{cx - 8},64 Z" fill="#d9b24a"/>')


HEADS = {name[3:]: fn for name, fn in globals().items() if name.startswith("_h_")}


def portrait(p, d=256):
    villain = p["kind"] is None
    bg = ("#5a2a24", "#2a1412") if villain else ("#4f6a88", "#233040")
    defs = rgrad("bg", [(0, bg[0]), (1, bg[1])], cy=0.35, r=0.75)
    body = (f'<defs><clipPath id="c"><rect x="6" y="6" width="{d - 12}" height="{d - 12}" rx="28"/></clipPath></defs>'
            f'<rect x="2" y="2" width="{d - 4}" height="{d - 4}" rx="32" fill="{INK}"/>'
            f'<rect x="6" y="6" width="{d - 12}" height="{d - 12}" rx="28" fill="url(#bg)"/>'
            f'<g clip-path="url(#c)">{bust(p, d, d)}</g>'
            f'<rect x="6" y="6" width="{d - 12}" height="{d - 12}" rx="28" fill="none" stroke="'
            f'{PALETTE["red"][1] if villain else PALETTE["steel"][0]}" stroke-width="4"/>')
    return render(document(d, d, body, defs))


def hero_card(p, icon_inner, w=320, h=400):
    a = PALETTE["amber"]
    defs = vgrad("bg", [(0, "#5d7896"), (1, "#1f2a38")])
    body = (f'<defs><clipPath id="c"><rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="24"/></clipPath></defs>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="28" fill="{INK}"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="24" fill="url(#bg)"/>'
            f'<g clip-path="url(#c)"><g transform="translate({(w - 256) / 2} {h - 256 - 8}) ">{bust(p, 256, 256)}</g>'
            f'<path d="M8,{h - 70} L{w - 8},{h - 110} L{w - 8},{h - 8} L8,{h - 8} Z" fill="{INK}" opacity="0.55"/></g>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="24" fill="none" stroke="{a[1]}" stroke-width="5"/>'
            f'<g transform="translate({w - 104} 18) scale(0.9)">{icon_inner}</g>')
    return render(document(w, h, body, defs))


def build(atlas_for):
    import icons
    atlas = atlas_for("ui_people")
    for k, p in enumerate(PEOPLE):
        atlas.add(f"ui/speaker/{p['key']}", portrait(p), [0.5, 0.5], 100)
        if p["kind"]:
            defs, badge = icons.badge(icons.OLIVE, icons.TOWERS[p["kind"]])
            inner = badge.replace('url(#bg)', icons.OLIVE[1])
            atlas.add(f"ui/hero/{p['kind']}", hero_card(p, inner), [0.5, 0.5], 100)
    atlas.close()
