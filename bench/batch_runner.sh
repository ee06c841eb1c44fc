#!/usr/bin/env bash
# Whole-process timing of the batch runner with --tick=0, beside the shell doing the same work:
# a script of N integer assignments. Prints lines per second for both.
# Usage: bench/batch_runner.sh [BUILD_DIR]   (build with -DCMAKE_BUILD_TYPE=Release for real figures)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
lines=2300  # 14 bytes a line keeps the script under the 32767-byte limit
for ((i = 0; i < lines; i++)); do printf '#A = #A + 1\r\n'; done > "$work/BENCH.QVR"
for ((i = 0; i < lines; i++)); do echo 'a=$((a + 1))'; done > "$work/bench.sh"

seconds() {  # the best of five runs of "$@", in seconds
    local best=""
    for _ in 1 2 3 4 5; do
        local t0 t1
        t0=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        t1=$(date +%s.%N)
        local d
        d=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$d < $best" | bc -l)" = 1 ]; then best=$d; fi
    done
    echo "$best"
}

# The run must really complete, or its time means nothing.
(cd "$work" && "$build/src/app/quorvale" --desktop=sim --tick=0 --windir="$work" BENCH.QVR) ||
    { echo "the benchmark script did not run to its end" >&2; exit 1; }
q=$(cd "$work" && seconds "$build/src/app/quorvale" --desktop=sim --tick=0 --windir="$work" BENCH.QVR)
s=$(seconds bash "$work/bench.sh")
printf 'quorvale --tick=0: %d lines in %.4f s = %.0f lines/s\n' "$lines" "$q" "$(echo "$lines / $q" | bc -l)"
printf 'bash:              %d lines in %.4f s = %.0f lines/s\n' "$lines" "$s" "$(echo "$lines / $s" | bc -l)"
