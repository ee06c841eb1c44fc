#!/usr/bin/env bash
# The script's dialogs in the Qt face on the real desktop (under x11_session.sh): with
# --dialogs=gui, X11's default, INPUT opens a Qt input box that takes what the user types (the
# arguments after its title are not read).
# Usage: gui_dialogs_test.sh QUORVALE TEST_WINDOWS
set -euo pipefail
qv="$1" tw="$2"
. "$(dirname "$0")/checks.sh"
cd "$work"

printf '%s\r\n' 'INPUT $[0] "Your name?" "Anne" "Asking" 9 Extra' 'WRITETO "OUT.DAT" 0 0' >INPUT.QVR
"$qv" --desktop=x11 --dialogs=gui --tick=10 --time-limit=30 INPUT.QVR </dev/null 2>input.err &
run_pid=$!
# The user selects the field, types and presses Return, again while the box stays open: on a
# loaded machine the window manager may still move the focus after it first reached the box.
answer() {
  for _ in 1 2 3 4 5; do
    "$tw" --press "Asking" "Control_L+a" >/dev/null && "$tw" --type "Asking" "Bob" >/dev/null &&
      "$tw" --answer "Asking" "Return" >/dev/null || return 1
    for _ in $(seq 1 40); do
      [ -e OUT.DAT ] || ! kill -0 "$run_pid" 2>/dev/null && return 0
      sleep 0.05
    done
  done
  return 1
}
answer || fail "the input box never took the answer"
status=0
wait "$run_pid" || status=$?
[ "$status" = 0 ] || { fail "the run ended with status $status"; cat input.err >&2; }
[ "$(cat OUT.DAT 2>/dev/null)" = $'Bob\r' ] || fail "INPUT stored [$(cat OUT.DAT 2>/dev/null)], not Bob"

[ "$failures" = 0 ] || exit 1
echo "gui dialogs on x11: all passed"
