#!/usr/bin/env bash
# Scripts run by the real program on GNOME (under gnome_session.sh, one shell start for all of
# them), against a GTK 3 program (gtk_probe.py), a Qt 6 program (qv_test_edit) on Wayland, the
# program's own windows and an X program (qv_test_windows) through XWayland.
# What a script reads goes to a file; the test compares it with what the shell itself says through
# the extension's list (read with gdbus) and with what the programs report they received. Last,
# the extension is turned off and the program refuses the desktop, saying what to install.
# Usage: gnome_scripts_test.sh QUORVALE TEST_EDIT TEST_WINDOWS
set -euo pipefail
qv="$1" te="$2" tw="$3"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in python3 gdbus gsettings; do
  command -v "$tool" >/dev/null || { echo "gnome scripts: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
. "$here/checks.sh"

shell_call() {  # METHOD [ARGS...]: the extension's answer, unwrapped from gdbus's tuple
  gdbus call --session -d org.quorvale.Shell -o /org/quorvale/Shell -m "org.quorvale.Shell.$1" "${@:2}" |
    python3 -c 'import ast, sys; v = ast.literal_eval(sys.stdin.read()); print(v[0] if v else "")'
}
# The frame rectangle and states (1 focused, 2 maximized, 4 minimized) of the window titled $1, as
# the shell has them; nothing when it has no such window.
shell_window() {
  shell_call Windows | python3 -c '
import json, sys
for w in json.load(sys.stdin):
    if w["title"] == sys.argv[1]:
        print(w["x"], w["y"], w["width"], w["height"], w["states"])' "$1"
}
states_of() { shell_window "$1" | awk '{print $5}'; }

# --- the desktop is found as GNOME's ---
printf 'END\r\n' >END.QVR
"$qv" --trace --tick=0 END.QVR </dev/null 2>END.err || fail "a run on GNOME ended with status $?"
grep -q '^quorvale: desktop wayland (gnome)$' END.err || { fail "GNOME was not found"; cat END.err >&2; }

# --- GTK: found by title, activated, placed (read back from the shell), maximized, minimized and
# restored; keys with characters the keymap lacks (given to its input method), a shortcut, and a
# click where MOUSE put it ---
/usr/bin/python3 "$here/gtk_probe.py" 'QV GTK Probe' >GTK.rec 2>GTK.err &
gtk_pid=$!
stop_at_exit=$gtk_pid
printf '%s\r\n' 'WAIT UNTIL "QV GTK Probe" OPENS' 'ACTIVATE "QV GTK Probe"' '$[0] = ACTIVEWINDOW' \
  'SIZE "QV GTK Probe" 320 260' 'MOVE "QV GTK Probe" 100 90' \
  '#X = XPOS' '#Y = YPOS' '#W = WIDTH' '#H = HEIGHT' '$[1] = $#X & " " & $#Y & " " & $#W & " " & $#H' \
  '#N = NUMAPPS' '$[2] = $#N' \
  'MAXIMIZE' '#M = ISMAX' '$[3] = $#M' 'WRITETO "MAXED" 0 0' 'WAIT 1' 'RESTORE' '#M = ISMAX' '$[4] = $#M' \
  'MINIMIZE "QV GTK Probe"' 'WAIT UNTIL "QV GTK Probe" MINIMIZES' '#O = ISOPEN "QV GTK Probe"' '$[5] = $#O' \
  'WRITETO "MINNED" 0 0' 'WAIT 1' 'RESTORE "QV GTK Probe"' 'ACTIVATE "QV GTK Probe"' '#I = ISMIN' '$[6] = $#I' \
  'SENDKEYS "Caf'$'\xE9'' '$'\x80\xDF''x{BACKSPACE}"' 'SENDKEYS "/ca"' 'SENDKEYS "Zed"' \
  'MOUSE MOVE 200 300' 'MOUSE LEFT CLICK' 'MOUSE RIGHT CLICK' 'WRITETO "OUT.DAT" 0 6' >GTK.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 GTK.QVR </dev/null 2>GTK.run.err &
run_pid=$!
# While the script waits, the shell itself says the window is maximized, then minimized.
wait_for test -e MAXED && maxed="$(states_of 'QV GTK Probe')"
wait_for test -e MINNED && minned="$(states_of 'QV GTK Probe')"
status=0
wait "$run_pid" || status=$?
expect_eq "GTK run's status" "$status" "0"
[ "$status" = 0 ] || cat GTK.run.err >&2
mapfile -t out < <(tr -d '\r' <OUT.DAT)
expect_eq "ACTIVEWINDOW" "${out[0]-}" "QV GTK Probe"
# WIDTH and HEIGHT count both edges' pixels: one more than SIZE gave.
expect_eq "XPOS YPOS WIDTH HEIGHT" "${out[1]-}" "100 90 321 261"
expect_eq "NUMAPPS" "${out[2]-}" "1"
expect_eq "ISMAX after MAXIMIZE" "${out[3]-}" "1"
expect_eq "ISMAX after RESTORE" "${out[4]-}" "0"
expect_eq "ISOPEN of a minimized window" "${out[5]-}" "1"
expect_eq "ISMIN after RESTORE" "${out[6]-}" "0"
expect_eq "the shell's states while maximized (focused, maximized)" "${maxed-}" "3"
expect_eq "the shell's states while minimized" "$(( ${minned:-0} & 4 ))" "4"
expect_eq "the place the shell gives after RESTORE" "$(shell_window 'QV GTK Probe')" "100 90 320 260 1"
sleep 0.3
grep -q '^focus' GTK.rec || fail "the GTK window never had the focus"
# The keys in their order (é, € and ß are on no key of the keymap), then Ctrl+A selected all so
# that Zed replaced it.
grep -qx 'text Café €ßx' GTK.rec || { fail "GTK never held [Café €ßx]"; cat GTK.rec >&2; }
expect_eq "text after BACKSPACE and Ctrl+A" "$(grep '^text ' GTK.rec | tail -n 1)" "text Zed"
# The click area's origin is under the entry, inside the window's frame: the click's place in it
# is the pointer's less the frame's corner and the entry's height, the same for both buttons.
clicks="$(grep '^click' GTK.rec | awk '{printf "%s:%s ", $2, $3}')"
expect_eq "buttons GTK received, with their x in the area" "$clicks" "1:100 3:100 "

printf '%s\r\n' 'CLOSE "QV GTK Probe"' 'WAIT UNTIL "QV GTK Probe" CLOSES' '#O = ISOPEN "QV GTK Probe"' '$[0] = $#O' \
  'WRITETO "CLOSED.DAT" 0 0' >CLOSE.QVR
run_script CLOSE
expect_eq "ISOPEN after CLOSES" "$(tr -d '\r' <CLOSED.DAT)" "0"
expect_eq "the shell's list after CLOSE" "$(shell_window 'QV GTK Probe')" ""
wait "$gtk_pid" 2>/dev/null || true
stop_at_exit=""

# --- RUN's show word reaches the program's first window (by its process); FLASH marks a window
# that is not active as asking for attention while it flashes, and no longer once it is over;
# HIDE and UNHIDE keep the window's handle ---
printf '%s\r\n' "RUN \"/usr/bin/python3 $here/gtk_probe.py QV-Max\" MAXIMIZED" 'WAIT UNTIL "QV-Max" OPENS' \
  'WAIT UNTIL "QV-Max" MAXIMIZES' '#M = ISMAX' '$[0] = $#M' "RUN \"/usr/bin/python3 $here/gtk_probe.py QV-Other\"" \
  'WAIT UNTIL "QV-Other" OPENS' 'ACTIVATE "QV-Other"' 'WRITETO "FLASHING" 0 0' 'FLASH 4 "QV-Max"' 'WRITETO "FLASHED" 0 0' \
  'HIDE "QV-Max"' '#O = ISOPEN "QV-Max"' '$[1] = $#O' 'UNHIDE "QV-Max"' 'WRITETO "RUNMAX.DAT" 0 1' 'WAIT 1' \
  'CLOSE "QV-Max"' 'CLOSE "QV-Other"' 'WAIT UNTIL "QV-Max" CLOSES' 'WAIT UNTIL "QV-Other" CLOSES' >RUNMAX.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 RUNMAX.QVR </dev/null 2>RUNMAX.err &
run_pid=$!
urgent() { [ -e FLASHING ] && [ $(( $(states_of QV-Max) & 16 )) = 16 ]; }
wait_for urgent && flashed=yes || flashed=no
wait_for test -e RUNMAX.DAT && after="$(states_of QV-Max)"
status=0
wait "$run_pid" || status=$?
expect_eq "RUN MAXIMIZED run's status" "$status" "0"
[ "$status" = 0 ] || cat RUNMAX.err >&2
expect_eq "ISMAX and ISOPEN (hidden) of the window RUN started maximized" "$(tr -d '\r' <RUNMAX.DAT | tr '\n' ' ')" "1 1 "
expect_eq "FLASH marked the window as asking for attention" "$flashed" "yes"
expect_eq "the window's states after FLASH, HIDE and UNHIDE (maximized)" "${after-}" "2"

# --- a script's window stands where CREATEWINDOW put it (the shell places it through the
# extension) ---
printf '%s\r\n' 'CREATEWINDOW @W 300 200 200 100' 'PAINTWINDOW @W RED' 'WAIT 5' >OWN.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 OWN.QVR </dev/null 2>OWN.err &
own_pid=$!
stop_at_exit=$own_pid
placed() { [ "$(shell_window UserWindow)" = "300 200 200 100 1" ]; }
wait_for placed || fail "the script's window is at [$(shell_window UserWindow)]"
kill -INT "$own_pid"; wait "$own_pid" 2>/dev/null || true
stop_at_exit=""

# --- an X program through XWayland: listed by the shell under its class, placed and read back
# the same way (its frame is the shell's, the title bar included) ---
xdisplay="$(grep -o 'Using public X11 display :[0-9]*' "$GNOME_SESSION_LOG" | grep -o ':[0-9]*$' || true)"
xauth="$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1 || true)"
[ -n "$xdisplay" ] && [ -n "$xauth" ] || fail "the shell names no X display for XWayland"
DISPLAY="$xdisplay" XAUTHORITY="$xauth" "$tw" 'QV X Window' >XWIN.rec 2>&1 &
x_pid=$!
stop_at_exit=$x_pid
printf '%s\r\n' 'WAIT UNTIL "QV X Window" OPENS' 'MOVE "QV X Window" 120 90' 'SIZE "QV X Window" 320 240' \
  'ACTIVATE "QV X Window"' '#X = XPOS' '#W = WIDTH' '$[0] = $#X & " " & $#W' 'WRITETO "XWIN.DAT" 0 0' >XWIN.QVR
run_script XWIN
expect_eq "XPOS and WIDTH of the X window" "$(tr -d '\r' <XWIN.DAT)" "120 321"
expect_eq "the X window's place and kind in the shell" \
  "$(shell_call Windows | python3 -c 'import json, sys; print(*[(w["x"], w["y"], w["width"], w["height"], w["kind"]) for w in json.load(sys.stdin) if w["title"] == "QV X Window"])')" \
  "(120, 90, 320, 240, 'x11')"
printf '%s\r\n' 'CLOSE "QV X Window"' 'WAIT UNTIL "QV X Window" CLOSES' >XCLOSE.QVR
run_script XCLOSE
wait "$x_pid" 2>/dev/null || true
stop_at_exit=""

# --- Qt: typed text reaches a Qt Widgets program on Wayland; the characters the keymap lacks come
# through the clipboard there ---
"$te" 'QV Qt Probe' '' >QT.rec 2>QTPROBE.err &
qt_pid=$!
stop_at_exit=$qt_pid
# With Caps Lock on, letters still arrive as they were given.
printf '%s\r\n' 'WAIT UNTIL "QV Qt Probe" OPENS' 'ACTIVATE "QV Qt Probe"' 'WAIT 1' 'SENDKEYS "na'$'\xEF''ve '$'\x80''1"' \
  'KEYON CAPS' '$[0] = LEDS' 'SENDKEYS "aB"' 'KEYOFF CAPS' '$[1] = LEDS' 'WRITETO "QTLEDS.DAT" 0 1' >QT.QVR
run_script QT
sleep 0.3
expect_eq "text Qt received" "$(grep '^text ' QT.rec | tail -n 1)" "text naïve €1aB"
expect_eq "LEDS with Caps Lock on and off" "$(tr -d '\r' <QTLEDS.DAT | tr '\n' '|')" "C  |   |"
kill "$qt_pid"; wait "$qt_pid" 2>/dev/null || true
stop_at_exit=""

# --- a message box is a Qt window on Wayland: another run finds it in the shell's list, and
# Enter takes its default ---
printf '%s\r\n' 'MESSAGE "Hello from the box"' >BOX.QVR
"$qv" --desktop=wayland --tick=10 --time-limit=20 BOX.QVR </dev/null 2>BOX.err &
box_pid=$!
stop_at_exit=$box_pid
printf '%s\r\n' 'WAIT UNTIL "Quorvale" OPENS' 'ACTIVATE "Quorvale"' 'WAIT 1' 'SENDKEYS "{ENTER}"' >ANSWER.QVR
run_script ANSWER
status=0
wait "$box_pid" || status=$?
stop_at_exit=""
expect_eq "status of the run whose box was answered" "$status" "0"

# --- the clipboard both ways, through the shell ---
shell_call SetClipboard "$(printf 'outside \xc3\xa9\nline two')" >/dev/null
printf '%s\r\n' 'GETCLIPBOARD 0' 'WRITETO "CLIP.DAT" 0 1' '$[5] = "set by qv " & ANSI 233' '$[6] = "end"' \
  'SETCLIPBOARD 5 6' >CLIP.QVR
run_script CLIP
expect_eq "the clipboard read from the shell" "$(cat CLIP.DAT)" "$(printf 'outside \xe9\r\nline two\r\n')"
expect_eq "the clipboard the shell holds" "$(shell_call GetClipboard)" "$(printf 'set by qv \xc3\xa9\nend')"

# --- without the extension, GNOME is found but refused, with what to do ---
gsettings set org.gnome.shell enabled-extensions "[]"
gone() { ! gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
  org.quorvale.Shell | grep -q true; }
wait_for gone || fail "the extension did not go when it was turned off"
status=0
"$qv" --desktop=wayland --tick=0 END.QVR </dev/null 2>NOEXT.err || status=$?
expect_eq "status without the extension" "$status" "64"
grep -q "gnome-extensions enable quorvale-shell@quorvale.org" NOEXT.err || { fail "no advice without the extension"; cat NOEXT.err >&2; }

# On a failure, every run's report lines, for the reader of the log.
[ "$failures" -eq 0 ] || for f in *.err; do echo "== $f"; grep -a "quorvale:" "$f" | head -3; done >&2
[ "$failures" -eq 0 ] || { echo "gnome scripts: $failures failed" >&2; exit 1; }
echo "gnome scripts: all passed"
