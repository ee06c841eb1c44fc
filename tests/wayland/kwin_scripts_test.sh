#!/usr/bin/env bash
# Scripts run by the real program on KDE Plasma's KWin (under kwin_session.sh), against a GTK 3
# program (gtk_probe.py) and a Qt 6 program (qv_test_edit) on Wayland. What a script reads goes to
# a file; the test compares it with what KWin itself says (a KWin script that prints every window
# to KWin's log) and with what the programs report they received.
# Usage: kwin_scripts_test.sh QUORVALE TEST_EDIT
set -euo pipefail
qv="$1" te="$2"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in python3 wl-copy wl-paste dbus-send; do
  command -v "$tool" >/dev/null || { echo "kwin scripts: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
. "$here/checks.sh"

# Runs the JavaScript $1 as a KWin script of the test's own, with tag() giving what it prints
# the tag of this run (its lines go to KWin's log), and writes what it printed. It runs in a
# subshell: each run's tag is the clock's nanoseconds.
kwin_js() {
  local tag="QVQ$(date +%s%N)" js="$work/query.js"
  printf 'function tag(s) { print("%s " + s); }\n%s\ntag("end");\n' "$tag" "$1" >"$js"
  local id
  id="$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.loadScript \
    string:"$js" string:"$tag" | awk '/int32/ {print $2}')"
  dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
  for _ in $(seq 1 100); do grep -q "$tag end" "$KWIN_LOG" && break; sleep 0.02; done
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.kde.kwin.Scripting.unloadScript \
    string:"$tag" >/dev/null
  sed -n "s/^js: $tag //p" "$KWIN_LOG" | grep -vx end || true
}

# What KWin holds of the window titled $1: "X Y WIDTH HEIGHT minimized noBorder active
# demandsAttention" (the frame).
kwin_window() {
  kwin_js 'workspace.clientList().forEach(function (c) {
    var g = c.frameGeometry;
    tag(c.caption + "|" + g.x + " " + g.y + " " + g.width + " " + g.height + " " + c.minimized + " " + c.noBorder +
        " " + (workspace.activeClient === c) + " " + c.demandsAttention);
});' | sed -n "s/^$1|//p" | head -n 1
}

/usr/bin/python3 "$here/gtk_probe.py" 'QV GTK Probe' >GTK.rec 2>GTK.err &
gtk_pid=$!
"$te" 'QV Qt Probe' '' >QT.rec 2>QTPROBE.err &
qt_pid=$!
stop_at_exit="$gtk_pid $qt_pid"

# --- the window list, activation, placing (read back from KWin), maximizing and minimizing ---
printf '%s\r\n' \
  'WAIT UNTIL "QV GTK Probe" OPENS' 'WAIT UNTIL "QV Qt Probe" OPENS' 'ACTIVATE "QV GTK Probe"' '$[0] = ACTIVEWINDOW' \
  'SIZE 400 300' 'MOVE 100 120' \
  '#X = XPOS' '#Y = YPOS' '#W = WIDTH' '#H = HEIGHT' '$[1] = $#X & " " & $#Y & " " & $#W & " " & $#H' \
  '#N = NUMAPPS' '$[2] = $#N' \
  'MAXIMIZE' '#M = ISMAX' '$[3] = $#M' 'WRITETO "MAXED" 0 0' 'WAIT 1' 'RESTORE' '#M = ISMAX' '$[4] = $#M' \
  'MINIMIZE "QV Qt Probe"' 'WAIT UNTIL "QV Qt Probe" MINIMIZES' 'WRITETO "MINNED" 0 0' 'WAIT 1' \
  'RESTORE "QV Qt Probe"' 'WAIT UNTIL "QV Qt Probe" WINDOWS' 'ACTIVATE "QV GTK Probe"' \
  'TITLEFILL 10 19' 'WRITETO "TITLES.DAT" 10 19' 'WRITETO "OUT.DAT" 0 4' >WINDOWS.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 WINDOWS.QVR </dev/null 2>WINDOWS.err &
run_pid=$!
wait_for test -e MAXED || fail "the run did not maximize"
expect_eq "KWin's maximized window" "$(kwin_window 'QV GTK Probe')" "0 0 1280 800 false false true false"
wait_for test -e MINNED || fail "the run did not minimize"
expect_eq "KWin's minimized window" "$(kwin_window 'QV Qt Probe' | cut -d' ' -f5)" "true"
status=0
wait "$run_pid" || status=$?
[ "$status" = 0 ] || { fail "WINDOWS ended with status $status"; cat WINDOWS.err >&2; }
mapfile -t out < <(tr -d '\r' <OUT.DAT)
expect_eq "ACTIVEWINDOW" "${out[0]-}" "QV GTK Probe"
# WIDTH and HEIGHT count both edges' pixels: one more than SIZE gave.
expect_eq "XPOS YPOS WIDTH HEIGHT" "${out[1]-}" "100 120 401 301"
expect_eq "NUMAPPS" "${out[2]-}" "2"
expect_eq "ISMAX after MAXIMIZE" "${out[3]-}" "1"
expect_eq "ISMAX after RESTORE" "${out[4]-}" "0"
expect_eq "KWin's placed, restored window" "$(kwin_window 'QV GTK Probe')" "100 120 400 300 false false true false"
expect_eq "KWin's restored Qt window" "$(kwin_window 'QV Qt Probe' | cut -d' ' -f5)" "false"
grep -q $'^QV GTK Probe\r$' TITLES.DAT && grep -q $'^QV Qt Probe\r$' TITLES.DAT || fail "TITLEFILL lists [$(tr '\r\n' '  ' <TITLES.DAT)]"

# --- HIDE puts a window away (minimized) and keeps it found; UNHIDE brings it back. FLASH marks a
# window that is not active as demanding attention, and no longer once it is over ---
printf '%s\r\n' 'HIDE "QV Qt Probe"' '#O = ISOPEN "QV Qt Probe"' '$[0] = $#O' 'WRITETO "HIDDEN" 0 0' 'WAIT 1' \
  'UNHIDE "QV Qt Probe"' 'ACTIVATE "QV GTK Probe"' 'WRITETO "FLASHING" 0 0' 'FLASH 4 "QV Qt Probe"' >FLASH.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 FLASH.QVR </dev/null 2>FLASH.err &
run_pid=$!
wait_for test -e HIDDEN || fail "the run did not hide"
expect_eq "KWin's hidden window minimized" "$(kwin_window 'QV Qt Probe' | cut -d' ' -f5)" "true"
expect_eq "ISOPEN of a hidden window" "$(tr -d '\r\n' <HIDDEN)" "1"
flashed() { [ -e FLASHING ] && [ "$(kwin_window 'QV Qt Probe' | cut -d' ' -f5,8)" = "false true" ]; }
wait_for flashed || fail "KWin's flashed window is [$(kwin_window 'QV Qt Probe')]"
status=0
wait "$run_pid" || status=$?
expect_eq "FLASH ended with" "$status" "0"
expect_eq "the window's attention after FLASH" "$(kwin_window 'QV Qt Probe' | cut -d' ' -f8)" "false"

# --- what KWin keeps out of the task bar and the window switcher (the desktop, panels) is not
# listed; once it is kept out no more, it is listed anew ---
keep_out() {
  kwin_js "workspace.clientList().forEach(function (c) {
    if (c.caption === 'QV Qt Probe') { c.skipTaskbar = $1; c.skipSwitcher = $1; }
});" >/dev/null
}
printf '%s\r\n' '#O = ISOPEN "QV Qt Probe"' '$[0] = $#O' '#N = NUMAPPS' '$[1] = $#N' 'WRITETO "KEPTOUT.DAT" 0 1' \
  'WRITETO "KEPT" 0 0' 'WAIT UNTIL "QV Qt Probe" OPENS' '#N = NUMAPPS' '$[0] = $#N' 'WRITETO "BACK.DAT" 0 0' >KEPTOUT.QVR
keep_out true
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 KEPTOUT.QVR </dev/null 2>KEPTOUT.err &
run_pid=$!
wait_for test -e KEPT || fail "the run with a window kept out did not go on"
keep_out false
status=0
wait "$run_pid" || status=$?
expect_eq "KEPTOUT ended with" "$status" "0"
expect_eq "ISOPEN and NUMAPPS of a window kept out" "$(tr -d '\r' <KEPTOUT.DAT | tr '\n' '|')" "0|1|"
expect_eq "NUMAPPS once it is listed again" "$(tr -d '\r\n' <BACK.DAT)" "2"

# --- GTK: keys on KWin's keymap, characters it lacks pasted, a shortcut, and clicks where MOUSE
# put them (the window has no frame here: a click's place in it is the pointer's less its corner).
# The clipboard the pastes took holds its text of before again once the keys are over ---
printf 'before the keys' | wl-copy
printf '%s\r\n' 'ACTIVATE "QV GTK Probe"' 'SENDKEYS "Caf'$'\xE9'' '$'\x80\xDF''x{BACKSPACE}"' 'SENDKEYS "/ca"' 'SENDKEYS "Zed"' \
  'MOUSE MOVE 200 300' 'MOUSE LEFT CLICK' 'MOUSE MOVE 250 320' 'MOUSE RIGHT CLICK' 'GETCLIPBOARD 0' 'WRITETO "AFTER.DAT" 0 0' >GTK.QVR
run_script GTK
sleep 0.3
grep -q '^focus' GTK.rec || fail "the GTK window never had the focus"
expect_eq "text GTK received" "$(grep '^text ' GTK.rec | sed -n 's/^text //p' | sed -n '7p;8p' | tr '\n' '|')" "Café €ß|Café €ßx|"
expect_eq "text after BACKSPACE and Ctrl+A" "$(grep '^text ' GTK.rec | tail -n 1)" "text Zed"
mapfile -t clicks < <(grep '^click' GTK.rec)
expect_eq "the left click's button and x" "$(echo "${clicks[0]-}" | cut -d' ' -f2,3)" "1 100"
expect_eq "the right click's button and x" "$(echo "${clicks[1]-}" | cut -d' ' -f2,3)" "3 150"
y1="$(echo "${clicks[0]-} 0 0 0" | cut -d' ' -f4)" y2="$(echo "${clicks[1]-} 0 0 0" | cut -d' ' -f4)"
expect_eq "how far apart the clicks are in y" "$((y2 - y1))" "20"
expect_eq "the clipboard after the pasted characters" "$(tr -d '\r\n' <AFTER.DAT)" "before the keys"

# --- Qt: typed text, with Caps Lock on and off; Scroll Lock cannot be switched; clicks where
# MOUSE put them (the window has no frame: a click's place in it is the pointer's less its corner) ---
printf '%s\r\n' 'ACTIVATE "QV Qt Probe"' 'MOVE 600 400' 'MOUSE MOVE 750 460' 'MOUSE LEFT CLICK' 'MOUSE MOVE 700 470' \
  'MOUSE RIGHT CLICK' 'WAIT 1' 'SENDKEYS "{ESCAPE}"' >QTCLICK.QVR
run_script QTCLICK
expect_eq "clicks Qt received" "$(grep '^click ' QT.rec | tr '\n' '|')" "click 1 150 60|click 3 100 70|"
printf '%s\r\n' 'ACTIVATE "QV Qt Probe"' 'SENDKEYS "na'$'\xEF''ve '$'\x80''1"' \
  'KEYON CAPS' '$[0] = LEDS' 'SENDKEYS "aB"' 'KEYOFF CAPS' '$[1] = LEDS' 'TOGGLE SCROLL' 'WRITETO "QTLEDS.DAT" 0 1' >QT.QVR
status=0
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 QT.QVR </dev/null 2>QT.err || status=$?
sleep 0.3
expect_eq "text Qt received" "$(grep '^text ' QT.rec | tail -n 1)" "text naïve €1aB"
expect_eq "LEDS with Caps Lock on and off" "$(tr -d '\r' <QTLEDS.DAT | tr '\n' '|')" "C  |   |"
expect_eq "status after a light that cannot be switched" "$status" "3"
grep -q 'QT.QVR:8: Command failed' QT.err || { fail "no report line for TOGGLE SCROLL"; cat QT.err >&2; }
# The lock state is KWin's (its key states): one run leaves Num Lock on, the next reads it so.
printf '%s\r\n' 'KEYON NUM' >NUMON.QVR
run_script NUMON
printf '%s\r\n' '$[0] = LEDS' 'KEYOFF NUM' '$[1] = LEDS' 'WRITETO "NUMLEDS.DAT" 0 1' >NUMREAD.QVR
run_script NUMREAD
expect_eq "LEDS of a run after one that left Num Lock on, then off" "$(tr -d '\r' <NUMLEDS.DAT | tr '\n' '|')" " N |   |"

# --- the clipboard both ways, through data control (a window of another program has the focus) ---
check_clipboard_both_ways

# --- a script's window stands where CREATEWINDOW put it, without KWin's frame ---
printf '%s\r\n' 'CREATEWINDOW @W 300 200 200 100' 'PAINTWINDOW @W RED' 'WAIT 5' >OWN.QVR
"$qv" --desktop=wayland --dialogs=console --tick=10 OWN.QVR </dev/null 2>OWN.err &
own_pid=$!
placed() { [ "$(kwin_window UserWindow | cut -d" " -f1-4,6)" = "300 200 200 100 true" ]; }
wait_for placed || { fail "KWin has the script's window at [$(kwin_window UserWindow)]"; cat OWN.err >&2; }
kill -INT "$own_pid" 2>/dev/null || true; wait "$own_pid" 2>/dev/null || true

# --- closing: each program is asked, and ends ---
printf '%s\r\n' 'CLOSE "QV Qt Probe"' 'CLOSE "QV GTK Probe"' 'WAIT UNTIL "QV Qt Probe" CLOSES' \
  'WAIT UNTIL "QV GTK Probe" CLOSES' '#O = ISOPEN "QV Qt Probe"' '$[0] = $#O' 'WRITETO "CLOSED.DAT" 0 0' >CLOSE.QVR
run_script CLOSE
expect_eq "ISOPEN after CLOSES" "$(tr -d '\r' <CLOSED.DAT)" "0"
status=0
wait "$qt_pid" || status=$?
expect_eq "the Qt program's status once closed" "$status" "0"
wait "$gtk_pid" 2>/dev/null || true
stop_at_exit=""
gone() { [ -z "$(kwin_window 'QV GTK Probe')" ]; }
wait_for gone || fail "KWin still has the closed GTK window"

[ "$failures" -eq 0 ] || grep '^js: ' "$KWIN_LOG" | head -n 40 >&2
[ "$failures" -eq 0 ] || for f in *.err; do echo "== $f"; grep -a "quorvale:" "$f" | head -3; done >&2
[ "$failures" -eq 0 ] || { echo "kwin scripts: $failures failed" >&2; exit 1; }
echo "kwin scripts: all passed"
