#!/usr/bin/env bash
# What nox costs once its main window is shown: resident, proportional and
# private memory (smaps_rollup), threads, CPU spent on the start, and which
# large libraries are mapped. Measured under Xvfb with a window manager when
# one is installed (openbox or matchbox-window-manager), and offscreen.
# Run by hand:  bench/startup_memory.sh [build/bin/nox] [seconds after the window shows]
set -euo pipefail
nox=$(realpath "${1:-build/bin/nox}")
settle=${2:-10}
[ -x "$nox" ] || { echo "no program at $nox" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
# A home and run-time folder of its own: no settings of the user are read or
# written, and a running nox of the user does not count as this one's first instance.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"

kib() { awk -v k="$1" '$1 == k":" { print $2 }' "$2"; }

report() {  # label pid
    local label=$1 pid=$2 rollup=/proc/$2/smaps_rollup
    local rss pss priv dirty threads ticks hz cpu
    rss=$(kib Rss "$rollup"); pss=$(kib Pss "$rollup")
    priv=$(( $(kib Private_Clean "$rollup") + $(kib Private_Dirty "$rollup") ))
    dirty=$(kib Private_Dirty "$rollup")
    threads=$(awk '$1 == "Threads:" { print $2 }' /proc/"$pid"/status)
    ticks=$(awk '{ print $14 + $15 }' /proc/"$pid"/stat)
    hz=$(getconf CLK_TCK)
    cpu=$(awk -v t="$ticks" -v h="$hz" 'BEGIN { printf "%.2f", t / h }')
    printf '%-22s resident %6.1f MB  proportional %6.1f MB  private %6.1f MB  threads %3d  CPU %5s s\n' \
        "$label" "$(bc -l <<< "$rss/1024")" "$(bc -l <<< "$pss/1024")" "$(bc -l <<< "$priv/1024")" "$threads" "$cpu"
    local libs=""
    for lib in libQt6WebEngineCore libQt6Quick libQt6Qml libLLVM swrast_dri libgstreamer libQt6PrintSupport libcups; do
        grep -q "$lib" /proc/"$pid"/maps && libs+=" $lib"
    done
    # Clean private pages are library pages no other process maps now: they
    # count as shared once another Qt program runs. Dirty ones are the program's own.
    printf '%-22s of the private: %.1f MB written (heap, data, relocations)\n' "" "$(bc -l <<< "$dirty/1024")"
    printf '%-22s mapped:%s\n' "" "${libs:- none of the web engine, Quick, OpenGL, GStreamer or printing libraries}"
}

# Starts nox, waits for its main window (X: its title on the root window's
# tree; offscreen: a fixed pause), lets it settle, then reports.
measure() {  # label
    local label=$1
    "$nox" > "$work/out.txt" 2>&1 &
    local pid=$!
    local shown=yes
    if [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
        shown=no
        for _ in $(seq 100); do
            # The main window: the program's title on a window wider than a message box.
            xwininfo -root -tree 2>/dev/null |
                awk '/"Starglass Companion"/ { split($(NF-1), g, "x"); if (g[1] + 0 >= 800) found = 1 } END { exit !found }' &&
                { shown=yes; break; }
            sleep 0.1
        done
    fi
    sleep "$settle"
    kill -0 "$pid" 2>/dev/null || { echo "$label: nox ended early:"; cat "$work/out.txt"; return; }
    [ "$shown" = yes ] || echo "$label: the main window did not show within 10 s (a message box instead?)"
    report "$label" "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp > "$work/xvfb.txt" 2>&1 &
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X${display#:} ] && break; sleep 0.1; done
export DISPLAY=$display
wm=none
for candidate in openbox matchbox-window-manager; do
    if command -v "$candidate" > /dev/null; then
        "$candidate" > "$work/wm.txt" 2>&1 &
        wm=$candidate
        sleep 1
        break
    fi
done
[ "$wm" = none ] && echo "(no window manager installed: plain Xvfb; apt-get install openbox for the real figure)"
( unset QT_QPA_PLATFORM; measure "Xvfb + $wm" )
QT_QPA_PLATFORM=offscreen measure "offscreen"
