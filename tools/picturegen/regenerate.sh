#!/bin/sh
# Regenerates resources/pictures from resources/pictures/src in one go:
# configures a build tree if there is none, builds picturegen, runs it.
# Usage: tools/picturegen/regenerate.sh [build-folder]   (default: build-pictures)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build-pictures"}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target regenerate-pictures --parallel 2
