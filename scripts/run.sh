#!/usr/bin/env bash
# Installs dependencies, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/bin/nox "$@"
