#!/usr/bin/env bash
# Runs each fuzz target for a while on its seed corpus in fuzz/corpus/<target>.
# The targets come from a sanitized build folder (scripts/sanitize.sh makes
# them); inputs found on the way go to <build>/fuzz-corpus, crashes to
# <build>/fuzz-crashes.
# Usage: scripts/fuzz.sh [build folder] [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
# clang, its sanitizer runtime and everything else from Debian, as for any build.
scripts/deps.sh
root=$PWD
dir=${1:-build-asan}
seconds=${2:-60}
targets=(citylist catalogue settings handover equipment)

cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp

failed=()
for t in "${targets[@]}"; do
  work=$dir/fuzz-corpus/$t
  crashes=$dir/fuzz-crashes/$t
  mkdir -p "$work" "$crashes"
  echo "== fuzz_$t: ${seconds}s on fuzz/corpus/$t"
  # New inputs go to the first folder; the seeds stay as they are.
  if ! "$dir/bin/fuzz_$t" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$t" 2>"$dir/fuzz-$t.log"; then
    tail -n 60 "$dir/fuzz-$t.log"
    failed+=("$t")
  fi
  grep -E '^(Done [0-9]+ runs|stat::new_units_added|stat::peak_rss_mb)' "$dir/fuzz-$t.log" || true
done
if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $dir/fuzz-crashes)"
  exit 1
fi
echo "fuzzing clean"
