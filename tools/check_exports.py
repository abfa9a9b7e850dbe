#!/usr/bin/env python3
"""Checks that the shared library exports the routines of the public header and nothing else.
Usage: check_exports.py LIBRARY lib/miralt.h"""
import re
import subprocess
import sys

library, header = sys.argv[1:3]
declared = set(re.findall(r"\b([A-Z][A-Z0-9]*)\(", open(header).read()))
listing = subprocess.run(["nm", "-DC", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
exported = set()
stray = []
for line in listing.splitlines():
    name = line.split(" ", 2)[2]
    if name in ("_init", "_fini", "_edata", "_end", "__bss_start"):  # the linker's own
        continue
    # Instantiations of the standard library's templates keep its default visibility.
    if re.match(r"(typeinfo (name )?for |vtable for )?std::", name):
        continue
    m = re.fullmatch(r"miralt::([A-Z][A-Z0-9]*)\(.*\)", name)
    if m and m.group(1) in declared:
        exported.add(m.group(1))
    else:
        stray.append(name)
missing = sorted(declared - exported)
for name in stray:
    print(f"exported but not in the public header: {name}")
for name in missing:
    print(f"in the public header but not exported: {name}")
print(f"{len(exported)} public routines exported, {len(stray)} other symbols, {len(missing)} missing")
sys.exit(1 if stray or missing else 0)
