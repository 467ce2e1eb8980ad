#!/usr/bin/env bash
# Builds the whole tree into build/ (options for a new tree, such as
# -DNOX_WERROR=ON, are passed on to cmake).
#
# A tree already configured in build/ (by this script, by the install commands
# of the README or by hand) is built as it is: its generator, compiler
# launcher and build type stay, and cmake is run again only for an option given
# here whose value the tree does not hold already. So a tree with nothing
# changed is up to date in seconds. A new tree gets Ninja where it is
# installed (else CMake's default generator), a Release build and ccache where
# it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
# ccache, for a tree that uses it, takes paths relative to the tree, so that
# another checkout of the same sources reuses the compiled objects.
export CCACHE_BASEDIR=$PWD

if [ -f "$dir/CMakeCache.txt" ]; then
  changed=()
  for arg in "$@"; do
    if [[ $arg =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]]; then
      name=${BASH_REMATCH[1]} value=${BASH_REMATCH[3]}
      held=$(grep -m1 -E "^${name}(:[A-Z]+)?=" "$dir/CMakeCache.txt" | sed -E 's/^[^=]*=//' || true)
      [ "$held" == "$value" ] && continue
    fi
    changed+=("$arg")
  done
  # A tree whose last configure failed has no build system yet.
  if ((${#changed[@]})) || [ ! -f "$dir/CMakeFiles/TargetDirectories.txt" ]; then
    cmake -S . -B "$dir" "${changed[@]+"${changed[@]}"}" >/dev/null
  fi
else
  new=(-DCMAKE_BUILD_TYPE=Release)
  command -v ninja >/dev/null && new+=(-G Ninja)
  command -v ccache >/dev/null && new+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" "${new[@]}" "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"
