#!/usr/bin/python3
"""Shared `build` of a Blender family. A family's `build` is

    #!/bin/sh
    exec /usr/bin/python3 ../kit/family.py "$@"

It starts ART_JOBS Blender processes (default 1) under `nice`, each rendering its share of the
family's models (see run.py), with ART_THREADS (default 4) render threads split between them.
Arguments: model names to render again (all when none), `--force` (or ART_FORCE=1 in the
environment, as art/build --force sets it) to ignore the stamps.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

KIT = Path(__file__).resolve().parent
NOISE = re.compile(r"^(Fra:|Saved:| Time:|Blender |Read |AL lib|Warning: Unable|\s*$)")


def main(argv):
    family = Path.cwd()
    models = sorted(p.stem for p in family.glob("*.py") if not p.name.startswith("_"))
    wanted = [a for a in argv if not a.startswith("--")] or models
    flags = [a for a in argv if a.startswith("--")]
    if os.environ.get("ART_FORCE") and "--force" not in flags:
        flags.append("--force")  # art/build --force: every model, whatever its stamp
    if not [a for a in argv if not a.startswith("--")]:
        flags.append("--changed")
    jobs = max(1, min(int(os.environ.get("ART_JOBS", "1")), len(wanted)))
    threads = max(1, int(os.environ.get("ART_THREADS", "4")) // jobs)
    env = dict(os.environ, ART_THREADS=str(threads))
    logs = KIT.parent / "cache" / ".logs"
    logs.mkdir(parents=True, exist_ok=True)
    procs = []
    for j in range(jobs):
        share = wanted[j::jobs]
        cmd = ["nice", "-n", "10", "blender", "-b", "--factory-startup", "-noaudio",
               "--python-exit-code", "1", "-P", str(KIT / "run.py"), "--", str(family),
               *flags, *share]
        log = open(logs / f"{family.name}.{j}.log", "w+")
        procs.append((subprocess.Popen(cmd, env=env, stdout=log, stderr=subprocess.STDOUT), log))
    failed = False
    for proc, log in procs:
        failed |= proc.wait() != 0
        log.seek(0)
        for line in log:
            if not NOISE.match(line):
                sys.stdout.write(line)
        log.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
