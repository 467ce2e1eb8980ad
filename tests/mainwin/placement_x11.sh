#!/usr/bin/env bash
# The tool windows' placement on a 1280x800 X screen with a window manager, so
# that the frames it adds count: mainwin_tests' Placement tests under Xvfb and
# Openbox. Usage: placement_x11.sh MAINWIN_TESTS
set -uo pipefail
for tool in xvfb-run openbox xprop; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is missing (scripts/deps.sh installs it)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run" "$tmp/home"
cat > "$tmp/session.sh" <<'INNER'
#!/usr/bin/env bash
openbox > /dev/null 2>&1 &
wm=$!
# Until the window manager has taken the screen.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$1" --gtest_filter='Placement.*'
status=$?
kill "$wm"
exit "$status"
INNER
chmod +x "$tmp/session.sh"
export XDG_RUNTIME_DIR=$tmp/run HOME=$tmp/home
unset WAYLAND_DISPLAY
timeout 240 xvfb-run -a -s "-screen 0 1280x800x24" "$tmp/session.sh" "$1"
