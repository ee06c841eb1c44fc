#!/usr/bin/env bash
# When the editor ends (under x11_session.sh): minimised it stays open, and closed through the
# window manager it ends with status 0. The scripts that minimise and close it are this
# program's own, on the X11 desktop.
# Usage: editor_end_test.sh QUORVALE
set -euo pipefail
qv="$1"
. "$(dirname "$0")/checks.sh"
title="Quorvale - (untitled)"
window_state() { xprop -name "$title" WM_STATE 2>/dev/null | sed -n 's/^.*window state: //p'; }
shown() { [ "$(window_state)" = Normal ]; }
iconic() { [ "$(window_state)" = Iconic ]; }
gone() { ! kill -0 "$editor_pid" 2>/dev/null; }
run_script() { printf '%s\r\n' "$@" >"$work/S.QVR"; "$qv" --desktop=x11 --tick=0 "$work/S.QVR" </dev/null; }

mkdir "$work/win"
"$qv" --windir "$work/win" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
editor_pid=$!
stop_at_exit=$editor_pid
wait_for shown || fail "the editor's window did not appear"

run_script "MINIMIZE \"$title\"" || fail "the script that minimises the editor failed"
wait_for iconic || fail "the editor was not minimised"
# The editor looks at its window as it hides; give that look time to end it wrongly.
sleep 1
gone && fail "the minimised editor ended"

run_script "CLOSE \"$title\"" || fail "the script that closes the editor failed"
wait_for gone || fail "the closed editor did not end"
status=0
wait "$editor_pid" || status=$?
stop_at_exit=""
[ "$status" = 0 ] || { fail "the closed editor ended with status $status"; cat "$work/editor.err" >&2; }
[ "$failures" = 0 ] || exit 1
echo "editor end on x11: all passed"
