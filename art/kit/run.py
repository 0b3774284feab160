"""Blender entry point of a family: renders the family's models whose sources changed.

    blender -b --factory-startup -P art/kit/run.py -- FAMILY_DIR [--force] [MODEL...]

Each `*.py` in the family folder not starting with `_` is one model with a `render()` that
fills and saves its atlas. Files starting with `_` are shared by the family's models. A model
is rendered again when its file, the family's shared files or the kit modules they use change.
The hash each model was last rendered from is kept in the family's `models.hash`, committed with
the atlases, so that a fresh checkout renders only the models whose sources changed.
"""

import fcntl
import hashlib
import importlib.util
import sys
import time
from pathlib import Path

KIT = Path(__file__).resolve().parent
sys.path.insert(0, str(KIT))

from deps import kit_modules  # noqa: E402


def model_hash(family, model):
    shared = sorted(family.glob("_*.py"))
    digest = hashlib.sha256()
    files = kit_modules(shared + [model]) + shared + [model]
    for path in files:
        digest.update(path.name.encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


STAMPS = "models.hash"


def read_stamps(family):
    path = family / STAMPS
    if not path.exists():
        return {}
    return dict(line.split() for line in path.read_text().splitlines() if line.strip())


def record_stamp(family, model, digest):
    """Records one model's hash; several Blender processes of a family may do so at once."""
    with open(family / STAMPS, "a+") as f:
        fcntl.flock(f, fcntl.LOCK_EX)
        f.seek(0)
        stamps = dict(line.split() for line in f.read().splitlines() if line.strip())
        stamps[model] = digest
        f.seek(0)
        f.truncate()
        f.write("".join(f"{name} {stamps[name]}\n" for name in sorted(stamps)))


def main(argv):
    family = Path(argv[0]).resolve()
    force = "--force" in argv
    wanted = [a for a in argv[1:] if not a.startswith("--")]
    sys.path.insert(0, str(family))
    stamps = read_stamps(family)
    models = sorted(p for p in family.glob("*.py") if not p.name.startswith("_"))
    for model in models:
        if wanted and model.stem not in wanted:
            continue
        digest = model_hash(family, model)
        fresh = not wanted or "--changed" in argv
        if not force and fresh and stamps.get(model.stem) == digest:
            continue
        started = time.time()
        found = importlib.util.spec_from_file_location(f"model_{model.stem}", model)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        module.render()
        record_stamp(family, model.stem, digest)
        print(f"  {family.name}/{model.stem}: {time.time() - started:.1f} s", flush=True)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
