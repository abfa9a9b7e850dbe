#!/usr/bin/env python3
"""Checks that the folders under lib/ form layers: a file includes only headers of its own
folder, of folders below it, or of the state block. Also fails on a device-code comparison
outside lib/device and on an oscillator file that includes more of the library than its
public header. Prints the order. Usage: check_layers.py [SOURCE_DIR]"""
import os
import re
import sys

# Bottom to top; a folder may include what is at its own rank or below.
ORDER = [
    ("device/platform", "our device library: window, raster buffer and files, PDF, WMF"),
    ("core", "base: levels, warnings, fixed-field formatting, characters, file names, clock"),
    ("device", "the Device funnel, the table of outputs, one class per output"),
    ("line", "line pipeline, clipping, dashes, wide lines, fills and frames"),
    ("colour", "colour values and tables"),
    ("text", "stroke fonts and text output"),
    ("axis", "axis systems, labels, titles, grids, curves"),
    ("image", "raster image routines and binary files"),
    ("run", "METAFL, MIRINI, MIRFIN, RESALL, the run protocol: wires everything"),
]
RANK = {folder: i for i, (folder, _) in enumerate(ORDER)}
# The state block and the plain structs it composes: a leaf of types that every layer sees.
STATE = re.compile(r"^(core/state\.h|.*_state\.h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
DEVICE_CODE = re.compile(
    r"deviceCode\s*(==|!=|<=|>=|<|>)\s*(?!0\b)[\w(]"
    r"|[\w)]\s*(==|!=|<=|>=|<|>)\s*(\w+\.)*deviceCode"
    r"|(?<!findOutput)\(\s*(\w+\.)*deviceCode\s*[,)]|,\s*(\w+\.)*deviceCode\s*[,)]"
    r"|\bk\w*Code\s*=\s*\d")


def folder_of(path):
    """The layer folder of a path relative to lib/ (the longest listed prefix)."""
    parts = os.path.dirname(path).split("/")
    while parts:
        name = "/".join(parts)
        if name in RANK:
            return name
        parts.pop()
    return None


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(os.path.dirname(__file__), ".."))
    lib = os.path.join(top, "lib")
    faults = []
    for root, _, files in os.walk(lib):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(root, name), lib)
            if path == "miralt.h":
                continue
            own = folder_of(path)
            text = open(os.path.join(lib, path), encoding="utf-8").read()
            if own is None:
                faults.append(f"lib/{path}: its folder has no place in the layer order")
                continue
            for inc in INCLUDE.findall(text):
                if inc == "miralt.h" or STATE.match(inc) or "/" not in inc:
                    continue
                theirs = folder_of(inc)
                if theirs is None or RANK[theirs] > RANK[own]:
                    faults.append(f"lib/{path}: includes {inc} from above ({own} -> {theirs})")
            if own != "device" and not own.startswith("device/"):
                for number, line in enumerate(text.splitlines(), 1):
                    if DEVICE_CODE.search(line):
                        faults.append(f"lib/{path}:{number}: device-code comparison outside "
                                      f"lib/device: {line.strip()}")
    app = os.path.join(top, "app")
    for root, _, files in os.walk(app):
        for name in sorted(files):
            path = os.path.join(root, name)
            local = set(os.listdir(root))
            for inc in INCLUDE.findall(open(path, encoding="utf-8").read()):
                if inc != "miralt.h" and inc not in local:
                    faults.append(f"{os.path.relpath(path, top)}: includes {inc}; the program "
                                  "uses the public header only")

    print("Layers of lib/, bottom to top (state block: core/state.h and the *_state.h leaf):")
    for folder, what in ORDER:
        print(f"  {folder:16} {what}")
    for f in faults:
        print(f)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
