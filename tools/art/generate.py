#!/usr/bin/env python3
"""Draws everything in assets/art and assets/skeletons, or only the named sets. Each run writes the same bytes.

    tools/art/generate.py [SET...]
"""

import importlib
import sys

SETS = ("bases", "bestiary", "characters", "effects", "emotes", "icons", "scenery", "splash", "street", "wheel", "widgets")


def main(names):
    if not set(names) <= set(SETS):
        sys.exit(f"Usage: generate.py [SET...]\nSets: {', '.join(SETS)}")
    for name in names or SETS:
        importlib.import_module(name).generate()
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
