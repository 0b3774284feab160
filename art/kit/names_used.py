#!/usr/bin/python3
"""Lists the sprite names the game asks for and fails on any that no atlas holds.

    names_used.py [--list]

The game names its pictures in three ways, and each is read here: whole names in templates,
scenes and clips (`sprite="tower/ghouse/l1_base"`, lists joined by ";"), whole names as string
literals in the C++ sources, and names made at run time from a format text
(`"tower/{}/l{}_base"`), which must match at least one packed name. A literal that ends in "/"
or "_" is a prefix the code completes, and must begin some packed name. Names made by adding
strings together are not seen here; the tour's missing-sprite report catches those.
"""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SPRITES = ROOT / "data" / "sprites"

# The first part of every packed name; a text is only taken for a sprite name when it starts so.
FAMILIES = ("base", "enemy", "fx", "ground", "icon", "lesson", "marker", "mine", "projectile",
            "quest", "relief", "road", "scenery", "strike", "tower", "ui")
CANDIDATE = re.compile(r"^(?:%s)/[a-z0-9_/{}:]*$" % "|".join(FAMILIES))
CPP_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
XML_VALUE = re.compile(r'="([^"]*)"')
FORMAT_FIELD = re.compile(r"\{[^}]*\}")

TEMPLATES = ROOT / "data" / "templates"


def packed_names():
    names = set()
    for index in SPRITES.glob("*.json"):
        names.update(json.loads(index.read_text())["sprites"])
    return names


def texts(path):
    """(line, text) of every quoted text of a source file that may name a sprite."""
    pattern = CPP_LITERAL if path.suffix in (".cpp", ".h") else XML_VALUE
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        if line.lstrip().startswith("//"):
            continue
        for match in pattern.finditer(line):
            for piece in re.split(r"[;,]", match.group(1)):
                piece = piece.strip()
                # Templates are named like pictures ("ui/backdrop"); they are no sprites.
                if CANDIDATE.match(piece) and not (TEMPLATES / (piece + ".xml")).exists():
                    yield number, piece


def sources():
    yield from sorted((ROOT / "src").rglob("*.cpp"))
    yield from sorted((ROOT / "src").rglob("*.h"))
    for folder in ("templates", "scenes", "clips"):
        yield from sorted((ROOT / "data" / folder).rglob("*.xml"))


def is_asked(text, names, prefixes):
    if "{" in text:
        pattern = re.compile("^" + FORMAT_FIELD.sub("[a-z0-9_]+", re.escape(text)
                                                    .replace(r"\{", "{").replace(r"\}", "}")) + "$")
        return any(pattern.match(n) for n in names)
    if text.endswith(("/", "_")):
        return any(p.startswith(text) for p in prefixes)
    return text in names


def main(argv):
    names = packed_names()
    listing = "--list" in argv
    faults = 0
    for path in sources():
        for number, text in sorted(set(texts(path))):
            relative = path.relative_to(ROOT)
            if listing:
                print(f"{relative}:{number}: {text}")
            elif not is_asked(text, names, names):
                print(f"{relative}:{number}: no picture {text!r}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
