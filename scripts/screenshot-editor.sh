#!/usr/bin/env bash
# Takes the README's picture of the editor from a real X server: a private Xvfb with openbox
# (tests/x11/x11_session.sh, which stops both by their process ids), the editor started with no
# script, examples/hello.qvr typed into it once it has the focus, the Insert menu open, and the
# screen cut to the editor's window with its frame. Needs a build with the X11 test programs.
# Usage: scripts/screenshot-editor.sh [BUILD_DIR] [OUT.png]  (default: build, docs/images/editor.png)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -- "${1:-$root/build}")"
out="$(realpath -m -- "${2:-$root/docs/images/editor.png}")"
if [ -z "${QV_SCREENSHOT_SESSION:-}" ]; then
  QV_SCREENSHOT_SESSION=1 exec "$root/tests/x11/x11_session.sh" bash "$0" "$build" "$out"
fi

qv="$build/src/app/quorvale" tw="$build/tests/x11/qv_test_windows"
for program in "$qv" "$tw"; do
  [ -x "$program" ] || { echo "screenshot-editor: $program is not built (scripts/build.sh)" >&2; exit 1; }
done
for tool in import xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "screenshot-editor: $tool is not installed" >&2; exit 1; }
done
. "$root/tests/x11/checks.sh"
. "$root/tests/x11/editor_windows.sh"
title="Quorvale - (untitled)"

field() { awk -v key="$1" -F: '$1 ~ key {gsub(/ /, "", $2); print $2}'; }

mkdir "$work/win"
"$qv" --windir "$work/win" </dev/null >"$work/editor.out" 2>"$work/editor.err" &
editor_pid=$!
stop_at_exit=$editor_pid

# The example without its trailing line end, so the caret rests after the last line.
text="$(cat "$root/examples/hello.qvr" | tr -d '\r')"
"$tw" --type "$title" "$text" >/dev/null || { echo "screenshot-editor: the editor never took the text" >&2; cat "$work/editor.err" >&2; exit 1; }
"$tw" --press "$title" "Alt_L+i" >/dev/null
wait_for menu_open || { echo "screenshot-editor: the Insert menu did not open" >&2; exit 1; }
sleep 0.3  # the menu's first paint

# The window's own area, grown by the frame the window manager put around it.
geometry="$(xwininfo -name "$title")"
x="$(field 'Absolute upper-left X' <<<"$geometry")" y="$(field 'Absolute upper-left Y' <<<"$geometry")"
w="$(field '^ *Width' <<<"$geometry")" h="$(field '^ *Height' <<<"$geometry")"
read -r left right top bottom < <(xprop -name "$title" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
[ -n "${bottom:-}" ] || { echo "screenshot-editor: the window manager gave the window no frame" >&2; exit 1; }
x=$((x - left)) y=$((y - top)) w=$((w + left + right)) h=$((h + top + bottom))
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
[ -s "$out" ] || { echo "screenshot-editor: no picture was written" >&2; exit 1; }
echo "screenshot-editor: wrote $out (${w}x${h})"
