#!/usr/bin/env bash
# The script's dialogs in the Qt face on the real desktop (under x11_session.sh): with
# --dialogs=gui, X11's default, INPUT opens a Qt input box that takes what the user types.
# Usage: gui_dialogs_test.sh QUORVALE TEST_WINDOWS
set -euo pipefail
qv="$1" tw="$2"
. "$(dirname "$0")/checks.sh"
cd "$work"

printf '%s\r\n' 'INPUT $[0] "Your name?" "Anne" "Asking"' 'WRITETO "OUT.DAT" 0 0' >INPUT.QVR
"$qv" --desktop=x11 --dialogs=gui --tick=10 --time-limit=30 INPUT.QVR </dev/null 2>input.err &
run_pid=$!
"$tw" --press "Asking" "Control_L+a" >/dev/null || fail "the input box never had the focus"
"$tw" --type "Asking" "Bob" >/dev/null || fail "the input box took no text"
"$tw" --press "Asking" "Return" >/dev/null || fail "the input box took no Return"
status=0
wait "$run_pid" || status=$?
[ "$status" = 0 ] || { fail "the run ended with status $status"; cat input.err >&2; }
[ "$(cat OUT.DAT 2>/dev/null)" = $'Bob\r' ] || fail "INPUT stored [$(cat OUT.DAT 2>/dev/null)], not Bob"

[ "$failures" = 0 ] || exit 1
echo "gui dialogs on x11: all passed"
