"""Pitches and partial tables shared by the effect recipes."""


def note(name):
    """Frequency of a note name such as "C5" or "F#4"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        base, rest = base + 1, rest[1:]
    elif rest[0] == "b":
        base, rest = base - 1, rest[1:]
    return 440.0 * 2 ** ((base + 12 * (int(rest) - 4)) / 12)


def notes(*names):
    return [note(n) for n in names]


BRASS = (1, 0.8, 0.65, 0.5, 0.38, 0.28, 0.2, 0.14, 0.1)
BELL = (1, 0.0, 0.35, 0.0, 0.15)
GLASS = (1, 0.3, 0.1)
