#!/usr/bin/env bash
# The editor's window picker on the real desktop (under x11_session.sh): Insert > Window Title...
# holds the pointer and the keyboard; a click on an xmessage window inserts its title, quoted as
# the language writes a string, at the caret, and Escape inserts nothing. Ctrl+S saves what the
# editor holds, which the file then shows. Usage: window_picker_test.sh QUORVALE TEST_WINDOWS
set -euo pipefail
qv="$1" tw="$2"
. "$(dirname "$0")/checks.sh"
for tool in xmessage xdotool; do
  command -v "$tool" >/dev/null || { echo "window_picker_test: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
title="Quorvale - PICK.QVR"
viewable() { xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
held() { ! "$tw" --try-grab >/dev/null; }
free() { "$tw" --try-grab >/dev/null; }

xmessage -title 'Pick "me" now' -geometry 300x100+600+400 hello 2>/dev/null &
msg=$!
trap 'kill "$msg" 2>/dev/null; [ -n "$stop_at_exit" ] && kill "$stop_at_exit" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/win"
printf 'ACTIVATE ' >"$work/pick.qvr"
"$qv" --windir "$work/win" --edit "$work/pick.qvr" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
stop_at_exit=$!
wait_for viewable "$title" || fail "the editor did not open: $(cat "$work/editor.err")"
wait_for viewable 'Pick "me" now' || fail "xmessage did not come up"
editor="$(xdotool search --name "^$title\$" | head -1)"

# Opens Insert > Window Title... in the editor, the caret at the end, and waits for the grab.
pick() {
  xdotool windowactivate --sync "$editor"
  xdotool key ctrl+End alt+i
  sleep 0.3
  xdotool key t
  wait_for held || fail "Insert > Window Title... took no hold of the pointer and keyboard"
}
save() {
  wait_for free || fail "the picker kept its hold"
  xdotool windowactivate --sync "$editor"
  xdotool key ctrl+s
  sleep 0.5
}

pick
xdotool mousemove 700 450 click 1
save
[ "$(cat "$work/pick.qvr")" = 'ACTIVATE "Pick ""me"" now"' ] || fail "the picked title came in as '$(cat "$work/pick.qvr")'"

pick
xdotool key Escape
save
[ "$(cat "$work/pick.qvr")" = 'ACTIVATE "Pick ""me"" now"' ] || fail "Escape inserted '$(cat "$work/pick.qvr")'"

[ "$failures" = 0 ] || exit 1
echo "window picker on x11: all passed"
