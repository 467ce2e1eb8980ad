#!/usr/bin/env bash
# Builds the whole tree with clang under AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer, fuzz targets included, and runs every test on it.
# Usage: scripts/sanitize.sh [build folder]   (default: build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
# clang, its sanitizer runtime and everything else from Debian, as for any build.
scripts/deps.sh
root=$PWD
dir=${1:-build-asan}

san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B "$dir" -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="$san" \
  -DCMAKE_SHARED_LINKER_FLAGS="$san" \
  -DCMAKE_MODULE_LINKER_FLAGS="$san" \
  -DNOX_BUILD_BENCH=OFF -DNOX_BUILD_FUZZ=ON >/dev/null

# The build runs its own tools (pictures, clock art, test discovery), so the
# sanitizer settings hold for the build as well as for the tests.
export QT_QPA_PLATFORM=offscreen
# Full stacks on every allocation, so that a leak inside a system library is
# matched by its suppression however that library was built. Chromium inside
# Qt WebEngine frees some objects through a base class of another size, which
# the sized-delete check would stop at; -Wall's -Wdelete-non-virtual-dtor
# guards nox's own code against that fault.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:check_initialization_order=1:strict_init_order=1:new_delete_type_mismatch=0
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --build "$dir" --parallel "$(nproc)"

# The consumer project that a test builds against the installed Horadial
# links the sanitizer runtime its libraries now need.
export CXX=clang++ LDFLAGS="$san"
# Tests that cannot hold under the sanitizers:
excluded=(
  # Asserts that libHoradial exports only horadial:: names; the vptr check
  # makes it also emit and export Qt's typeinfo (QObjectData).
  '^clockctl\.exports$'
  # Reads the program through the accessibility bus with time limits for a
  # user's wait; the sanitized program answers the bus too slowly for them.
  # The plain build's suite runs it.
  '^a11y\.atspi$'
)
exclude=$(IFS='|'; echo "${excluded[*]}")
ctest --test-dir "$dir" --output-on-failure --timeout 900 -j "$(nproc)" -E "$exclude"
echo "sanitized tests clean (excluded: ${excluded[*]})"
