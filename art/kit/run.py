"""Blender entry point of a family: renders the family's models whose sources changed.

    blender -b --factory-startup -P art/kit/run.py -- FAMILY_DIR [--force] [MODEL...]

Each `*.py` in the family folder not starting with `_` is one model with a `render()` that
fills and saves its atlas. Files starting with `_` are shared by the family's models. A model
is rendered again when its file, the family's shared files or the kit modules they use change.
"""

import hashlib
import importlib.util
import sys
import time
from pathlib import Path

KIT = Path(__file__).resolve().parent
sys.path.insert(0, str(KIT))

from cache import CACHE  # noqa: E402
from deps import kit_modules  # noqa: E402


def model_hash(family, model):
    shared = sorted(family.glob("_*.py"))
    digest = hashlib.sha256()
    files = kit_modules(shared + [model]) + shared + [model]
    for path in files:
        digest.update(path.name.encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def main(argv):
    family = Path(argv[0]).resolve()
    force = "--force" in argv
    wanted = [a for a in argv[1:] if not a.startswith("--")]
    sys.path.insert(0, str(family))
    stamps = CACHE / ".models" / family.name
    stamps.mkdir(parents=True, exist_ok=True)
    models = sorted(p for p in family.glob("*.py") if not p.name.startswith("_"))
    for model in models:
        if wanted and model.stem not in wanted:
            continue
        stamp = stamps / (model.stem + ".hash")
        digest = model_hash(family, model)
        fresh = not wanted or "--changed" in argv
        if not force and fresh and stamp.exists() and stamp.read_text() == digest:
            continue
        started = time.time()
        found = importlib.util.spec_from_file_location(f"model_{model.stem}", model)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        module.render()
        stamp.write_text(digest)
        print(f"  {family.name}/{model.stem}: {time.time() - started:.1f} s", flush=True)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
