# Shared by the whole-process benchmarks: the program under test, a scratch folder, and the
# median of repeated timings. A script sources it first; it reads the script's arguments
# [BUILD_DIR] [RUNS] (RUNS defaults to $default_runs, else 5) and works inside a scratch folder.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-${default_runs:-5}}"
bin="$build/src/app/quorvale"
[ -x "$bin" ] || { echo "no program at $bin: build it first" >&2; exit 1; }
work="$(mktemp -d "${TMPDIR:-/tmp}/qvbench.XXXXXX")"
trap 'rm -rf "$work"' EXIT INT TERM
cd "$work"

now_ns() { date +%s%N; }

# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Seconds taken by "$@" (its output dropped); a failed run stops the benchmark.
seconds() {
    local t0 t1
    t0=$(now_ns)
    "$@" > /dev/null 2>&1 || { echo "benchmark run failed: $*" >&2; exit 1; }
    t1=$(now_ns)
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f\n", (b - a) / 1e9 }'
}

# Median seconds of RUNS runs of "$@", each after the command named in $PREPARE (if any), as the
# command named in $MEASURE times them (seconds, the wall time, unless told).
median_seconds() {
    local i
    for ((i = 0; i < runs; i++)); do
        if [ -n "${PREPARE:-}" ]; then $PREPARE; fi
        ${MEASURE:-seconds} "$@"
    done | median
}

# The medians of RUNS timings each of two commands (a word each: a function or a program), taken
# in turns, so that a change of the machine's load falls on both alike: "MEDIAN1 MEDIAN2". The
# command named in $PREPARE (if any) runs before each timing.
median_pair() {
    local i first second
    for ((i = 0; i < runs; i++)); do
        if [ -n "${PREPARE:-}" ]; then $PREPARE; fi
        first=$(seconds $1) || exit 1
        if [ -n "${PREPARE:-}" ]; then $PREPARE; fi
        second=$(seconds $2) || exit 1
        echo "$first $second"
    done > "$work/turns" || exit 1
    echo "$(cut -d' ' -f1 "$work/turns" | median) $(cut -d' ' -f2 "$work/turns" | median)"
}

# The program on the simulated desktop, lines back to back, drive C: the scratch folder.
qv() { "$bin" --desktop=sim --tick=0 --windir="$work" --drive=C="$work" "$@"; }

load_average() { cut -d' ' -f1-3 /proc/loadavg; }
