"""Writing a builder's output: PNG frames plus the sprites.json the packer reads.

Pure Python, so both Blender scripts and NumPy builders use it.
"""

import json
import os
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
CACHE = Path(os.environ.get("ART_CACHE", ART / "cache"))


class Atlas:
    """One atlas being filled: `add` records a sprite, `save` writes the index."""

    def __init__(self, name):
        self.name = name
        self.dir = CACHE / name
        self.dir.mkdir(parents=True, exist_ok=True)
        self.sprites = {}

    def path(self, sprite_name):
        """File for a sprite: its name with '/' turned into '.'."""
        return self.dir / (sprite_name.replace("/", ".") + ".png")

    def add(self, sprite_name, pivot, ppu, border=None, file=None, fills=False):
        """`fills`: the picture is meant to reach its frame's edges (a beam, a strip, a flash
        starting at its muzzle), so the packer does not take that for a cut."""
        if sprite_name in self.sprites:
            raise ValueError(f"sprite {sprite_name} added twice to {self.name}")
        entry = {"file": file or self.path(sprite_name).name,
                 "pivot": [round(pivot[0], 5), round(pivot[1], 5)], "ppu": ppu}
        if border:
            entry["border"] = list(border)
        if fills:
            entry["fills"] = True
        self.sprites[sprite_name] = entry

    def save(self):
        with open(self.dir / "sprites.json", "w") as f:
            json.dump(self.sprites, f, indent=1, sort_keys=True)
