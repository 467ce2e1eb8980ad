#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, where installed, with paths taken relative to the tree, so that
# another checkout of the same sources reuses the compiled objects.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
