"""Which kit modules a family's sources use, so that a change to one kit module re-renders
only the families (and models) that import it.

Imports are read from the text: `import name` and `from name import ...` where name.py lies
in the kit, followed through the kit's own imports; a `build` script that runs `kit/x.py`
counts too."""

import re
from pathlib import Path

KIT = Path(__file__).resolve().parent
IMPORT = re.compile(r"^\s*(?:from\s+(\w+)\s+import|import\s+(\w+))", re.M)
RUNS = re.compile(r"kit/(\w+)\.py")


def kit_modules(paths):
    """Kit files used by the given source files, sorted."""
    found, todo = set(), list(paths)
    while todo:
        text = Path(todo.pop()).read_text(errors="replace")
        names = {a or b for a, b in IMPORT.findall(text)} | set(RUNS.findall(text))
        for name in names:
            path = KIT / f"{name}.py"
            if path.exists() and path not in found:
                found.add(path)
                todo.append(path)
    return sorted(found)
