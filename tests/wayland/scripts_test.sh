#!/usr/bin/env bash
# Scripts run by the real program on the Wayland desktop (under sway_session.sh), against foot, a
# GTK 3 program (gtk_probe.py) and a Qt 6 program (qv_test_edit) on Wayland. What a script reads
# goes to a file; the test compares it with what sway itself says (get_tree) and with what the
# programs report they received. Usage: scripts_test.sh QUORVALE TEST_EDIT TEST_WINDOWS
set -euo pipefail
qv="$1" te="$2" tw="$3"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in foot python3 wl-copy wl-paste grim convert; do
  command -v "$tool" >/dev/null || { echo "wayland scripts: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
. "$here/checks.sh"

# The outer rectangle (title bar included) of the window titled $1, as sway's tree holds it.
sway_rect() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("name") == sys.argv[1] and n.get("pid"):
        r, d = n["rect"], n["deco_rect"]["height"]
        print(r["x"], r["y"] - d, r["width"], r["height"] + d)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1"
}

# --- foot: found by title, activated, placed (read back from sway), put away and back, closed. Its
# program is cat, not a shell, whose prompt could set another title meanwhile ---
printf '%s\r\n' \
  'RUN "foot -T QV-Foot -o font=monospace:size=8 cat"' \
  'WAIT UNTIL "qv-foot" OPENS' \
  'ACTIVATE "QV-Foot"' \
  'SIZE "QV-Foot" 400 300' \
  'MOVE "QV-Foot" 50 60' \
  '$[0] = ACTIVEWINDOW' \
  '#X = XPOS' '#Y = YPOS' '#W = WIDTH' '#H = HEIGHT' \
  '$[1] = $#X & " " & $#Y & " " & $#W & " " & $#H' \
  '#N = NUMAPPS' '$[2] = $#N' \
  'MAXIMIZE' '#M = ISMAX' '$[3] = $#M' 'RESTORE' '#M = ISMAX' '$[4] = $#M' \
  'MINIMIZE "QV-Foot"' 'WAIT UNTIL "QV-Foot" MINIMIZES' 'RESTORE "QV-Foot"' \
  'HIDE "QV-Foot"' '#O = ISOPEN "QV-Foot"' '$[5] = $#O' 'UNHIDE "QV-Foot"' \
  'ACTIVATE "QV-Foot"' '#X = XPOS' '#Y = YPOS' '$[6] = $#X & " " & $#Y' \
  'MOVE 70 80' 'TITLEFILL 10 19' 'WRITETO "TITLES.DAT" 10 19' \
  'WRITETO "OUT.DAT" 0 6' >WINDOWS.QVR
run_script WINDOWS
mapfile -t out < <(tr -d '\r' <OUT.DAT)
expect_eq "ACTIVEWINDOW" "${out[0]-}" "QV-Foot"
# WIDTH and HEIGHT count both edges' pixels: one more than SIZE gave.
expect_eq "XPOS YPOS WIDTH HEIGHT" "${out[1]-}" "50 60 401 301"
expect_eq "NUMAPPS" "${out[2]-}" "1"
expect_eq "ISMAX after MAXIMIZE" "${out[3]-}" "1"
expect_eq "ISMAX after RESTORE" "${out[4]-}" "0"
expect_eq "ISOPEN of a hidden window" "${out[5]-}" "1"
expect_eq "place after HIDE and UNHIDE" "${out[6]-}" "50 60"
expect_eq "the place sway gives after HIDE, UNHIDE and MOVE" "$(sway_rect QV-Foot)" "70 80 400 300"
grep -q $'^QV-Foot\r$' TITLES.DAT || fail "TITLEFILL does not list QV-Foot"
printf '%s\r\n' 'CLOSE "QV-Foot"' 'WAIT UNTIL "QV-Foot" CLOSES' '#O = ISOPEN "QV-Foot"' '$[0] = $#O' \
  'WRITETO "CLOSED.DAT" 0 0' >CLOSE.QVR
run_script CLOSE
expect_eq "ISOPEN after CLOSES" "$(tr -d '\r' <CLOSED.DAT)" "0"
[ -z "$(sway_rect QV-Foot)" ] || fail "sway still has the closed window"

# --- an X program through XWayland: listed by sway under its class, placed and read back the same
# way. sway starts it, so it gets XWayland's display; sway's user may not reach the build folder,
# so the program goes to a folder of its own first ---
xdir="$(mktemp -d)"
chmod 755 "$xdir"
cp "$tw" "$xdir/"
swaymsg -q exec "$xdir/$(basename "$tw") 'QV X Window'"
printf '%s\r\n' 'WAIT UNTIL "QV X Window" OPENS' 'MOVE "QV X Window" 120 90' 'SIZE "QV X Window" 320 240' \
  'ACTIVATE "QV X Window"' '#X = XPOS' '#W = WIDTH' '$[0] = $#X & " " & $#W' 'WRITETO "XWIN.DAT" 0 0' >XWIN.QVR
run_script XWIN
expect_eq "XPOS and WIDTH of the X window" "$(tr -d '\r' <XWIN.DAT)" "120 321"
expect_eq "the X window's place in sway" "$(sway_rect 'QV X Window')" "120 90 320 240"
printf '%s\r\n' 'CLOSE "QV X Window"' 'WAIT UNTIL "QV X Window" CLOSES' >XCLOSE.QVR
run_script XCLOSE
rm -rf "$xdir"

# --- RUN's show word reaches the program's first window (sway's fullscreen for MAX) ---
# (WAIT UNTIL … MAXIMIZES holds while no window has the title: the window must be there first.)
printf '%s\r\n' 'RUN "foot -T QV-Foot-Max -o font=monospace:size=8 cat" MAXIMIZED' 'WAIT UNTIL "QV-Foot-Max" OPENS' \
  'WAIT UNTIL "QV-Foot-Max" MAXIMIZES' '#M = ISMAX' '$[0] = $#M' 'WRITETO "RUNMAX.DAT" 0 0' 'CLOSE "QV-Foot-Max"' 'WAIT UNTIL "QV-Foot-Max" CLOSES' >RUNMAX.QVR
run_script RUNMAX
expect_eq "ISMAX of the window RUN started maximized" "$(tr -d '\r' <RUNMAX.DAT)" "1"

# --- FLASH marks a window that is not active as asking for attention (sway's urgent), and no
# longer once it is over ---
sway_urgent() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("name") == sys.argv[1] and n.get("pid"):
        print(n.get("urgent"))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1"
}
printf '%s\r\n' 'RUN "foot -T QV-Flash -o font=monospace:size=8 cat"' 'WAIT UNTIL "QV-Flash" OPENS' \
  'RUN "foot -T QV-Other -o font=monospace:size=8 cat"' 'WAIT UNTIL "QV-Other" OPENS' 'ACTIVATE "QV-Other"' \
  'WRITETO "FLASHING" 0 0' 'FLASH 4 "QV-Flash"' >FLASH.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 FLASH.QVR </dev/null 2>FLASH.err &
flash_pid=$!
urgent=""
for _ in $(seq 1 200); do
  [ -e FLASHING ] && [ "$(sway_urgent QV-Flash)" = True ] && { urgent=yes; break; }
  sleep 0.02
done
status=0
wait "$flash_pid" || status=$?
expect_eq "FLASH ended with" "$status" "0"
expect_eq "FLASH marked the window urgent" "$urgent" "yes"
expect_eq "the window's urgency after FLASH" "$(sway_urgent QV-Flash)" "False"
printf '%s\r\n' 'CLOSE "QV-Flash"' 'CLOSE "QV-Other"' 'WAIT UNTIL "QV-Flash" CLOSES' 'WAIT UNTIL "QV-Other" CLOSES' >UNFLASH.QVR
run_script UNFLASH

# --- foot: characters the keymap lacks reach a terminal program as UTF-8, Enter ends the line ---
printf '%s\r\n' \
  "RUN \"foot -T QV-Foot-Keys -o font=monospace:size=8 sh -c 'cat >$work/typed.txt'\"" \
  'WAIT UNTIL "QV-Foot-Keys" OPENS' 'ACTIVATE "QV-Foot-Keys"' \
  'SENDKEYS "Gr'$'\xFC\xDF''e '$'\xE9\x80 \x93''q'$'\x94''{ENTER}"' 'SENDKEYS "/cd"' 'WAIT UNTIL "QV-Foot-Keys" CLOSES' >FOOTKEYS.QVR
run_script FOOTKEYS
expect_eq "what foot's program read" "$(cat typed.txt 2>/dev/null)" "Grüße é€ “q”"

# --- GTK (Debian's python3-gi, hence /usr/bin/python3): keys with characters the keymap lacks, a shortcut, and a click where MOUSE put it ---
/usr/bin/python3 "$here/gtk_probe.py" 'QV GTK Probe' >GTK.rec 2>GTK.err &
gtk_pid=$!
stop_at_exit=$gtk_pid
printf '%s\r\n' 'WAIT UNTIL "QV GTK Probe" OPENS' 'ACTIVATE "QV GTK Probe"' 'SIZE 300 250' 'MOVE 100 100' \
  'SENDKEYS "Caf'$'\xE9'' '$'\x80\xDF''x{BACKSPACE}"' 'SENDKEYS "/ca"' 'SENDKEYS "Zed"' \
  'MOUSE MOVE 200 300' 'MOUSE LEFT CLICK' 'MOUSE RIGHT CLICK' >GTK.QVR
run_script GTK
sleep 0.3
grep -q '^focus' GTK.rec || fail "the GTK window never had the focus"
# The keys in their order, then Ctrl+A selected all so that Zed replaced it.
expect_eq "text GTK received" "$(grep '^text ' GTK.rec | sed -n 's/^text //p' | sed -n '7p;8p' | tr '\n' '|')" "Café €ß|Café €ßx|"
expect_eq "text after BACKSPACE and Ctrl+A" "$(grep '^text ' GTK.rec | tail -n 1)" "text Zed"
read -r gx gy _ < <(sway_rect 'QV GTK Probe')
clicks="$(grep '^click' GTK.rec | awk '{printf "%s ", $2}')"
expect_eq "buttons GTK received" "$clicks" "1 3 "
kill "$gtk_pid"; wait "$gtk_pid" 2>/dev/null || true
stop_at_exit=""

# --- Qt: typed text reaches a Qt Widgets program on Wayland ---
"$te" 'QV Qt Probe' '' >QT.rec 2>QTPROBE.err &
qt_pid=$!
stop_at_exit=$qt_pid
# With Caps Lock on (the keyboard's locked modifier), letters still arrive as they were given.
printf '%s\r\n' 'WAIT UNTIL "QV Qt Probe" OPENS' 'ACTIVATE "QV Qt Probe"' 'SENDKEYS "na'$'\xEF''ve '$'\x80''1"' \
  'KEYON CAPS' '$[0] = LEDS' 'SENDKEYS "aB"' 'KEYOFF CAPS' '$[1] = LEDS' 'TOGGLE SCROLL' 'WRITETO "QTLEDS.DAT" 0 1' >QT.QVR
status=0
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 QT.QVR </dev/null 2>QT.err || status=$?
sleep 0.3
expect_eq "text Qt received" "$(grep '^text ' QT.rec | tail -n 1)" "text naïve €1aB"
expect_eq "LEDS with Caps Lock on and off" "$(tr -d '\r' <QTLEDS.DAT | tr '\n' '|')" "C  |   |"
# Scroll Lock locks no modifier of the keymap: that switch fails, and the run says so.
expect_eq "status after a light that cannot be switched" "$status" "3"
grep -q 'QT.QVR:9: Command failed' QT.err || { fail "no report line for TOGGLE SCROLL"; cat QT.err >&2; }
kill "$qt_pid"; wait "$qt_pid" 2>/dev/null || true
stop_at_exit=""

# --- key capture needs a grab of the whole keyboard, which Wayland does not give: a clear failure ---
printf '%s\r\n' 'GETKEY $A' >GETKEY.QVR
status=0
"$qv" --desktop=wayland --dialogs=console --tick=0 GETKEY.QVR </dev/null 2>GETKEY.err || status=$?
expect_eq "status of a run whose GETKEY failed" "$status" "3"
grep -q 'GETKEY.QVR:1: You cannot use the command specified' GETKEY.err || fail "no report line for GETKEY"

# --- a script's window stands where CREATEWINDOW put it, without sway's title bar, and shows
# what was painted into it (read from the screen with grim) ---
printf '%s\r\n' 'CREATEWINDOW @W 300 200 200 100' 'PAINTWINDOW @W RED' 'WAIT 5' >OWN.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 OWN.QVR </dev/null 2>OWN.err &
own_pid=$!
stop_at_exit=$own_pid
placed() { [ "$(sway_rect UserWindow)" = "300 200 200 100" ]; }
wait_for placed || fail "the script's window is at [$(sway_rect UserWindow)]"
pixel() { grim -g "$1,$2 1x1" - | convert png:- -format '%[pixel:p{0,0}]' info:; }
red_at() { [ "$(pixel "$1" "$2")" = "srgb(255,0,0)" ]; }
wait_for red_at 400 250 || fail "the script's window shows $(pixel 400 250), not red"
# Its own one-pixel border, not sway's, is at its outer edge.
expect_eq "the script's window's corner" "$(pixel 300 200)" "srgb(0,0,0)"
expect_eq "inside its border" "$(pixel 301 201)" "srgb(255,0,0)"
kill -INT "$own_pid"; wait "$own_pid" 2>/dev/null || true
stop_at_exit=""

# --- a message box is a Qt window on Wayland: another run finds it, and Enter takes its default ---
printf '%s\r\n' 'MESSAGE "Hello from the box"' >BOX.QVR
"$qv" --desktop=wayland --tick=10 --time-limit=20 BOX.QVR </dev/null 2>BOX.err &
box_pid=$!
stop_at_exit=$box_pid
# The box's window is listed as soon as it has a title, before Qt has drawn it and can take keys.
printf '%s\r\n' 'WAIT UNTIL "Quorvale" OPENS' 'ACTIVATE "Quorvale"' 'WAIT 1' 'SENDKEYS "{ENTER}"' >ANSWER.QVR
run_script ANSWER
status=0
wait "$box_pid" || status=$?
stop_at_exit=""
expect_eq "status of the run whose box was answered" "$status" "0"

# --- the clipboard both ways, through data control ---
check_clipboard_both_ways

# On a failure, every run's report lines, for the reader of the log.
[ "$failures" -eq 0 ] || for f in *.err; do echo "== $f"; grep -a "quorvale:" "$f" | head -3; done >&2
[ "$failures" -eq 0 ] || { echo "wayland scripts: $failures failed" >&2; exit 1; }
echo "wayland scripts: all passed"
