#!/usr/bin/env bash
# Reads nox through AT-SPI on a D-Bus session of its own; see atspi_check.py.
# Usage: atspi_test.sh NOX NOXSKY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session xvfb-run /usr/bin/python3; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done
# A home and runtime folder of its own: the accessibility bus puts its socket
# there, the program its lock, so parallel runs and a desktop session never meet.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run" "$tmp/home"
export XDG_RUNTIME_DIR=$tmp/run HOME=$tmp/home
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
# Debian's Python, which has the GObject bindings, whatever python3 the PATH finds first.
# The check runs noxsky once a day of the month: minutes under the sanitizers.
status=0
timeout 420 dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$@" || status=$?
exit "$status"
