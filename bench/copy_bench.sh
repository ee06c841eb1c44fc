#!/bin/sh
# Whole-process timing of COPY on one large file, beside cp doing the same copy.
# Usage: bench/copy_bench.sh QUORVALE_BINARY [SIZE_MIB] [RUNS]
# Prints the best time of each over RUNS runs and the ratio COPY / cp.
set -eu
bin=${1:?usage: copy_bench.sh QUORVALE_BINARY [SIZE_MIB] [RUNS]}
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
size=${2:-256}
runs=${3:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/qvcopybench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
head -c "$((size * 1048576))" /dev/urandom > "$work/BIG.BIN"
printf 'COPY BIG.BIN COPY.BIN\r\n' > "$work/COPYBIG.QVR"

now() { date +%s.%N; }
best() {  # best elapsed seconds of RUNS runs of "$@", each after removing the last copy
    b=""
    i=0
    while [ "$i" -lt "$runs" ]; do
        rm -f "$work/COPY.BIN"
        t0=$(now); "$@" > /dev/null; t1=$(now)
        t=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$b" ] || [ "$(echo "$t < $b" | bc -l)" = 1 ]; then b=$t; fi
        i=$((i + 1))
    done
    echo "$b"
}

cd "$work"
qv=$(best "$bin" --desktop=sim --tick=0 --drive=C="$work" COPYBIG.QVR)
cmp -s BIG.BIN COPY.BIN || { echo "COPY made a different file" >&2; exit 1; }
cp_time=$(best cp BIG.BIN COPY.BIN)
printf 'file: %s MiB, best of %s runs\n' "$size" "$runs"
printf 'COPY (quorvale): %.3f s\n' "$qv"
printf 'cp:              %.3f s\n' "$cp_time"
printf 'ratio COPY/cp:   %.2f\n' "$(echo "$qv / $cp_time" | bc -l)"
