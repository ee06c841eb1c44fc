#!/usr/bin/env bash
# X errors and a lost X display, through the real program on a private Xvfb of its own (the test
# ends that server itself, by its process id): the Ctrl+Break grab another run holds is seen as
# refused although Qt has replaced the process's X error handlers; a display that goes away during
# a wait, during a Qt box, or Qt's connection alone broken from outside, ends the run within 2 s
# with status 1 and exactly one line naming the display. Usage: display_errors_test.sh QUORVALE
set -uo pipefail
qv="$1"
for tool in Xvfb xdotool xkill; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
work="$(mktemp -d)"
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A fresh Xvfb (no window manager: the run's one line about that is left out of what is counted).
start_x() {
  rm -f "$work/displayfd"; mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
  xvfb_pid=$!
  local d=""
  read -r -t 20 d <"$work/displayfd" || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$d"
}
stop_x() { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""; }
lines() { grep -v 'no EWMH window manager' "$1"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Ctrl+Break on the X keyboard held by one run: the next run is told the grab was refused.
start_x
printf 'WRITETO "started" 0 0\r\nWAIT 20\r\n' >HOLDER.QVR
printf '#A = 1\r\n' >SECOND.QVR
"$qv" --desktop=x11 --dialogs=console HOLDER.QVR </dev/null 2>holder.err &
holder=$!
for _ in $(seq 1 250); do [ -e started ] && break; sleep 0.02; done
"$qv" --desktop=x11 --dialogs=console SECOND.QVR </dev/null 2>second.err ||
  fail "a run beside another failed: $(cat second.err)"
grep -q 'Ctrl+Break on the X keyboard cannot be watched' second.err ||
  fail "the Ctrl+Break grab another run holds was not seen as refused: $(cat second.err)"
grep -q 'cannot be watched' holder.err && fail "the first run could not grab Ctrl+Break: $(cat holder.err)"
kill "$holder"; wait "$holder" 2>/dev/null
stop_x

# Each way the display goes: the run ends within 2 s, with status 1 and the one line.
# $1 names the case, $2 is the script, $3 what breaks it: "server" ends Xvfb, "qt" kills Qt's
# connection alone (the client of the box's window), leaving the run's own connection whole.
lost_case() {
  start_x
  rm -f started
  printf "$2" >LOST.QVR
  "$qv" --desktop=x11 --dialogs=gui LOST.QVR </dev/null 2>lost.err &
  local pid=$!
  for _ in $(seq 1 250); do [ -e started ] && break; sleep 0.02; done
  local box=""
  for _ in $(seq 1 250); do box="$(xdotool search --name 'QV Lost' 2>/dev/null | head -1)"; [ -n "$box" ] && break; sleep 0.02; done
  [ "$3" = waits ] || [ -n "$box" ] || fail "$1: the box did not show"
  sleep 0.3
  local from
  from=$(now_ms)
  if [ "$3" = qt ]; then xkill -id "$box" >/dev/null 2>&1; else stop_x; fi
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
  local took=$(($(now_ms) - from))
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "$1: the run did not end"; fi
  local status=0
  wait "$pid" || status=$?
  [ "$status" = 1 ] || fail "$1: status $status, expected 1"
  [ "$took" -le 2000 ] || fail "$1: the run took $took ms to end"
  [ "$(lines lost.err)" = "quorvale: lost the X display $DISPLAY" ] ||
    fail "$1: expected the one line for $DISPLAY, got: $(cat lost.err)"
  stop_x
}
lost_case "server gone during WAIT 30" 'WRITETO "started" 0 0\r\nWAIT 30\r\n' waits
lost_case "server gone during a Qt box" 'WRITETO "started" 0 0\r\nMESSAGE "QV Lost" "QV Lost"\r\n' server
lost_case "Qt's connection killed during a box" 'WRITETO "started" 0 0\r\nMESSAGE "QV Lost" "QV Lost"\r\n' qt

[ "$failures" = 0 ] && echo "display errors: all passed"
exit "$failures"
