#!/usr/bin/env bash
# How the batch runner's cost grows with the size of the work, whole processes timed from outside
# (median of RUNS runs each):
#   - lines executed: a FOR loop of 10^4, 10^5 and 10^6 turns (two lines a turn);
#   - script length for GOTO: a GOTO to a label that stands after N filler lines, 2,000 times;
#   - script length for FOR's search: a FOR that does not run, whose NEXT stands after N filler
#     lines, 2,000 times;
#   - files in a folder: COPY of a folder of 1,000 and of 10,000 small files.
# Every run is checked: it must end with status 0 (a wrong count ends with an unknown command).
# Usage: bench/growth.sh [BUILD_DIR] [RUNS]
set -euo pipefail
default_runs=3
source "$(dirname "$0")/bench_lib.sh"
turns=2000

filler() { local i; for ((i = 0; i < $1; i++)); do printf ';\r\n'; done; }
row() { awk -v what="$1" -v n="$2" -v s="$3" -v per="$4" -v unit="$5" \
    'BEGIN { printf "%-28s %8s %10.3f s %10.1f %s\n", what, n, s, s / per * 1e9, unit }'; }

echo "machine: $(nproc) cores; load average at start: $(load_average); medians of $runs runs"
printf '%-28s %8s %12s %10s\n' "work" "size" "time" "cost"

for n in 10000 100000 1000000; do
    # The sum of 1..n, wrapped to 32 bits as the language's long arithmetic wraps.
    sum=$(awk -v n="$n" 'BEGIN { s = n * (n + 1) / 2 % 4294967296; if (s >= 2147483648) s -= 4294967296; printf "%d", s }')
    printf 'FOR !I 1 %d\r\n!S = !S + !I\r\nNEXT\r\nIF !S NE %s THEN SUMISWRONG\r\n' "$n" "$sum" > "LOOP$n.QVR"
    row "lines executed" "$((2 * n))" "$(median_seconds qv "LOOP$n.QVR")" "$((2 * n))" "ns a line"
done

# A script that searches past N filler lines once a turn: HEAD opens the turn (the format gets the
# number of turns), TAIL closes it after the filler.
search_turns() {
    local what="$1" name="$2" head="$3" tail="$4" n
    for n in 10 1000 8000; do
        { printf "$head" "$turns"; filler "$n"; printf "$tail"; } > "$name$n.QVR"
        row "$what" "$n" "$(median_seconds qv "$name$n.QVR")" "$turns" "ns a turn"
    done
}
search_turns "GOTO past N lines" GOTO '#N = 0\r\n:AGAIN\r\n#N = #N + 1\r\nIF #N > %d THEN END\r\nGOTO LAST\r\n' \
    ':LAST\r\nGOTO AGAIN\r\n'
search_turns "FOR skipping N lines" FOR '#K = 0\r\n:AGAIN\r\n#K = #K + 1\r\nIF #K > %d THEN END\r\nFOR #J 1 0 1\r\n' \
    'NEXT\r\nGOTO AGAIN\r\n'

printf 'COPY C:\\SRC\\*.TXT C:\\DST\r\n' > COPY.QVR
fresh_destination() { rm -rf DST && mkdir DST; }
for n in 1000 10000; do
    rm -rf SRC && mkdir SRC
    (cd SRC && for ((i = 0; i < n; i++)); do printf 'file %s\r\n' "$i" > "F$i.TXT"; done)
    t=$(PREPARE=fresh_destination median_seconds qv COPY.QVR)
    [ "$(ls DST | wc -l)" -eq "$n" ] || { echo "COPY did not copy every file" >&2; exit 1; }
    row "COPY of a folder" "$n" "$t" "$n" "ns a file"
done
echo "load average at end: $(load_average)"
