#!/usr/bin/env python3
"""Writes the game's sprite recipes (assets/sprites/*.json, the content files) from the tables
in assets/Data/EN and the drawers in tools/sprites/recipes/.

    python3 tools/sprites/make_recipes.py

Rerun it after a table gains rows (a dish, a decoration, a staff member...) or after changing a
drawer; then look at the result with canteen-sprites (see tools/sprites/README.md).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "recipes"))

import common  # noqa: E402
import decorations  # noqa: E402
import families  # noqa: E402
from looks import PALETTE  # noqa: E402


def main():
    written = []
    written.append(common.write("content_palette.json", {}, PALETTE))
    base, rooms = decorations.build()
    written.append(common.write("deco_base.json", base))
    for room, name in ((0, "deco_outdoor.json"), (1, "deco_hall.json"), (2, "deco_kitchen.json")):
        written.append(common.write(name, rooms[room]))
    written.append(common.write("dishes.json", families.dishes()))
    staff, outfits = families.staff()
    written.append(common.write("staff.json", staff))
    written.append(common.write("outfits.json", outfits))
    written.append(common.write("figures.json", families.figures()))
    written.append(common.write("crops.json", families.crops()))
    written.append(common.write("currency.json", families.currency()))
    written.append(common.write("ui_game.json", families.ui()))
    written.append(common.write("sidegames.json", families.sidegames()))
    for path in written:
        print(os.path.relpath(path, common.ROOT))


if __name__ == "__main__":
    main()
