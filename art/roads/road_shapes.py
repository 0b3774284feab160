"""The road pieces: which sides carry road, where the kerb turns, and the side codes that follow.

Sides are in the order of the pieces' side codes: 0 toward x - 1 (upper left on screen), 1 toward
x + 1 (lower right), 2 toward y - 1 (upper right), 3 toward y + 1 (lower left). Corners: T top
(between sides 0 and 2), R right (1, 2), B bottom (1, 3), L left (0, 3).

A road cell is paved wall to wall where road continues; a side without road has a kerb. Where two
road sides meet, the corner is either open (the pavement goes on into the diagonal cell) or has a
short chamfered kerb (the diagonal cell is not road). The code of a road side is 1 + a + 2b, with a
and b telling whether a kerb reaches the side's first and second end; 0 is no road. Two cells fit
when their touching codes are equal, and then their pixels along the side agree.
"""

X_MINUS, X_PLUS, Y_MINUS, Y_PLUS = 0, 1, 2, 3
CORNER_SIDES = {"T": (X_MINUS, Y_MINUS), "R": (X_PLUS, Y_MINUS), "B": (X_PLUS, Y_PLUS), "L": (X_MINUS, Y_PLUS)}
# The two ends of each side: first end (smaller v or u), second end.
SIDE_ENDS = {X_MINUS: ("T", "L"), X_PLUS: ("R", "B"), Y_MINUS: ("T", "R"), Y_PLUS: ("L", "B")}


class Piece:
    def __init__(self, sides, stubs="", half=None, variant=0, detail=None):
        self.sides = tuple(sorted(sides))
        self.stubs = stubs
        self.half = half  # None, or the corner whose half of the cell is paved
        self.variant = variant
        self.detail = detail  # an extra painted detail: "crossing", "manhole", "patch", "stop"
        for c in stubs:
            a, b = CORNER_SIDES[c]
            assert a in self.sides and b in self.sides, (sides, stubs)

    def has(self, side):
        return side in self.sides

    def codes(self):
        if self.half is not None:
            return list(HALF_CODES[self.half])
        out = []
        for side in range(4):
            if side not in self.sides:
                out.append(0)
                continue
            bits = []
            for corner in SIDE_ENDS[side]:
                other = [s for s in CORNER_SIDES[corner] if s != side][0]
                bits.append(other not in self.sides or corner in self.stubs)
            out.append(1 + bits[0] + 2 * bits[1])
        return out

    def straight_axis(self):
        """'x' or 'y' for a straight road without junction, else None."""
        if self.half is None and self.sides == (X_MINUS, X_PLUS):
            return "x"
        if self.half is None and self.sides == (Y_MINUS, Y_PLUS):
            return "y"
        return None


# The half cells that smooth a staircase: paved on the half toward the named corner.
HALF_CODES = {"R": (0, 3, 2, 0), "L": (2, 0, 0, 3), "T": (3, 0, 3, 0), "B": (0, 2, 0, 2)}

TURN = {"R": (X_PLUS, Y_MINUS), "L": (X_MINUS, Y_PLUS), "T": (X_MINUS, Y_MINUS), "B": (X_PLUS, Y_PLUS)}
ALL = (0, 1, 2, 3)
STRAIGHT_X = (X_MINUS, X_PLUS)
STRAIGHT_Y = (Y_MINUS, Y_PLUS)
# T-junctions by the side without road, with the two corners that may carry a kerb.
TEE = {s: tuple(x for x in ALL if x != s) for s in ALL}


def tee_corners(missing):
    sides = TEE[missing]
    return [c for c, (a, b) in CORNER_SIDES.items() if a in sides and b in sides]


def subsets(items):
    out = [""]
    for it in items:
        out += [o + it for o in out]
    return sorted(out, key=lambda s: (len(s), s))


def generator_pieces():
    """The generator's set, numbered from 1. Pieces 1 to 4 are the staircase turns the diagonal
    pass looks for, 27 to 30 the half cells it puts in their place, 26 the tool's cursor."""
    p = {}
    for n, c in enumerate("RLTB", start=1):  # 1 to 4: turns open at their inner corner
        p[n] = Piece(TURN[c])
    for v, start in enumerate((5, 9, 14)):  # turns with a kerb at the inner corner
        for k, c in enumerate("RLTB"):
            p[start + k] = Piece(TURN[c], stubs=c, variant=v)
    p[13] = Piece(STRAIGHT_X)
    p[18] = Piece(STRAIGHT_Y)
    p[19] = Piece(STRAIGHT_X, variant=1, detail="patch")
    p[20] = Piece(STRAIGHT_Y, variant=1, detail="patch")
    p[21] = Piece(ALL, stubs="TRBL")
    p[22] = Piece(STRAIGHT_X, variant=2, detail="manhole")
    p[23] = Piece(STRAIGHT_Y, variant=2, detail="manhole")
    p[24] = Piece(())
    p[25] = Piece(ALL, variant=1, detail="manhole")
    p[26] = Piece(ALL)
    for n, c in zip(range(27, 31), "RLTB"):
        p[n] = Piece((), half=c)
    for n, s in zip(range(31, 35), ALL):  # dead ends, road toward one side only
        p[n] = Piece((s,))
    n = 35
    for missing in ALL:
        for stubs in subsets(tee_corners(missing)):
            p[n] = Piece(TEE[missing], stubs=stubs)
            n += 1
    for stubs in subsets("TRBL"):
        if stubs in ("", "TRBL"):
            continue
        p[n] = Piece(ALL, stubs=stubs)
        n += 1
    return p


def arm_pieces():
    """The hand-placed set, numbered from 1. 1 is the plate (drawn apart), 2 and 3 the roads
    under bridges, 14 to 17 half cells, 76 to 79 bridge spans, 80 to 83 ramps; the turns sit at
    4, 5, 18 to 25 and 58 to 61, where the game gives them its turn code."""
    p = {1: "plate", 2: Piece(STRAIGHT_Y, variant=5), 3: Piece(STRAIGHT_X, variant=5)}
    p[4] = Piece(TURN["R"], stubs="R", variant=5)
    p[5] = Piece(TURN["L"], stubs="L", variant=5)
    for n, s in zip(range(6, 10), ALL):
        p[n] = Piece((s,), variant=5)
    for n, s in zip(range(10, 14), ALL):
        p[n] = Piece(TEE[s], stubs="".join(tee_corners(s)), variant=5)
    for n, c in zip(range(14, 18), "RLTB"):
        p[n] = Piece((), half=c, variant=5)
    p[18] = Piece(TURN["T"], stubs="T", variant=5)
    p[19] = Piece(TURN["B"], stubs="B", variant=5)
    for n, c in zip(range(20, 24), "RLTB"):
        p[n] = Piece(TURN[c], variant=5)
    p[24] = Piece(TURN["R"], stubs="R", variant=6)
    p[25] = Piece(TURN["L"], stubs="L", variant=6)
    p[26] = Piece(ALL, stubs="TRBL", variant=5)
    p[27] = Piece(ALL, variant=5)
    p[28] = Piece((), variant=5)
    p[29] = Piece(STRAIGHT_X, variant=6, detail="crossing")
    p[30] = Piece(STRAIGHT_Y, variant=6, detail="crossing")
    p[31] = Piece(STRAIGHT_X, variant=7, detail="stop")
    p[32] = Piece(STRAIGHT_Y, variant=7, detail="stop")
    p[33] = Piece(STRAIGHT_X, variant=8, detail="manhole")
    p[34] = Piece(STRAIGHT_Y, variant=8, detail="manhole")
    p[35] = Piece(STRAIGHT_X, variant=9, detail="patch")
    p[36] = Piece(STRAIGHT_Y, variant=9, detail="patch")
    p[37] = Piece(STRAIGHT_X, variant=10, detail="cracks")
    p[38] = Piece(STRAIGHT_Y, variant=10, detail="cracks")
    p[39] = Piece(ALL, variant=6, detail="cracks")
    p[40] = Piece(ALL, variant=7, detail="patch")
    n = 41
    for missing in ALL:  # the T-junctions with every kerb choice, 41 to 56
        for stubs in subsets(tee_corners(missing)):
            p[n] = Piece(TEE[missing], stubs=stubs, variant=6)
            n += 1
    p[57] = Piece(ALL, stubs="TRBL", variant=6, detail="manhole")
    for n, c in zip(range(58, 62), "RLTB"):
        p[n] = Piece(TURN[c], stubs=c, variant=7)
    n = 62
    for stubs in subsets("TRBL"):  # crossings with some kerbed corners, 62 to 75
        if stubs in ("", "TRBL"):
            continue
        p[n] = Piece(ALL, stubs=stubs, variant=6)
        n += 1
    for n, kind in zip(range(76, 84), ("span_x", "span_y", "span_x", "span_y", "ramp_xp", "ramp_xm", "ramp_yp", "ramp_ym")):
        p[n] = kind
    assert n == 83
    return p


BRIDGE_CODES = {
    "span_x": (4, 4, 0, 0),
    "span_y": (0, 0, 4, 4),
    "ramp_xp": (4, 4, 0, 0),
    "ramp_xm": (4, 4, 0, 0),
    "ramp_yp": (0, 0, 4, 4),
    "ramp_ym": (0, 0, 4, 4),
    "plate": (0, 0, 0, 0),
}


def arm_codes(piece):
    if isinstance(piece, str):
        return list(BRIDGE_CODES[piece])
    return piece.codes()
