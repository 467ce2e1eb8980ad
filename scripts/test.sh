#!/usr/bin/env bash
# Installs dependencies, builds everything and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# CI treats every compiler warning as an error.
if [ "${CI:-}" = true ]; then
  scripts/build.sh -DNOX_WERROR=ON
else
  scripts/build.sh -DNOX_WERROR=OFF
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"
