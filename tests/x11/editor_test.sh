#!/usr/bin/env bash
# The editor on the real desktop (under x11_session.sh): started with no script it opens, takes
# a script typed into it once it has the focus, runs it from File/Run (hiding for the run and
# coming back after it), and the screen is kept as a picture.
# Usage: editor_test.sh QUORVALE TEST_WINDOWS SCREENSHOT.png
set -euo pipefail
qv="$1" tw="$2" shot="$3"
. "$(dirname "$0")/checks.sh"
. "$(dirname "$0")/editor_windows.sh"
title="Quorvale - (untitled)"

viewable() { xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# The run's programs hold nothing of the editor's output (it is no terminal here): the X server
# says whether the program's window came.
ran_window() { viewable "From the editor"; }

mkdir "$work/win"
"$qv" --windir "$work/win" --tick=10 </dev/null >"$work/editor.out" 2>"$work/editor.err" &
editor_pid=$!
stop_at_exit=$editor_pid

# The script the user types: a program of its own to start, a wait for its window, and a line
# that fails, whose report comes as a box; answered Yes (continue), the run reaches its end.
"$tw" --type "$title" "RUN \"$tw 'From the editor'\"
WAIT UNTIL \"From the editor\" OPENS
ACTIVATE \"No such window here\"
" >/dev/null || fail "the editor never took the typed script"
# File/Run from the keyboard. The open menu grabs the keyboard while the window keeps the focus,
# so R reaches the menu once it is on the screen; on a loaded machine a key can come before the
# menu takes keys, so the choice is made again while the menu stays open and nothing ran.
start_run() {
  for _ in 1 2 3 4 5; do
    menu_open || "$tw" --press "$title" "Alt_L+f" >/dev/null || return 1
    wait_for menu_open || continue
    "$tw" --press "$title" "r" >/dev/null || return 1
    for _ in $(seq 1 100); do
      ran_window && return 0
      sleep 0.05
    done
  done
  return 1
}
start_run || fail "File/Run did not start the run's program"
"$tw" --answer "Quorvale - Error" "Return" >/dev/null || fail "the run's failure report came as no box"
wait_for viewable "$title" || fail "the editor did not come back after the run"
wait_for viewable "From the editor" || fail "the script's program has no window"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended during the run"

import -window root "$shot" || fail "no screenshot"
[ -s "$shot" ] || fail "the screenshot is empty"
grep -q '^quorvale: (untitled):3: No window exists with the title specified$' "$work/editor.err" ||
  { fail "the run's failure report is not on standard error"; cat "$work/editor.err" >&2; }
[ "$failures" = 0 ] || exit 1
echo "editor on x11: all passed"
