"""White glyphs with a dark outline, laid on buttons: 64 x 64, drawn on a 64-unit grid."""

import math

from svg import document, render

S = 64
OUT = "#1a2028"
STAR = "#f5a623"

# Each glyph is SVG drawn in white; the outline is the same shapes stroked wide in dark first.
SHAPES = {
    "close": '<path d="M18,18 L46,46 M46,18 L18,46" stroke-width="9" stroke-linecap="round" fill="none"/>',
    "back": '<path d="M38,14 L20,32 L38,50" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "next": '<path d="M26,14 L44,32 L26,50" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "pause": '<rect x="18" y="15" width="10" height="34" rx="3"/><rect x="36" y="15" width="10" height="34" rx="3"/>',
    "play": '<path d="M22,14 L50,32 L22,50 Z" stroke-linejoin="round" stroke-width="4"/>',
    "speed": '<path d="M12,16 L32,32 L12,48 Z M32,16 L52,32 L32,48 Z" stroke-linejoin="round" stroke-width="3"/>',
    "plus": '<path d="M32,14 L32,50 M14,32 L50,32" stroke-width="10" stroke-linecap="round"/>',
    "minus": '<path d="M14,32 L50,32" stroke-width="10" stroke-linecap="round"/>',
    "check": '<path d="M14,33 L27,46 L50,19" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
    "info": '<circle cx="32" cy="16" r="5.5"/><rect x="26.5" y="25" width="11" height="25" rx="4"/>',
    "question": '<path d="M22,22 Q22,12 32,12 Q43,12 43,22 Q43,29 35,32 Q32,34 32,40" stroke-width="8" '
                'stroke-linecap="round" fill="none"/><circle cx="32" cy="51" r="5"/>',
    "lock": '<path d="M22,30 L22,22 Q22,12 32,12 Q42,12 42,22 L42,30" stroke-width="6" fill="none"/>'
            '<rect x="16" y="28" width="32" height="24" rx="5"/>',
    "home": '<path d="M12,32 L32,14 L52,32 L46,32 L46,50 L36,50 L36,38 L28,38 L28,50 L18,50 L18,32 Z" '
            'stroke-linejoin="round" stroke-width="2"/>',
    "retry": '<path d="M47,30 A15,15 0 1 1 40,19" stroke-width="8" stroke-linecap="round" fill="none"/>'
             '<path d="M36,8 L48,18 L34,24 Z" stroke-linejoin="round" stroke-width="3"/>',
    "settings": '<circle cx="32" cy="32" r="13" fill="none" stroke-width="9"/>'
                + "".join(f'<rect x="28" y="8" width="8" height="12" rx="2" transform="rotate({a} 32 32)"/>'
                          for a in range(0, 360, 45)),
    "sound_on": '<path d="M12,25 L22,25 L34,14 L34,50 L22,39 L12,39 Z" stroke-linejoin="round" stroke-width="2"/>'
                '<path d="M41,24 Q46,32 41,40 M46,18 Q55,32 46,46" stroke-width="5" stroke-linecap="round" fill="none"/>',
    "sound_off": '<path d="M12,25 L22,25 L34,14 L34,50 L22,39 L12,39 Z" stroke-linejoin="round" stroke-width="2"/>'
                 '<path d="M41,25 L53,39 M53,25 L41,39" stroke-width="5" stroke-linecap="round"/>',
    "music": '<path d="M26,44 L26,16 L48,11 L48,39" stroke-width="5" fill="none" stroke-linejoin="round"/>'
             '<ellipse cx="20" cy="45" rx="8" ry="6"/><ellipse cx="42" cy="40" rx="8" ry="6"/>',
    "cart": '<path d="M8,14 L16,14 L22,40 L48,40 L54,20 L18,20" stroke-width="5" stroke-linejoin="round" '
            'stroke-linecap="round" fill="none"/><circle cx="25" cy="49" r="4.5"/><circle cx="45" cy="49" r="4.5"/>',
    "map": '<path d="M10,16 L24,11 L40,17 L54,12 L54,48 L40,53 L24,47 L10,52 Z" stroke-linejoin="round" '
           'stroke-width="2"/>',
    "upgrade": '<path d="M32,10 L50,30 L39,30 L39,52 L25,52 L25,30 L14,30 Z" stroke-linejoin="round" stroke-width="3"/>',
    "sell": '<circle cx="32" cy="32" r="19" fill="none" stroke-width="6"/>'
            '<path d="M38,23 Q32,18 26,23 Q22,28 30,31 L34,33 Q42,36 38,41 Q32,46 25,41 M32,15 L32,49" '
            'stroke-width="5" stroke-linecap="round" fill="none"/>',
    "gift": '<rect x="13" y="28" width="38" height="24" rx="3"/><rect x="10" y="20" width="44" height="10" rx="3"/>'
            '<path d="M32,20 Q22,8 18,16 Q16,21 32,20 Q48,21 46,16 Q42,8 32,20" stroke-width="4" fill="none"/>',
    "video": '<rect x="8" y="16" width="34" height="32" rx="6"/><path d="M44,26 L56,18 L56,46 L44,38 Z" '
             'stroke-linejoin="round" stroke-width="2"/>',
    "trophy": '<path d="M20,12 L44,12 L44,26 Q44,40 32,40 Q20,40 20,26 Z" stroke-linejoin="round" stroke-width="2"/>'
              '<path d="M20,18 L12,18 Q12,30 22,31 M44,18 L52,18 Q52,30 42,31" stroke-width="4" fill="none"/>'
              '<rect x="28" y="39" width="8" height="8"/><rect x="20" y="46" width="24" height="7" rx="2"/>',
}


def glyph(shape):
    dark = shape.replace("<path", f'<path stroke="{OUT}"').replace("<rect", f'<rect stroke="{OUT}"')
    dark = dark.replace("<circle", f'<circle stroke="{OUT}"').replace("<ellipse", f'<ellipse stroke="{OUT}"')
    body = (f'<g fill="{OUT}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round" opacity="0.85" '
            f'transform="translate(0 1.5)">{widen(dark)}</g>'
            f'<g fill="#ffffff" stroke="#ffffff">{shape}</g>')
    return render(document(S, S, body))


def widen(shape):
    """The outline copy: every stroke 6 px wider, every fill stroked 6 px."""
    import re

    def grow(m):
        return f'stroke-width="{float(m.group(1)) + 6}"'
    return re.sub(r'stroke-width="([0-9.]+)"', grow, shape)


def star(cx, cy, r):
    """A five-pointed star's points, the first at the top."""
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return " ".join(points)


def cards():
    """A fanned hand of three cards, the front one with an amber star: the cards collection. The
    cards overlap, so each is drawn with its own dark edge instead of one white silhouette."""
    card = '<rect x="20" y="11" width="24" height="36" rx="4"/>'
    fan = ("rotate(-20 32 60)", "rotate(20 32 60)", "")
    shadow = "".join(f'<g transform="{turn}">{card}</g>' for turn in fan)
    body = (f'<g fill="{OUT}" stroke="{OUT}" stroke-width="8" stroke-linejoin="round" opacity="0.85" '
            f'transform="translate(0 1.5)">{shadow}</g>')
    for turn in fan:
        body += f'<g transform="{turn}" fill="#ffffff" stroke="{OUT}" stroke-width="2.5">{card}</g>'
    body += (f'<polygon points="{star(32, 29, 9)}" fill="{STAR}" stroke="{OUT}" stroke-width="1.5" '
             f'stroke-linejoin="round"/>')
    return render(document(S, S, body))


def all_glyphs():
    return [(name, glyph(shape)) for name, shape in SHAPES.items()] + [("cards", cards())]
