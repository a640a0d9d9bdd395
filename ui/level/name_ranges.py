#!/usr/bin/env python3
"""Writes NameRanges.inc: the code point ranges of the Unicode letter, mark and number
classes (L*, M*, N*), the characters a restaurant name may hold. Run it again after a
Python update brings a newer Unicode: python3 ui/level/name_ranges.py"""
import os
import unicodedata

ranges = []
start = None
for cp in range(0x110000):
    ok = unicodedata.category(chr(cp))[0] in "LMN"
    if ok and start is None:
        start = cp
    if not ok and start is not None:
        ranges.append((start, cp - 1))
        start = None
if start is not None:
    ranges.append((start, 0x10FFFF))

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "NameRanges.inc")
with open(out, "w", encoding="ascii") as f:
    f.write("// Unicode %s letters, marks and numbers, first and last code point of each run.\n"
            % unicodedata.unidata_version)
    f.write("// Written by name_ranges.py; edit that and run it.\n")
    for i in range(0, len(ranges), 4):
        f.write(" ".join("{0x%X, 0x%X}," % r for r in ranges[i:i + 4]) + "\n")
