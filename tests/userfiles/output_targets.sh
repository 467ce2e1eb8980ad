#!/bin/sh
# noxsky tonight --output on each kind of target: a regular file or a new
# name is written, anything else stays as it was with status 1; - is stdout;
# an empty or foreign --catalogue is refused with status 2.
# Usage: output_targets.sh NOXSKY
set -u
noxsky=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
night="tonight --lat 41.9 --lon 12.5 --zone 1 --dst 1 --date 2024-06-21 --csv"
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# run EXPECTED_STATUS TARGET: runs with --output TARGET (stderr to $dir/err)
run() {
  timeout 20 "$noxsky" $night --output "$2" >"$dir/out" 2>"$dir/err"
  rc=$?
  [ "$rc" = "$1" ] || bad "--output $2: status $rc, wanted $1 ($(cat "$dir/err"))"
}
# state PATH: type, mode, inode and content digest of what stands there
state() { stat -c '%F %a %i' "$1"; [ -f "$1" ] && [ ! -L "$1" ] && md5sum <"$1"; }

printf 'old\n' >"$dir/regular"
run 0 "$dir/regular"
grep -q '^Date,Name,Kind' "$dir/regular" || bad "regular file not written"
run 0 "$dir/new.csv"
grep -q '^Date,Name,Kind' "$dir/new.csv" || bad "new file not written"

printf 'old\n' >"$dir/readonly"; chmod 0444 "$dir/readonly"
mkfifo "$dir/fifo"
printf 'old\n' >"$dir/pointee"; ln -s "$dir/pointee" "$dir/link"
ln -s "$dir/nowhere" "$dir/dangling"
mkdir "$dir/folder"
if mknod "$dir/device" c 1 3 2>/dev/null; then device="$dir/device"; else device=/dev/null; fi
for target in "$dir/readonly" "$dir/fifo" "$device" "$dir/link" "$dir/dangling" "$dir/folder" /dev/full; do
  before=$(state "$target")
  run 1 "$target"
  [ "$(state "$target")" = "$before" ] || bad "$target changed"
  [ -s "$dir/err" ] || bad "$target: no message"
done
run 1 "$dir/readonly"; grep -q 'is read-only' "$dir/err" || bad "read-only: $(cat "$dir/err")"
run 1 "$dir/link"; grep -q 'symbolic link' "$dir/err" || bad "link: $(cat "$dir/err")"
[ "$(cat "$dir/pointee")" = old ] || bad "written through the link"
[ ! -e "$dir/nowhere" ] || bad "written through the dangling link"
leftover=$(find "$dir" -name '.*.??????' | wc -l)
[ "$leftover" = 0 ] || bad "$leftover temporary files left"

# - is standard output.
timeout 20 "$noxsky" $night --output - >"$dir/out" 2>"$dir/err" || bad "--output -: status $?"
grep -q '^Date,Name,Kind' "$dir/out" || bad "--output - printed nothing"
[ ! -e ./- ] || bad "--output - made a file named -"

# A catalogue that gives no star is an error.
: >"$dir/empty.dat"
printf 'not a catalogue' >"$dir/foreign.dat"
for cat in "$dir/empty.dat" "$dir/foreign.dat" "$dir/folder" "$dir/fifo"; do
  timeout 20 "$noxsky" $night --catalogue "$cat" >"$dir/out" 2>"$dir/err"
  rc=$?
  [ "$rc" = 2 ] || bad "--catalogue $cat: status $rc"
  [ -s "$dir/err" ] || bad "--catalogue $cat: no message"
done
exit $fail
