#!/usr/bin/env bash
# Regenerates assets/data/citylist.txt, cityzones.txt, zonecities.txt and
# assets/data/noxdata.dat from the source data with the tools citygen and stargen,
# the night planner's deep-sky list astro/deepskylist.inc with deepskygen, and
# the deep star catalogue stars.dat and the NGC/IC list deepsky.txt with skycatgen.
#   tools/derive-data.sh [BUILD_DIR] [SOURCE_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
sources=${2:-$root/data-sources}
# A tree configured already is used as it is, whatever its generator.
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target citygen stargen deepskygen skycatgen
"$build/tools-bin/citygen" "$sources" "$root/assets/data/citylist.txt" "$root/assets/data/zonecities.txt" \
  "$root/assets/data/cityzones.txt"
"$build/tools-bin/stargen" "$sources" "$root/assets/data/noxdata.dat"
"$build/tools-bin/deepskygen" "$sources" "$root/astro/deepskylist.inc"
"$build/tools-bin/skycatgen" "$sources" "$root/assets/data/stars.dat" "$root/assets/data/deepsky.txt"
