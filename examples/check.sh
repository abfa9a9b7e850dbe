#!/bin/sh
# Installs the built library to a temporary prefix, builds every example against it with
# examples/CMakeLists.txt as a user would, runs each in a directory of its own and checks
# that it wrote its files. Argument: the build directory.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$here" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" -j2 >/dev/null

# The files of each example beyond its own <name>.png.
extra_files() {
  case $1 in
    fonts_text) echo fonts_text.pdf ;;
    all_outputs) echo all_outputs.tif all_outputs.gif all_outputs.bmp all_outputs.ppm \
      all_outputs.pdf all_outputs.ps all_outputs.eps all_outputs.svg all_outputs.cgm \
      all_outputs.hpgl all_outputs.wmf all_outputs.ipe all_outputs.java all_outputs.met ;;
  esac
}

status=0
count=0
for src in "$here"/*.cpp; do
  name=$(basename "$src" .cpp)
  dir=$work/run/$name
  mkdir -p "$dir"
  if ! (cd "$dir" && "$work/build/$name" >log 2>&1); then
    echo "$name: failed" >&2; cat "$dir/log" >&2; status=1; continue
  fi
  if grep -q '<<<< Warning' "$dir/log"; then
    echo "$name: warnings" >&2; grep '<<<< Warning' "$dir/log" >&2; status=1
  fi
  # Every PNG must start with the PNG signature; every other file must not be empty.
  if ! head -c 8 "$dir/$name.png" 2>/dev/null | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a'; then
    echo "$name: no PNG file $name.png" >&2; status=1
  fi
  for f in $(extra_files "$name"); do
    [ -s "$dir/$f" ] || { echo "$name: no file $f" >&2; status=1; }
  done
  count=$((count + 1))
done
[ "$count" -ge 12 ] || { echo "only $count examples ran" >&2; status=1; }
exit $status
