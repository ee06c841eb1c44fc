#!/usr/bin/env bash
# X11 benchmarks, run by hand on a private X server: the CPU a run uses while WAIT 10 waits on the
# real clock (the aim: under 0.1 % of a core; every thread of the process counted) and while the
# editor sits open with nothing to do, the time of 100 MOVEs of a real window (each waits for the
# window manager to settle), and the keys a second that SENDKEYS types into a real window, every
# key checked to have arrived.
# Usage: bench/x11_bench.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
exec "$root/tests/x11/x11_session.sh" bash -c '
set -euo pipefail
qv="$1/src/app/quorvale" tw="$1/tests/x11/qv_test_windows"
work="$(mktemp -d)"; trap "rm -rf \"$work\"" EXIT; cd "$work"
printf "WAIT 10\r\n" >WAIT.QVR
printf "END\r\n" >END.QVR
# The CPU time of every thread of a process, in nanoseconds, from the scheduler (not the 10 ms
# ticks of the process accounting).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk "{ s += \$1 } END { print s + 0 }"; }
# Sampled from 3 s to 8 s into the wait, so the start-up and the end are left out.
"$qv" --desktop=x11 WAIT.QVR >/dev/null 2>&1 &
qv_pid=$!
sleep 3; before=$(cpu_ns "$qv_pid")
sleep 5; after=$(cpu_ns "$qv_pid")
kill -0 "$qv_pid" 2>/dev/null || { echo "WAIT 10 ended before the wait was measured" >&2; exit 1; }
wait "$qv_pid"
awk -v a="$before" -v b="$after" "BEGIN { printf \"WAIT 10: %.2f ms of CPU in 5 s of waiting: %.4f %% of a core\n\", (b - a) / 1e6, (b - a) / 5e9 * 100 }"

# The editor open with nothing to do, sampled the same way, then ended.
mkdir win
"$qv" --windir "$work/win" </dev/null >/dev/null 2>&1 &
qv_pid=$!
sleep 3; before=$(cpu_ns "$qv_pid")
sleep 5; after=$(cpu_ns "$qv_pid")
kill -0 "$qv_pid" 2>/dev/null || { echo "the editor ended before it was measured" >&2; exit 1; }
kill "$qv_pid"; wait "$qv_pid" 2>/dev/null || true
awk -v a="$before" -v b="$after" "BEGIN { printf \"the editor, idle: %.2f ms of CPU in 5 s: %.4f %% of a core\n\", (b - a) / 1e6, (b - a) / 5e9 * 100 }"

printf "%s\r\n" "RUN \"$tw QvBench\"" "WAIT UNTIL \"QvBench\" OPENS" "FOR #I 1 TO 50" "MOVE \"QvBench\" 10 10" \
  "MOVE \"QvBench\" 300 200" "NEXT" "CLOSE \"QvBench\"" >MOVES.QVR
start=$(date +%s%N)
"$qv" --desktop=x11 --tick=0 MOVES.QVR >/dev/null 2>&1
echo "100 MOVEs of a real window (with starting and closing it): $(( ($(date +%s%N) - start) / 1000000 )) ms"

# 5000 keys in 25 SENDKEYS of 200 (letters, digits, shifted symbols, Enter): the time of the run less
# that of a run that only starts and ends.
chunk="Brown fox 0123456789 !@#%^&*()_+-=[];:<>?|~ abcde{ENTER}"
line="SENDKEYS \"$chunk$chunk$chunk$chunk\""
for _ in $(seq 25); do printf "%s\r\n" "$line"; done >KEYS.QVR
"$tw" QvKeys >KEYS.rec &
tw_pid=$!
for _ in $(seq 500); do grep -q "^focus QvKeys$" KEYS.rec && break; sleep 0.02; done
wall_ms() { local t=$(date +%s%N); "$qv" --desktop=x11 --tick=0 "$1" >/dev/null 2>&1; echo $(( ($(date +%s%N) - t) / 1000000 )); }
ms=$(( $(wall_ms KEYS.QVR) - $(wall_ms END.QVR) ))
sleep 1
kill "$tw_pid"; wait "$tw_pid" 2>/dev/null || true
typed=$(grep -c "^key QvKeys" KEYS.rec || true)
[ "$typed" = 5000 ] || { echo "SENDKEYS: $typed of 5000 keys arrived" >&2; grep -v "^key" KEYS.rec >&2; exit 1; }
echo "SENDKEYS into a real window: 5000 keys, none lost, in $ms ms: $(( 5000 * 1000 / (ms > 0 ? ms : 1) )) keys a second"
' bench "$build"
