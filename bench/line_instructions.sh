#!/usr/bin/env bash
# Instructions per executed line of the loop `FOR !I 1 N` / `!S = !S + !I` / `NEXT`, counted by
# callgrind: the count of a loop of 200,000 turns less that of 100,000 turns, over the 200,000
# lines between them, so start-up and exit drop out. Unlike a timing, the count does not move with
# the machine's load, so two builds can be compared on a busy machine. Each run checks its sum.
# Usage: bench/line_instructions.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
command -v valgrind > /dev/null || { echo "valgrind is needed for the instruction counts" >&2; exit 1; }

# The instructions of one whole run of the loop of $1 turns.
instructions() {
    local sum
    sum=$(awk -v n="$1" 'BEGIN { s = n * (n + 1) / 2 % 4294967296; if (s >= 2147483648) s -= 4294967296; printf "%d", s }')
    printf 'FOR !I 1 %d\r\n!S = !S + !I\r\nNEXT\r\nIF !S NE %s THEN SUMISWRONG\r\n' "$1" "$sum" > "COUNT$1.QVR"
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" --desktop=sim --tick=0 \
        --windir="$work" --drive=C="$work" "COUNT$1.QVR" 2> callgrind.log > /dev/null ||
        { echo "the loop of $1 turns failed" >&2; cat callgrind.log >&2; exit 1; }
    sed -n 's/.*Collected : //p' callgrind.log
}

small=$(instructions 100000)
large=$(instructions 200000)
awk -v s="$small" -v l="$large" 'BEGIN { printf "%.0f instructions a line (%d and %d in all)\n", (l - s) / 200000, s, l }'
