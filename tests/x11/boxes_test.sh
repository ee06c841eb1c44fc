#!/usr/bin/env bash
# The Qt boxes and dialogs as the X server and the window manager see them (under x11_session.sh):
# each is a dialog (its window type, transient for a window, no minimize or maximize asked for),
# a box is as wide as its long caption needs, it stands centred on the screen when its owner is
# hidden (a batch run's main window) and over its owner otherwise (a window of the script's or of
# another program), and a button's letter answers.
# Usage: boxes_test.sh QUORVALE TEST_WINDOWS
set -euo pipefail
qv="$1" tw="$2"
. "$(dirname "$0")/checks.sh"
cd "$work"

# The X window of the box titled $1, once it is mapped.
box_id() { xwininfo -root -tree | grep -F " \"$1\": (" | awk '{ print $1; exit }'; }
mapped() { local id; id="$(box_id "$1")"; [ -n "$id" ] && xwininfo -id "$id" | grep -q 'IsViewable'; }
geometry() { xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
  /Width/ {w=$2} /Height/ {h=$2} END {print x+0, y+0, w+0, h+0}'; }

# Starts SCRIPT (lines) in the background; the caller waits for its box.
start() {
  printf '%s\r\n' "$@" >BOX.QVR
  rm -f OUT.DAT
  "$qv" --desktop=x11 --dialogs=gui --tick=10 --time-limit=30 BOX.QVR </dev/null 2>box.err &
  run_pid=$!
  stop_at_exit=$run_pid
}
finish() {
  local status=0
  wait "$run_pid" || status=$?
  stop_at_exit=""
  [ "$status" = 0 ] || { fail "$1: the run ended with status $status"; cat box.err >&2; }
}

# What the window manager is told about the box: a dialog, transient for a window, and through the
# Motif hints neither minimize (8) nor maximize (16) among its functions; the window manager then
# offers no maximize for a box of fixed size (openbox keeps minimize on every dialog).
check_dialog() {
  local name="$1" id="$2" resizable="${3-}" props
  props="$(xprop -id "$id" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR _MOTIF_WM_HINTS _NET_WM_ALLOWED_ACTIONS)"
  grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" || fail "$name is no dialog: $props"
  grep -q 'WM_TRANSIENT_FOR(WINDOW): window id # 0x' <<<"$props" || fail "$name is transient for nothing: $props"
  local functions
  functions="$(sed -n 's/^_MOTIF_WM_HINTS.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\1 \2/p' <<<"$props")"
  set -- $functions
  [ -n "${2-}" ] && (( ($1 & 1) && !($2 & 0x18) )) || fail "$name asks for minimize or maximize: $props"
  [ -n "$resizable" ] || ! grep -q '_NET_WM_ACTION_MAXIMIZE' <<<"$props" || fail "$name can be maximized: $props"
}

# A box with a long caption over a short text, owned by the hidden main window: centred on the
# 1024x768 screen, wide enough for the caption (at least 7 pixels a character, and three squares of
# the title bar's height for the icon and the buttons), and n answers No.
caption="Greeting from the nightly report of the warehouse"
start "ASK \$[0] \"Done\" \"$caption\"" 'WRITETO "OUT.DAT" 0 0'
wait_for mapped "$caption" || fail "the ASK box never showed"
id="$(box_id "$caption")"
check_dialog "the ASK box" "$id"
read -r x y w h < <(geometry "$id")
title="$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, [0-9]*, \([0-9]*\),.*/\1/p')"
(( w >= ${#caption} * 7 + 3 * ${title:-20} )) || fail "the ASK box is $w pixels wide, too narrow for its caption"
(( ${x#-} + w / 2 > 512 - 40 && x + w / 2 < 512 + 40 )) || fail "the ASK box stands at x $x (width $w), not centred"
(( y + h / 2 > 384 - 60 && y + h / 2 < 384 + 40 )) || fail "the ASK box stands at y $y (height $h), not centred"
"$tw" --answer "$caption" n >/dev/null || fail "n did not close the ASK box"
finish "ASK"
[ "$(cat OUT.DAT 2>/dev/null)" = $'No\r' ] || fail "n answered [$(cat OUT.DAT 2>/dev/null)], not No"

# Alt with a button's letter answers too.
start 'QUERY $[0] "Disk not ready" "Copying" ABORTRETRYIGNORE' 'WRITETO "OUT.DAT" 0 0'
wait_for mapped "Copying" || fail "the QUERY box never showed"
"$tw" --answer "Copying" Alt_L+r >/dev/null || fail "Alt+r did not close the QUERY box"
finish "QUERY"
[ "$(cat OUT.DAT 2>/dev/null)" = $'Retry\r' ] || fail "Alt+r answered [$(cat OUT.DAT 2>/dev/null)], not Retry"

# A box owned by a shown window of the script's stands over it (within its rectangle).
start 'CREATEWINDOW @A 100 100 400 300' 'MESSAGE "Over the window" "Placed"'
wait_for mapped "Placed" || fail "the MESSAGE box never showed"
id="$(box_id "Placed")"
check_dialog "the MESSAGE box" "$id"
read -r x y w h < <(geometry "$id")
(( x > 100 && x + w < 500 && y > 100 && y + h < 400 )) ||
  fail "the MESSAGE box stands at $x,$y ($w x $h), not over its owner at 100,100 (400 x 300)"
"$tw" --answer "Placed" Return >/dev/null || fail "Return did not close the MESSAGE box"
finish "MESSAGE"

# A box owned by another program's window stands over it too.
"$tw" "Owner Window" >owner.out &
owner_pid=$!
wait_for grep -q "mapped Owner Window" owner.out || fail "the owner window never showed"
start 'ACTIVATE "Owner Window"' 'MOVE TO 600 400' 'MESSAGE "Over the other program" "Placed far"'
wait_for mapped "Placed far" || fail "the box over the other program never showed"
id="$(box_id "Placed far")"
read -r x y w h < <(geometry "$id")
read -r ox oy ow oh < <(geometry "$(box_id "Owner Window")")
(( ${x#-} + w / 2 - (ox + ow / 2) < 40 && ox + ow / 2 - (x + w / 2) < 40 &&
   y + h / 2 - (oy + oh / 2) < 50 && oy + oh / 2 - (y + h / 2) < 50 )) ||
  fail "the box stands at $x,$y ($w x $h), not over the other program's window at $ox,$oy ($ow x $oh)"
"$tw" --answer "Placed far" Return >/dev/null || fail "Return did not close the box over the other program"
finish "MESSAGE over another program"
kill "$owner_pid" 2>/dev/null; wait "$owner_pid" 2>/dev/null || true

# The input, array and file dialogs are dialogs too, and Escape cancels them: INPUT stores the
# empty text, ARRAYBOX leaves the array as it was, COMMFILEBOX empties its variable. The file dialog
# may be resized, so the window manager may offer to maximize it.
for row in 'INPUT $[0] "Name?" "Anne" "Asking"|' 'ARRAYBOX "Pick" "Asking" 0 0 1|kept' \
           'COMMFILEBOX FILENAME $[0] "Asking"|'; do
  line="${row%|*}" expected="${row##*|}"
  start '$[0] = "kept"' "$line" 'WRITETO "OUT.DAT" 0 0'
  wait_for mapped "Asking" || fail "$line: its dialog never showed"
  id="$(box_id "Asking")"
  if [ -n "$id" ]; then
    if [[ "$line" == COMMFILEBOX* ]]; then resizable=yes; else resizable=""; fi
    check_dialog "$line" "$id" "$resizable"
  fi
  "$tw" --answer "Asking" Escape >/dev/null || fail "$line: Escape did not close its dialog"
  finish "$line"
  [ "$(cat OUT.DAT 2>/dev/null)" = "$expected"$'\r' ] || fail "$line: Escape left [$(cat OUT.DAT 2>/dev/null)]"
done

[ "$failures" = 0 ] || exit 1
echo "boxes on x11: all passed"
