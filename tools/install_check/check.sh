#!/bin/sh
# Installs the built library to a temporary prefix and builds a small program against it
# twice, through find_package(miralt) and through pkg-config; each build must draw a plot.
# Argument: the build directory.
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

plotted() {
  grep -q '<svg' "$1" || { echo "no plot from the $2 build" >&2; exit 1; }
}

cmake -S "$here" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
(cd "$work" && ./cmake/plot cmake.svg >/dev/null)
plotted "$work/cmake.svg" CMake

PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name miralt.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046  # the flags are words
"${CXX:-c++}" -std=c++20 "$here/plot.cpp" -o "$work/pc-plot" $(pkg-config --cflags --libs miralt)
(cd "$work" && LD_LIBRARY_PATH=$(pkg-config --variable=libdir miralt) ./pc-plot pc.svg >/dev/null)
plotted "$work/pc.svg" pkg-config
