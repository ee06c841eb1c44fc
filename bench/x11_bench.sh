#!/usr/bin/env bash
# X11 benchmarks, run by hand on a private X server: the CPU a run uses while WAIT 10 waits on the
# real clock (the aim: under 0.1 % of a core; every thread of the process counted), while WAIT
# UNTIL waits with --tick=0, and while the editor sits open with nothing to do; the window
# commands per command beside xdotool doing the same in one process (MOVE by title and by handle,
# SIZE, ACTIVATE, TITLEFILL at 1/50/200 windows, XPOS, an empty line, start-up), each with its
# round trips to the X server (counted by build/bench/libqv_round_trips.so, loaded into both sides);
# and the keys a second that SENDKEYS types into a real window, every key checked to have arrived;
# a character outside the US map and one of the Czech map, per SENDKEYS.
# Usage: bench/x11_bench.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
exec "$root/tests/x11/x11_session.sh" bash -c '
set -euo pipefail
qv="$1/src/app/quorvale" tw="$1/tests/x11/qv_test_windows" rt="$1/bench/libqv_round_trips.so"
[ -e "$rt" ] || { echo "x11_bench: $rt is not built" >&2; exit 1; }
work="$(mktemp -d)"; trap "rm -rf \"$work\"" EXIT; cd "$work"
printf "WAIT 10\r\n" >WAIT.QVR
printf "END\r\n" >END.QVR
printf "#A = 1\r\n" >ONE.QVR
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

# WAIT UNTIL a window that never comes, with --tick=0: sampled as WAIT 10 is, then stopped.
printf "WAIT UNTIL \"Nope\" OPENS\r\n" >UNTIL.QVR
"$qv" --desktop=x11 --dialogs=console --tick=0 UNTIL.QVR </dev/null >/dev/null 2>&1 &
qv_pid=$!
sleep 3; before=$(cpu_ns "$qv_pid")
sleep 5; after=$(cpu_ns "$qv_pid")
kill -INT "$qv_pid"; wait "$qv_pid" 2>/dev/null || true
awk -v a="$before" -v b="$after" "BEGIN { printf \"WAIT UNTIL, --tick=0: %.2f ms of CPU in 5 s: %.4f %% of a core\n\", (b - a) / 1e6, (b - a) / 5e9 * 100 }"

# The window commands: a script repeating one command N times, less the same script with the
# command left out (its loop only), over N; xdotool beside it, chaining N of its commands in one
# process, less one process that does nothing.
wall_us() { local t=$(date +%s%N); "$@" </dev/null >/dev/null 2>&1; echo $(( ($(date +%s%N) - t) / 1000 )); }
# The lines of a command, repeated N times after the line $prelude (when set), less the loop alone.
per_command() {  # N, the command line; prints microseconds a command
  local n="$1"; shift
  printf "%s\r\n" ${prelude:+"$prelude"} "FOR !I 1 TO $n" "$@" "NEXT" >CMD.QVR
  printf "%s\r\n" ${prelude:+"$prelude"} "FOR !I 1 TO $n" "NEXT" >LOOP.QVR
  awk -v a="$(wall_us "$qv" --desktop=x11 --dialogs=console --tick=0 CMD.QVR)" \
    -v b="$(wall_us "$qv" --desktop=x11 --dialogs=console --tick=0 LOOP.QVR)" -v n="$n" "BEGIN { printf \"%.2f\", (a - b) / n }"
}
xdo_each() {  # N, then one xdotool command and its words; microseconds a command
  local n="$1"; shift
  local words=()
  for _ in $(seq "$n"); do words+=("$@"); done
  echo $(( ($(wall_us xdotool "${words[@]}") - $(wall_us xdotool sleep 0)) / n ))
}
# The round trips of one command line, summed over its processes (the lean program hands over
# by exec, so only the desktop program counts); a batch of requests sent before the first reply
# is awaited counts one (bench/x11/round_trips.cpp).
trips() {
  rm -f "$work/trips"
  QV_ROUND_TRIPS="$work/trips" LD_PRELOAD="$rt" "$@" </dev/null >/dev/null 2>&1 || true
  cat "$work/trips" 2>/dev/null | awk "{ s += \$1 } END { print s + 0 }"
}
per_command_trips() {  # N, the command line; round trips a command
  local n="$1"; shift
  printf "%s\r\n" ${prelude:+"$prelude"} "FOR !I 1 TO $n" "$@" "NEXT" >CMD.QVR
  printf "%s\r\n" ${prelude:+"$prelude"} "FOR !I 1 TO $n" "NEXT" >LOOP.QVR
  awk -v a="$(trips "$qv" --desktop=x11 --dialogs=console --tick=0 CMD.QVR)" -v b="$(trips "$qv" --desktop=x11 --dialogs=console --tick=0 LOOP.QVR)" -v n="$n" \
    "BEGIN { printf \"%.1f\", (a - b) / n }"
}
xdo_trips() {  # N, then one xdotool command and its words; round trips a command
  local n="$1"; shift
  local words=()
  for _ in $(seq "$n"); do words+=("$@"); done
  awk -v a="$(trips xdotool "${words[@]}")" -v b="$(trips xdotool sleep 0)" -v n="$n" "BEGIN { printf \"%.1f\", (a - b) / n }"
}
half() { awk "{ printf \"%.1f\", \$1 / 2 }"; }
"$tw" QvBench QvOther >/dev/null &
tw_pid=$!
for _ in $(seq 500); do xdotool search --name "^QvOther$" >/dev/null 2>&1 && break; sleep 0.02; done
id=$(xdotool search --name "^QvBench$")
other=$(xdotool search --name "^QvOther$")
echo "MOVE by title (alternating places): $(per_command 100 "MOVE \"QvBench\" 10 10" "MOVE \"QvBench\" 300 200" | awk "{ print \$1 / 2 }") us, $(per_command_trips 20 "MOVE \"QvBench\" 10 10" "MOVE \"QvBench\" 300 200" | half) round trips; xdotool windowmove --sync: $(xdo_each 100 windowmove --sync "$id" 10 10 windowmove --sync "$id" 300 200 | awk "{ print \$1 / 2 }") us, $(xdo_trips 20 windowmove --sync "$id" 10 10 windowmove --sync "$id" 300 200 | half) round trips"
# A handle taken once before the loop: no lookup by title.
prelude="GETHANDLE @W \"QvBench\""
echo "MOVE by handle (alternating places): $(per_command 100 "MOVE @W 10 10" "MOVE @W 300 200" | awk "{ print \$1 / 2 }") us, $(per_command_trips 20 "MOVE @W 10 10" "MOVE @W 300 200" | half) round trips"
prelude=""
echo "SIZE by title (alternating sizes): $(per_command 100 "SIZE \"QvBench\" 200 150" "SIZE \"QvBench\" 320 240" | awk "{ print \$1 / 2 }") us, $(per_command_trips 20 "SIZE \"QvBench\" 200 150" "SIZE \"QvBench\" 320 240" | half) round trips; xdotool windowsize --sync: $(xdo_each 100 windowsize --sync "$id" 200 150 windowsize --sync "$id" 320 240 | awk "{ print \$1 / 2 }") us, $(xdo_trips 20 windowsize --sync "$id" 200 150 windowsize --sync "$id" 320 240 | half) round trips"
echo "ACTIVATE (alternating windows): $(per_command 100 "ACTIVATE \"QvBench\"" "ACTIVATE \"QvOther\"" | awk "{ print \$1 / 2 }") us, $(per_command_trips 20 "ACTIVATE \"QvBench\"" "ACTIVATE \"QvOther\"" | half) round trips; xdotool windowactivate --sync: $(xdo_each 20 windowactivate --sync "$id" windowactivate --sync "$other" | awk "{ print \$1 / 2 }") us, $(xdo_trips 10 windowactivate --sync "$id" windowactivate --sync "$other" | half) round trips"
echo "XPOS of the active window: $(per_command 20000 "#X = XPOS") us, $(per_command_trips 1000 "#X = XPOS") round trips; xdotool getactivewindow getwindowgeometry: $(xdo_each 100 getactivewindow getwindowgeometry) us, $(xdo_trips 100 getactivewindow getwindowgeometry) round trips"
echo "an empty line (#A = 1): $(per_command 100000 "#A = 1") us, $(per_command_trips 1000 "#A = 1") round trips"
kill "$tw_pid"; wait "$tw_pid" 2>/dev/null || true
for n in 1 50 200; do
  titles=(); for i in $(seq "$n"); do titles+=("QvMany $i"); done
  "$tw" "${titles[@]}" >/dev/null &
  tw_pid=$!
  for _ in $(seq 1000); do xdotool search --name "^QvMany $n$" >/dev/null 2>&1 && break; sleep 0.02; done
  # One TITLEFILL before the loop reads the windows in; the loop times the later ones.
  prelude="TITLEFILL 0 300"
  echo "TITLEFILL at $n windows: $(per_command 200 "TITLEFILL 0 300") us, $(per_command_trips 500 "TITLEFILL 0 300") round trips; xdotool search --name: $(xdo_each 1 search --name "QvMany") us, $(xdo_trips 1 search --name "QvMany") round trips"
  prelude=""
  kill "$tw_pid"; wait "$tw_pid" 2>/dev/null || true
done
# Start-up: the median of 11 runs each, in turns.
for _ in $(seq 11); do echo "$(wall_us "$qv" --desktop=x11 --tick=0 ONE.QVR) $(wall_us xdotool getactivewindow)"; done >STARTS
median() { sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
echo "start-up and exit of a one-line script (#A = 1, median of 11): $(cut -d" " -f1 STARTS | median) us, $(trips "$qv" --desktop=x11 --tick=0 ONE.QVR) round trips; xdotool getactivewindow: $(cut -d" " -f2 STARTS | median) us, $(trips xdotool getactivewindow) round trips"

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

# One character a SENDKEYS, per command (a loop of the command less the loop alone): é, which a US
# map lacks (a spare keycode bound and given back), and š by its own key on a Czech map.
printf "SENDKEYS \"a\"\r\n" >FIRST.QVR
"$tw" QvChars >CHARS.rec &
tw_pid=$!
for _ in $(seq 500); do grep -q "^focus QvChars$" CHARS.rec && break; sleep 0.02; done
eacute=$(per_command 10 "SENDKEYS \"$(printf "\xe9")\"")
setxkbmap cz
scaron=$(per_command 1000 "SENDKEYS \"$(printf "\x9a")\"")
setxkbmap us
# A run that types one key: the keyboard read once (its connection and the server keymap) with it;
# 20 runs of each, alternating, as the start-up of a run varies by milliseconds.
first=0
for _ in $(seq 20); do
  first=$(( first + $(wall_us "$qv" --desktop=x11 --tick=0 FIRST.QVR) - $(wall_us "$qv" --desktop=x11 --tick=0 END.QVR) ))
done
first=$(( first / 20 ))
sleep 0.5
kill "$tw_pid"; wait "$tw_pid" 2>/dev/null || true
chars="$(awk "\$1 == \"key\" {printf \"%s \", \$NF}" CHARS.rec)"
[ "$chars" = "$(printf "e9 %.0s" $(seq 10))$(printf "1b9 %.0s" $(seq 1000))$(printf "61 %.0s" $(seq 20))" ] ||
  { echo "SENDKEYS of é and š: not every key arrived as typed" >&2; exit 1; }
echo "SENDKEYS \"é\" on a US map: $eacute us a command; SENDKEYS \"š\" on a Czech map: $scaron us a command; a run of one SENDKEYS \"a\" less an empty run (the keyboard read): $first us"
' bench "$build"
