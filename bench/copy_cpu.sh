#!/usr/bin/env bash
# The CPU time COPY itself takes for a folder of small files, beside cp, with the program's
# start-up taken off: the figure to judge the copy by while start-up is far above a shell's.
# CPU time (user and system, from the shell's `time`) is disturbed far less than wall time by a
# busy machine. One run copies the folder into five empty folders (five COPYs in one script;
# a shell running cp five times the same way); a one-line script gives the start-up.
# Usage: bench/copy_cpu.sh [BUILD_DIR] [RUNS]   (a RelWithDebInfo or Release build)
set -euo pipefail
default_runs=11
source "$(dirname "$0")/bench_lib.sh"

small_files=1000
copies=5
assumed_startup_ms=2  # what start-up costs without the GUI libraries, for the projected ratio

mkdir SRC
(cd SRC && for ((i = 0; i < small_files; i++)); do printf 'file %s\r\n' "$i" > "F$i.TXT"; done)
: > COPIES.QVR
for ((d = 1; d <= copies; d++)); do printf 'COPY C:\\SRC\\*.TXT C:\\D%d\r\n' "$d" >> COPIES.QVR; done
printf '#A = 1\r\n' > ONE.QVR
fresh_destinations() { rm -rf D[0-9]*; for ((d = 1; d <= copies; d++)); do mkdir "D$d"; done; }
check_destinations() {
    for ((d = 1; d <= copies; d++)); do
        diff -r SRC "D$d" > /dev/null || { echo "the copy in D$d differs" >&2; exit 1; }
    done
}
cp_copies() { for ((d = 1; d <= copies; d++)); do cp SRC/*.TXT "D$d/" || return 1; done; }
export -f cp_copies
export copies

# CPU seconds (user + system) of "$@", its output dropped; a failed run stops the benchmark.
cpu_seconds() {
    local TIMEFORMAT='%3U %3S' times
    times=$({ time "$@" > /dev/null 2>&1; } 2>&1) || { echo "benchmark run failed: $*" >&2; exit 1; }
    awk -v t="$times" 'BEGIN { split(t, a, " "); printf "%.6f\n", a[1] + a[2] }'
}

echo "machine: $(nproc) cores; load average at start: $(load_average)"
echo "medians of $runs runs, $copies copies of $small_files files each"
qv_copies=$(MEASURE=cpu_seconds PREPARE=fresh_destinations median_seconds qv COPIES.QVR)
check_destinations
start=$(MEASURE=cpu_seconds median_seconds qv ONE.QVR)
cp_cpu=$(MEASURE=cpu_seconds PREPARE=fresh_destinations median_seconds bash -c cp_copies)
check_destinations

awk -v q="$qv_copies" -v s="$start" -v c="$cp_cpu" -v n="$copies" -v files="$small_files" \
    -v a="$assumed_startup_ms" 'BEGIN {
    own = (q - s) / n; cp = c / n
    printf "%-44s %9.1f ms (%.0f us a file)\n", "COPY of " files " files, CPU less start-up", own * 1000, own / files * 1e6
    printf "%-44s %9.1f ms\n", "cp of the same, CPU (its own start-up kept)", cp * 1000
    printf "%-44s %9.1f ms\n", "start-up and exit, CPU", s * 1000
    printf "%-44s %9.2f\n", "ratio of throughput, start-up as measured", cp / (own + s)
    printf "%-44s %9.2f   (goal: at least 0.9)\n", "ratio of throughput, start-up " a " ms", cp / (own + a / 1000)
}'
echo "load average at end: $(load_average)"
