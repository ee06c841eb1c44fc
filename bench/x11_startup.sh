#!/usr/bin/env bash
# Start-up and exit of a one-line script on the X11 desktop, on a private X server: quorvale
# handing the run over to quorvale-desktop, and quorvale-desktop started directly, in turns so a
# change of the load falls on both alike. Each timing is a batch of BATCH start-ups. Prints the
# medians "WALL CPU WALL CPU" in seconds a batch, handed over first. The wall time moves much with
# the X server's and window manager's load; the CPU time (user and system, every process of the
# batch) shows what the hand-over itself costs. bench/side_by_side.sh prints them as its X11 rows.
# Usage: bench/x11_startup.sh [BUILD_DIR] [RUNS] [BATCH]
set -euo pipefail
# Once more inside the private X server's session.
if [ "${QV_X11_SESSION:-}" != yes ]; then
    exec env QV_X11_SESSION=yes "$(dirname "$0")/../tests/x11/x11_session.sh" bash "$0" "$@"
fi
source "$(dirname "$0")/bench_lib.sh"
batch="${3:-20}"
printf '#A = 1\r\n' > ONE.QVR

starts() { for ((k = 0; k < batch; k++)); do "$1" --desktop=x11 --tick=0 ONE.QVR 2>/dev/null || return 1; done; }
# "WALL CPU" of one batch of the program $1; a failed start stops the benchmark.
timed() {
    local t0 t1 c0 c1
    t0=$(now_ns); times > cpu0
    starts "$1" || { echo "benchmark run failed: $1" >&2; exit 1; }
    t1=$(now_ns); times > cpu1
    awk -v a="$t0" -v b="$t1" -v c="$(children_cpu cpu0)" -v d="$(children_cpu cpu1)" \
        'BEGIN { printf "%.6f %.6f\n", (b - a) / 1e9, d - c }'
}
# The user and system seconds of the shell's ended children, from what `times` wrote to file $1
# (`times` itself runs in this shell: in a command substitution it would count another's).
children_cpu() { tail -1 "$1" | awk '{ split($1, u, "m"); split($2, s, "m"); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }'; }

for ((i = 0; i < runs; i++)); do echo "$(timed "$bin") $(timed "$bin-desktop")"; done > turns
for column in 1 2 3 4; do cut -d' ' -f"$column" turns | median; done | xargs
