#!/usr/bin/env bash
# Installs dependencies, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -x build/bin/nox ]; then
  exec build/bin/nox "$@"
fi
# Until the main window lands, the command-line sky tool shows the present moment.
exec build/bin/noxsky --lat 51.4769 --lon -0.0005 --zone 0 --dst 0 "$@"
