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
# The user selects the field, types and presses Return. On a loaded machine the window manager
# may still move the focus after it first reached the box, so a key can land elsewhere and Return
# close the box on a wrong text: then the whole run is tried again, a fresh box each time, and
# the input box must take the answer in one of three runs.
attempt() {
  rm -f OUT.DAT
  "$qv" --desktop=x11 --dialogs=gui --tick=10 --time-limit=30 INPUT.QVR </dev/null 2>input.err &
  local run_pid=$! status=0
  "$tw" --press "Asking" "Control_L+a" >/dev/null && "$tw" --type "Asking" "Bob" >/dev/null &&
    "$tw" --answer "Asking" "Return" >/dev/null || { kill "$run_pid" 2>/dev/null; wait "$run_pid" 2>/dev/null; tried="no box to answer"; return 1; }
  wait "$run_pid" || status=$?
  [ "$status" = 0 ] || { tried="the run ended with status $status: $(cat input.err)"; return 1; }
  [ "$(cat OUT.DAT 2>/dev/null)" = $'Bob\r' ] || { tried="INPUT stored [$(cat OUT.DAT 2>/dev/null)], not Bob"; return 1; }
}
tried=""
ok=""
for _ in 1 2 3; do attempt && { ok=yes; break; }; done
[ -n "$ok" ] || fail "the input box never took the answer in three runs; the last: $tried"

[ "$failures" = 0 ] || exit 1
echo "gui dialogs on x11: all passed"
