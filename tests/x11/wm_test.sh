#!/usr/bin/env bash
# The X11 desktop under the window manager x11_session.sh started (QV_WM; none included): a
# window found, placed, activated, hidden in one run and found and shown again by the next, each
# checked from outside; what a manager refuses fails with "Command failed" (6). Usage:
# wm_test.sh QUORVALE TEST_WINDOWS
set -euo pipefail
qv="$1" tw="$2"
wm="${QV_WM:-openbox}"
. "$(dirname "$0")/checks.sh"
command -v xdotool >/dev/null || { echo "wm_test: xdotool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
cd "$work"
expect_eq() { [ "$2" = "$3" ] || fail "$wm: $1: expected [$3], got [$2]"; }
run() {  # name; the script is in $1.QVR; its status in $1.status, its standard error in $1.err
  local status=0
  "$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=20 "$1.QVR" </dev/null 2>"$1.err" >/dev/null ||
    status=$?
  echo "$status" >"$1.status"
}
status_of() { cat "$1.status"; }
# The outer left, top, width and height of the window titled $1 as the X server has it: the
# client's place less its X border and the frame extents the manager publishes.
outer_of() {
  local info id x y w h b l r t btm
  info="$(xwininfo -name "$1")"
  id="$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")"
  x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
  w="$(sed -n 's/^ *Width: *//p' <<<"$info")"
  h="$(sed -n 's/^ *Height: *//p' <<<"$info")"
  b="$(sed -n 's/^ *Border width: *//p' <<<"$info")"
  read -r l r t btm < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,) || true
  l=${l:-0} r=${r:-0} t=${t:-0} btm=${btm:-0}
  echo "$((x - b - l)) $((y - b - t)) $((w + 2 * b + l + r)) $((h + 2 * b + t + btm))"
}
viewable() { xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# i3 tiles every window but those its configuration floats (tests/x11/i3-config).
one="QV Floating One" two="QV Floating Two"
"$tw" "$one" >/dev/null &
"$tw" "$two" >/dev/null &
stop_at_exit="$(jobs -p | tr '\n' ' ')"
trap 'kill $stop_at_exit 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# --- found, placed and activated; the script's view and the X server's agree ---
printf '%s\r\n' "WAIT UNTIL \"$one\" OPENS" "WAIT UNTIL \"$two\" OPENS" \
  "MOVE \"$one\" 100 80" "SIZE \"$one\" 300 200" "ACTIVATE \"$one\"" \
  '#X = XPOS' '#Y = YPOS' '#W = WIDTH' '#H = HEIGHT' '$[0] = $#X & " " & $#Y & " " & $#W & " " & $#H' \
  "ACTIVATE \"$two\"" "ACTIVATE \"$one\"" '$[1] = ACTIVEWINDOW' 'WRITETO "PLACE.DAT" 0 1' >PLACE.QVR
run PLACE
expect_eq "status of the placing run" "$(status_of PLACE)" 0
[ "$(status_of PLACE)" = 0 ] || cat PLACE.err >&2
mapfile -t got < <(tr -d '\r' <PLACE.DAT)
# WIDTH and HEIGHT count both edges' pixels: one more than SIZE gave.
expect_eq "XPOS YPOS WIDTH HEIGHT" "${got[0]-}" "100 80 301 201"
expect_eq "the outer rectangle by the X server" "$(outer_of "$one")" "100 80 300 200"
expect_eq "ACTIVEWINDOW" "${got[1]-}" "$one"
focus="$(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
expect_eq "the window with the X input focus" "$focus" "$one"

# --- minimized, maximized and restored, where a manager does these (i3 does neither); each
# WAIT UNTIL ends at once when the command did what it said, and the time limit ends it if not ---
if [ "$wm" != none ] && [ "$wm" != i3 ]; then
  printf '%s\r\n' "MAXIMIZE \"$two\"" "WAIT UNTIL \"$two\" MAXIMIZES" "RESTORE \"$two\"" \
    "WAIT UNTIL \"$two\" WINDOWS" "MINIMIZE \"$two\"" "WAIT UNTIL \"$two\" MINIMIZES" \
    "RESTORE \"$two\"" "WAIT UNTIL \"$two\" WINDOWS" >STATES.QVR
  run STATES
  expect_eq "status of the state changes" "$(status_of STATES)" 0
  [ "$(status_of STATES)" = 0 ] || cat STATES.err >&2
  xprop -name "$two" WM_STATE | grep -q 'window state: Normal' || fail "$wm: the restored window is not shown"
  xprop -name "$two" _NET_WM_STATE | grep -q MAXIMIZED && fail "$wm: the restored window is still maximized"
fi

# --- hidden by one run, found by the next, and shown again where it was ---
printf '%s\r\n' "HIDE \"$one\"" >HIDE.QVR
run HIDE
expect_eq "status of HIDE" "$(status_of HIDE)" 0
viewable "$one" && fail "$wm: the hidden window is still on the screen"
printf '%s\r\n' "#O = ISOPEN \"$one\"" '$[0] = $#O' "UNHIDE \"$one\"" 'WRITETO "UNHIDE.DAT" 0 0' >UNHIDE.QVR
run UNHIDE
expect_eq "status of the next run's UNHIDE" "$(status_of UNHIDE)" 0
expect_eq "ISOPEN of a window an earlier run hid" "$(tr -d '\r' <UNHIDE.DAT)" 1
viewable "$one" || fail "$wm: UNHIDE did not show the window again"
expect_eq "the place after UNHIDE" "$(outer_of "$one")" "100 80 300 200"

# --- the stacking order is the X server's: each window raised in turn from outside is the first
# TITLEFILL names, though icewm's and fluxbox's own lists keep the order of mapping ---
root_id="$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
frame_of() {  # the root's child that holds the window titled $1
  local w p
  w="$(xwininfo -name "$1" | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
  for _ in 1 2 3 4 5 6 7 8; do
    p="$(xwininfo -id "$w" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
    [ "$p" = "$root_id" ] && break
    w="$p"
  done
  echo "$w"
}
server_top() {  # of the windows titled $1 and $2, the one the X server stacks higher
  local a b
  a="$(frame_of "$1")" b="$(frame_of "$2")"
  xwininfo -root -children | grep -oE "^ +($a|$b) " | head -1 | grep -q "$a" && echo "$1" || echo "$2"
}
printf '%s\r\n' 'TITLEFILL 0 1' 'WRITETO "ORDER.DAT" 0 1' >ORDER.QVR
for raised in "$two" "$one"; do
  id="$(xdotool search --name "^$raised\$")"
  if [ "$wm" = none ]; then xdotool windowraise "$id"; else xdotool windowactivate --sync "$id"; fi
  wait_for test "$(server_top "$one" "$two")" = "$raised" || fail "$wm: the X server did not raise $raised"
  run ORDER
  expect_eq "TITLEFILL's first title with $raised raised" "$(head -1 ORDER.DAT | tr -d '\r')" "$raised"
done

# --- what only a window manager does fails without one ---
if [ "$wm" = none ]; then
  printf '%s\r\n' "MINIMIZE \"$one\"" >REFUSED.QVR
  run REFUSED
  expect_eq "status of MINIMIZE with no window manager" "$(status_of REFUSED)" 3
  grep -q 'REFUSED.QVR:1: Command failed$' REFUSED.err || fail "$wm: MINIMIZE did not fail with Command failed"
  grep -q 'no EWMH window manager' PLACE.err || fail "$wm: no line says that no window manager runs"
  # With no window manager the focus starts nowhere: keys would be lost, and SENDKEYS says so.
  xdotool windowfocus --sync "$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
  printf '%s\r\n' 'SENDKEYS "lost"' >NOKEYS.QVR
  run NOKEYS
  grep -q 'NOKEYS.QVR:1: Command failed$' NOKEYS.err || fail "$wm: SENDKEYS with no window to take it did not fail"
fi
if [ "$wm" = i3 ]; then
  "$tw" "QV Tiled" >/dev/null &
  stop_at_exit="$stop_at_exit $!"
  # A refusal answers the change it was asked for only: the script's own window moves after it
  # (made first, and i3 given a moment to tile it, so its tiling answers no MOVE of the tiled one).
  printf '%s\r\n' 'WAIT UNTIL "QV Tiled" OPENS' 'CREATEWINDOW @W 10 10 200 100' 'WAIT 1' \
    'MOVE "QV Tiled" 10 10' 'MAXIMIZE "QV Tiled"' 'MOVE @W 20 20' >TILED.QVR
  run TILED
  expect_eq "status of MOVE and MAXIMIZE of a tiled window" "$(status_of TILED)" 3
  expect_eq "failures of a tiled window" "$(grep -c 'Command failed$' TILED.err)" 2
  ! grep -q 'TILED.QVR:6:' TILED.err || fail "$wm: MOVE of the script's own window failed after a refusal"
fi

[ "$failures" -eq 0 ] && echo "x11 under $wm: all passed"
exit $((failures > 0))
