#!/usr/bin/env bash
# Builds two commits and compares the displacement plot they write on every output, and
# what the oscillator writes, byte for byte.
# Usage: tools/compare_outputs.sh BASE [NEW]     (commits or branches; NEW defaults to HEAD)
# TEXT_MODE=FONT (and RASTER_MODE=SMOOTH, default EXACT) runs the plot with real fonts.
# Fields that differ between two runs of BASE itself (the creation date and time) are masked;
# every other byte must be equal. Exit status 0 when all files match, 1 otherwise.
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 BASE [NEW]" >&2; exit 2; }
top=$(git rev-parse --show-toplevel)
base=$(git rev-parse --verify "$1^{commit}")
new=$(git rev-parse --verify "${2:-HEAD}^{commit}")

# Inside the tree (ignored as build*) so that the shared compiler cache sees the same paths.
work=$(mktemp -d "$top/build-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT

plot_modes=()
[ -z "${TEXT_MODE:-}" ] || plot_modes=("${RASTER_MODE:-EXACT}" "$TEXT_MODE")
outputs="CONS GKSM CGM WMF HPGL HPA4 HPA3 HPA2 HPA1 POST PSCL EPS PS PDF TIFF IMAG VIRT PNG PPM
         BMP GIF JAVA SVG IPE"
# The oscillator's dialogue: two runs, so both result files and both curves are written.
oscillator_input=$'2\n1 0.5 4 1 2\n0.5 0 8\n1 0.2 9 0 0\n1 1 12\n'

build() {  # commit -> $work/<commit>/build
  local src=$work/$1/src
  mkdir -p "$src"
  git -C "$top" archive "$1" | tar -x -C "$src"
  cmake -S "$src" -B "$work/$1/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/$1/build" -j2 --target displacement_plot oscillator >/dev/null
}

run_all() {  # commit, run directory
  local bin=$work/$1/build dir
  for out in $outputs; do
    dir=$2/$out
    mkdir -p "$dir"
    (cd "$dir" && env -u DISPLAY "$bin/displacement_plot" "$out" 12.5 "${plot_modes[@]}" >stdout.txt 2>stderr.txt)
  done
  dir=$2/oscillator
  mkdir -p "$dir"
  (cd "$dir" && printf '%s' "$oscillator_input" |
     env -u DISPLAY "$bin/oscillator" >stdout.txt 2>stderr.txt || echo "status $?" >>stderr.txt)
}

echo "building $base" >&2
build "$base"
echo "building $new" >&2
build "$new"

# The clock reads whole seconds: runs a second apart show which bytes are the run's time.
run_all "$base" "$work/base1"
sleep 1.1
run_all "$new" "$work/new"
sleep 1.1
run_all "$base" "$work/base2"

python3 - "$work" <<'EOF'
import os, sys
work = sys.argv[1]
failed = 0
checked = 0
for root, _, files in sorted(os.walk(os.path.join(work, "base1"))):
    for name in sorted(files):
        rel = os.path.relpath(os.path.join(root, name), os.path.join(work, "base1"))
        a, b = (open(os.path.join(work, d, rel), "rb").read() for d in ("base1", "base2"))
        try:
            n = open(os.path.join(work, "new", rel), "rb").read()
        except FileNotFoundError:
            print(f"MISSING {rel}"); failed += 1; continue
        checked += 1
        if len(a) != len(b):
            print(f"UNSTABLE {rel}: two runs of the base differ in length"); failed += 1; continue
        masked = [i for i in range(len(a)) if a[i] != b[i]]
        # A digit that two base runs share may still tick in between (:31, :35, :41 on a
        # slow machine): the whole number around a differing digit is the run's time.
        mask = set()
        for i in masked:
            j = i
            while j >= 0 and chr(a[j]).isdigit():
                mask.add(j); j -= 1
            j = i
            while j < len(a) and chr(a[j]).isdigit():
                mask.add(j); j += 1
            mask.add(i)
        if len(n) != len(a) or any(n[i] != a[i] for i in range(len(a)) if i not in mask):
            first = next((i for i in range(min(len(a), len(n))) if a[i] != n[i] and i not in mask),
                         min(len(a), len(n)))
            print(f"DIFFERS {rel}: {len(a)} vs {len(n)} bytes, first difference at byte {first}")
            failed += 1
        else:
            note = f" ({len(masked)} time bytes masked)" if masked else ""
            print(f"same    {rel}{note}")
for root, _, files in os.walk(os.path.join(work, "new")):
    for name in files:
        rel = os.path.relpath(os.path.join(root, name), os.path.join(work, "new"))
        if not os.path.exists(os.path.join(work, "base1", rel)):
            print(f"EXTRA   {rel}"); failed += 1
print(f"{checked} files compared, {failed} differ")
sys.exit(1 if failed else 0)
EOF
