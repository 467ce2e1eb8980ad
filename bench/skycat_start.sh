#!/usr/bin/env bash
# Whether the main window's start opens the deep star catalogue or the NGC/IC
# list: runs nox to its first screenshot under strace and lists the program
# folder's data files it opened.
# Run by hand:  bench/skycat_start.sh [build/bin/nox]
set -euo pipefail
nox=$(realpath "${1:-build/bin/nox}")
[ -x "$nox" ] || { echo "no program at $nox" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is needed (apt-get install strace)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" "$work/shots"
chmod 700 "$XDG_RUNTIME_DIR"
strace -f -e trace=openat -o "$work/trace" "$nox" --screenshot "$work/shots" >/dev/null 2>&1 || true
echo "data files the start opened:"
grep -oE '"[^"]*\.(dat|txt)"' "$work/trace" | sort -u | sed 's/^/  /'
if grep -qE 'stars\.dat|deepsky\.txt' "$work/trace"; then
    echo "the start opens a new catalogue"
    exit 1
fi
echo "the start opens neither stars.dat nor deepsky.txt"
