#!/usr/bin/env bash
# The editor's keys on the real desktop (under x11_session.sh): --edit FILE opens the script, F5
# runs it, a failing line's report is answered and the caret stands on that line afterwards (a
# text typed then lands at its start, and Ctrl+S saves it there, which the file shows), Ctrl+Break
# (Ctrl+Pause on a PC keyboard) stops a run that would go on for ever (the editor hidden meanwhile),
# and a new name given to --edit is saved there.
# Usage: editor_keys_test.sh QUORVALE TEST_WINDOWS
set -euo pipefail
qv="$1" tw="$2"
. "$(dirname "$0")/checks.sh"
title="Quorvale - KEYS.QVR"
viewable() { xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$title"; }
line_of() { sed -n "$1p" "$work/keys.qvr" | tr -d '\r'; }
# Presses KEY in WINDOW until CHECK holds, a few times: on a loaded machine a key can come before
# the window takes keys and be lost. Only for keys that do no harm when pressed again.
press_until() {
  local window="$1" key="$2"
  shift 2
  for _ in 1 2 3 4 5; do
    "$tw" --press "$window" "$key" >/dev/null || return 1
    for _ in $(seq 40); do "$@" && return 0; sleep 0.05; done
  done
  return 1
}

mkdir "$work/win"
printf '%s\r\n' 'BEEP 1' 'ACTIVATE "No such window here"' '; the end' >"$work/keys.qvr"
"$qv" --windir "$work/win" --tick=10 --edit "$work/keys.qvr" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
stop_at_exit=$!
wait_for viewable "$title" || fail "--edit did not open the script in the editor: $(cat "$work/editor.err")"

press_until "$title" F5 hidden || fail "F5 did not start the run"
"$tw" --answer "Quorvale - Error" "Return" >/dev/null || fail "the run's failure report came as no box"
wait_for viewable "$title" || fail "the editor did not come back after the run"
grep -q '^quorvale: KEYS.QVR:2: No window exists with the title specified$' "$work/editor.err" ||
  fail "the run's failure report is not on standard error: $(cat "$work/editor.err")"

"$tw" --type "$title" "; mended " >/dev/null || fail "the editor took no typing after the run"
press_until "$title" "Control_L+s" grep -q '^; mended ACTIVATE' "$work/keys.qvr" ||
  fail "the caret was not at the start of the failing line, or Ctrl+S did not save: line 2 is '$(line_of 2)'"
[ "$(line_of 1)" = "BEEP 1" ] || fail "line 1 changed: '$(line_of 1)'"


# A run that would never end, its own window beside it: Ctrl+Break there stops it.
kill "$stop_at_exit"
wait "$stop_at_exit" 2>/dev/null || true
title="Quorvale - ENDLESS.QVR"
printf '%s\r\n' "RUN \"$tw 'Endless'\"" ':again' 'WAIT 1' 'GOTO again' >"$work/endless.qvr"
"$qv" --windir "$work/win" --tick=10 --edit "$work/endless.qvr" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
stop_at_exit=$!
wait_for viewable "$title" || fail "--edit did not open the second script: $(cat "$work/editor.err")"
press_until "$title" F5 viewable "Endless" || fail "F5 did not start the endless run"
hidden || fail "the editor shows during the run"
# Pressed once only: each press turns the break state over, so a second would undo the first.
"$tw" --press "Endless" "Control_L+Pause" >/dev/null || fail "Ctrl+Break reached no window"
# The break ends the WAIT under way at once, which the USER_BREAK box reports; then the editor is back.
"$tw" --answer "Quorvale" "Return" >/dev/null || fail "Ctrl+Break during the WAIT gave no USER_BREAK box"
wait_for viewable "$title" || fail "Ctrl+Break did not stop the run"
grep -q '^quorvale: ENDLESS.QVR:[34]: USER_BREAK$' "$work/editor.err" ||
  fail "the stopped run's report is not on standard error: $(cat "$work/editor.err")"

# --edit with a name not there yet: an empty script under that name (".QVR" added), which Ctrl+S
# writes without asking for a name.
kill "$stop_at_exit"
wait "$stop_at_exit" 2>/dev/null || true
"$qv" --windir "$work/win" --edit "$work/fresh" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
stop_at_exit=$!
title="Quorvale - FRESH.QVR"
wait_for viewable "$title" || fail "--edit of a new name opened no editor under it: $(cat "$work/editor.err")"
"$tw" --type "$title" "END" >/dev/null || fail "the new script took no typing"
saved() { [ "$(cat "$work/fresh.QVR" 2>/dev/null)" = END ]; }
press_until "$title" "Control_L+s" saved || fail "Ctrl+S did not write the new script under its name"

[ "$failures" = 0 ] || exit 1
echo "editor keys on x11: all passed"
