"""Card frames by rarity, the card back, and research icons for the upgrade trees and perks."""

from svg import PALETTE, document, lighten, render, rgrad, vgrad

INK = "#1a2028"
RARITY = {"simple": ("#9fb2c4", "#465567"), "rare": ("#b89cff", "#4a24a8"), "legendary": ("#ffe08a", "#b06a08")}


def card_frame(rarity, w=240, h=320):
    light, dark = RARITY[rarity]
    defs = vgrad("f", [(0, lighten(light, 0.2)), (1, dark)])
    body = (f'<rect x="2" y="4" width="{w - 4}" height="{h - 4}" rx="20" fill="#000" opacity="0.35"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="20" fill="{INK}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="17" fill="url(#f)"/>'
            f'<rect x="20" y="20" width="{w - 40}" height="{h * 0.58}" rx="10" fill="#1f2731" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="20" y="{h * 0.58 + 32}" width="{w - 40}" height="{h * 0.42 - 52}" rx="10" fill="#1f2731" '
            f'opacity="0.85"/>')
    if rarity == "legendary":
        for x, y in ((20, 20), (w - 20, 20), (20, h - 20), (w - 20, h - 20)):
            body += f'<circle cx="{x}" cy="{y}" r="9" fill="#fff3b0" stroke="{INK}" stroke-width="3"/>'
    return render(document(w, h, body, defs))


def card_back(w=240, h=320):
    s = PALETTE["steel"]
    defs = rgrad("b", [(0, "#5d7896"), (1, "#1f2a38")], cy=0.4, r=0.7)
    body = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="20" fill="{INK}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="17" fill="url(#b)"/>'
            f'<rect x="18" y="18" width="{w - 36}" height="{h - 36}" rx="12" fill="none" stroke="{s[0]}" stroke-width="3" '
            f'stroke-dasharray="10 8"/>'
            f'<path d="M{w / 2},{h / 2 - 60} L{w / 2 + 52},{h / 2} L{w / 2},{h / 2 + 60} L{w / 2 - 52},{h / 2} Z" '
            f'fill="{PALETTE["amber"][1]}" stroke="{INK}" stroke-width="5"/>'
            f'<path d="M{w / 2},{h / 2 - 36} L{w / 2 + 30},{h / 2} L{w / 2},{h / 2 + 36} L{w / 2 - 30},{h / 2} Z" '
            f'fill="{PALETTE["amber"][0]}"/>')
    return render(document(w, h, body, defs))


# Research and perk pictograms, drawn light on a dark steel disc.
RESEARCH = {
    "damage": '<path d="M48,14 L56,38 L82,38 L61,53 L69,78 L48,63 L27,78 L35,53 L14,38 L40,38 Z" fill="#ff8a50"/>',
    "range": '<circle cx="48" cy="48" r="8" fill="#eef2f4"/><path d="M26,70 A30,30 0 0 1 26,26 M70,26 A30,30 0 0 1 70,70 '
             'M16,80 A44,44 0 0 1 16,16 M80,16 A44,44 0 0 1 80,80" fill="none" stroke="#8fd0ff" stroke-width="6" '
             'stroke-linecap="round"/>',
    "rate": '<circle cx="48" cy="50" r="30" fill="none" stroke="#eef2f4" stroke-width="7"/><path d="M48,50 L48,30 M48,50 '
            'L62,58" stroke="#eef2f4" stroke-width="6" stroke-linecap="round"/><path d="M36,12 L60,12" stroke="#eef2f4" '
            'stroke-width="7" stroke-linecap="round"/>',
    "cost": '<circle cx="42" cy="44" r="24" fill="#f5a623" stroke="#6b3d05" stroke-width="4"/><path d="M70,46 L70,78 M58,66 '
            'L70,80 L82,66" stroke="#9be05a" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
    "build_time": '<path d="M30,14 L66,14 L66,22 Q66,40 52,48 Q66,56 66,74 L66,82 L30,82 L30,74 Q30,56 44,48 Q30,40 30,22 Z" '
                  'fill="none" stroke="#eef2f4" stroke-width="6" stroke-linejoin="round"/><path d="M36,76 Q38,62 48,58 '
                  'Q58,62 60,76 Z" fill="#f5a623"/>',
    "armor": '<path d="M48,12 L76,22 Q76,60 48,84 Q20,60 20,22 Z" fill="#8fd0ff" stroke="#0d3157" stroke-width="4"/>',
    "income": '<rect x="18" y="30" width="60" height="36" rx="5" fill="#9be07a" stroke="#1b400b" stroke-width="4"/>'
              '<circle cx="48" cy="48" r="9" fill="#3d8a1c"/><path d="M48,12 L48,24 M40,18 L48,10 L56,18" stroke="#eef2f4" '
              'stroke-width="5" fill="none" stroke-linecap="round"/>',
    "critical": '<circle cx="48" cy="48" r="28" fill="none" stroke="#ff5a3a" stroke-width="6"/><path d="M48,10 L48,32 '
                'M48,64 L48,86 M10,48 L32,48 M64,48 L86,48" stroke="#ff5a3a" stroke-width="6" stroke-linecap="round"/>'
                '<circle cx="48" cy="48" r="7" fill="#ff5a3a"/>',
    "slow": '<path d="M20,60 Q20,34 46,34 Q70,34 72,56 L80,56 Q84,66 72,68 L24,68 Q20,66 20,60 Z" fill="#8fe3ff"/>'
            '<circle cx="62" cy="30" r="6" fill="#8fe3ff"/>',
    "fire": '<path d="M48,12 Q66,32 62,50 Q70,44 70,36 Q82,56 70,70 Q60,80 48,80 Q34,80 26,70 Q16,56 28,38 Q30,48 36,52 '
            'Q30,28 48,12 Z" fill="#ff7a3a"/>',
    "air": '<path d="M48,12 L54,34 L80,48 L80,54 L54,48 L52,68 L62,76 L62,80 L48,76 L34,80 L34,76 L44,68 L42,48 L16,54 '
           'L16,48 L42,34 Z" fill="#eef2f4"/>',
    "unlock": '<path d="M30,44 L30,30 Q30,14 48,14 Q66,14 66,30" stroke="#eef2f4" stroke-width="7" fill="none"/>'
              '<rect x="22" y="42" width="52" height="38" rx="6" fill="#f5a623" stroke="#6b3d05" stroke-width="4"/>',
}


def research_icon(inner, d=96):
    s = PALETTE["inner"]
    defs = rgrad("bg", [(0, "#3c4a5c"), (1, s[1])], cy=0.3)
    body = (f'<circle cx="48" cy="50" r="44" fill="#000" opacity="0.35"/><circle cx="48" cy="48" r="44" fill="{s[3]}"/>'
            f'<circle cx="48" cy="48" r="40" fill="url(#bg)"/>'
            f'<g transform="translate(9.6 9.6) scale(0.8)">{inner}</g>')
    return render(document(d, d, body, defs))


def build(atlas_for):
    atlas = atlas_for("ui_cards")
    for rarity in RARITY:
        atlas.add(f"ui/card/frame_{rarity}", card_frame(rarity), [0.5, 0.5], 100)
    atlas.add("ui/card/back", card_back(), [0.5, 0.5], 100)
    for name, inner in RESEARCH.items():
        atlas.add(f"icon/research/{name}", research_icon(inner), [0.5, 0.5], 100)
    atlas.close()
