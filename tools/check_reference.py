#!/usr/bin/env python3
"""Fails when a routine of the public header has no entry in docs/reference.md, or an entry
names a routine the header no longer declares."""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
header = (root / "lib/miralt.h").read_text()
reference = (root / "docs/reference.md").read_text()

declared = set(re.findall(r"^(?:void|int|float)\s+([A-Z][A-Z0-9]*)\s*\(", header, re.M))
documented = set(re.findall(r"^###\s+`[^`]*?\b([A-Z][A-Z0-9]*)\s*\(", reference, re.M))

missing = sorted(declared - documented)
stale = sorted(documented - declared)
for name in missing:
    print(f"docs/reference.md: no entry for {name}, declared in lib/miralt.h")
for name in stale:
    print(f"docs/reference.md: entry for {name}, which lib/miralt.h does not declare")
if not declared:
    print("lib/miralt.h: no routine found")
sys.exit(1 if missing or stale or not declared else 0)
