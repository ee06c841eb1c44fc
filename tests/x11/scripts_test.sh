#!/usr/bin/env bash
# Scripts run by the real program on the X11 desktop (under x11_session.sh), against windows of
# qv_test_windows. What a script reads (keywords, TITLEFILL) goes to a file; the test compares it
# with what the X server itself says (xwininfo, xprop). Usage: scripts_test.sh QUORVALE TEST_WINDOWS
# TEST_EDIT
set -euo pipefail
qv="$1" tw="$2" te="$3"
examples="$(cd "$(dirname "$0")/../../examples" && pwd)"
. "$(dirname "$0")/checks.sh"
cd "$work"
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"; }
# Waits up to $2 seconds for the process $1 to end, with its status; one still running then is
# stopped by its id, and that is a failure.
wait_ended() {
  local _
  for _ in $(seq 1 $(($2 * 50))); do kill -0 "$1" 2>/dev/null || break; sleep 0.02; done
  if kill -0 "$1" 2>/dev/null; then kill "$1"; wait "$1" 2>/dev/null; return 1; fi
  wait "$1"
}

# The frame's outer left and top of the window titled $1, from the X server: the client's place
# less the frame extents.
frame_origin() {
  local info id x y left top
  info="$(xwininfo -name "$1")"
  id="$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")"
  x="$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")"
  y="$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
  read -r left _ top _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)) $((y - top))"
}

run_script() {  # name; the script is in $1.QVR; the status and standard error are kept
  local started=$SECONDS
  local status=0
  "$qv" --desktop=x11 --dialogs=console --tick=10 --time-limit=30 "$1.QVR" </dev/null 2>"$1.err" || status=$?
  echo "$status" >"$1.status"
  echo "$1: $((SECONDS - started)) s" >&2
  [ "$status" = 0 ] || { fail "$1 ended with status $status"; cat "$1.err" >&2; }
}

# --- window lookup, placement, state keywords, TITLEFILL, WAIT UNTIL ... OPENS / CLOSES ---
printf '%s\r\n' \
  "RUN \"$tw 'QV Script Lower' 'QV Script Caf"$'\xE9 \x93q\x94'"'\"" \
  'WAIT UNTIL "qv script caf" OPENS' \
  'WAIT UNTIL "QV Script Lower" OPENS' \
  'MOVE "QV Script Lower" 120 90' \
  'SIZE "QV Script Lower" 320 240' \
  'ACTIVATE "qv script low"' \
  '$[0] = ACTIVEWINDOW' \
  '#X = XPOS' '#Y = YPOS' '#W = WIDTH' '#H = HEIGHT' \
  '$[1] = $#X & " " & $#Y & " " & $#W & " " & $#H' \
  '#O = ISOPEN "QV Script Caf"' \
  '$[2] = $#O' \
  'MAXIMIZE' \
  '#M = ISMAX' '$[3] = $#M' \
  'RESTORE' \
  'MINIMIZE "QV Script Lower"' \
  'WAIT UNTIL "QV Script Lower" MINIMIZES' \
  '#M = ISMAX' '$[4] = $#M' \
  'RESTORE "QV Script Lower"' \
  'HIDE "QV Script Lower"' \
  'UNHIDE "QV Script Lower"' \
  'ACTIVATE "QV Script Lower"' \
  '#X = XPOS' '#Y = YPOS' '$[5] = $#X & " " & $#Y' \
  '#N = NUMAPPS' '$[6] = $#N' \
  'TITLEFILL 10 19' \
  'CLOSE "QV Script Caf"' \
  'WAIT UNTIL "QV Script Caf" CLOSES' \
  '#O = ISOPEN "QV Script Caf"' \
  '$[7] = $#O' \
  'WRITETO "OUT.DAT" 0 7' \
  'WRITETO "TITLES.DAT" 10 19' \
  'CLOSE "QV Script Lower"' \
  'WAIT UNTIL "QV Script Lower" CLOSES' >WINDOWS.QVR
run_script WINDOWS
mapfile -t out < <(tr -d '\r' <OUT.DAT)
expect_eq "ACTIVEWINDOW" "${out[0]-}" "QV Script Lower"
# WIDTH and HEIGHT count both edges' pixels: one more than SIZE gave.
expect_eq "XPOS YPOS WIDTH HEIGHT" "${out[1]-}" "120 90 321 241"
expect_eq "ISOPEN of an ANSI title" "${out[2]-}" "1"
expect_eq "ISMAX after MAXIMIZE" "${out[3]-}" "1"
# A minimized window is no longer the active one on X: another window (not maximized) is.
expect_eq "ISMAX of the window active after MINIMIZE" "${out[4]-}" "0"
expect_eq "place after HIDE and UNHIDE" "${out[5]-}" "120 90"
# Both windows belong to one other program.
expect_eq "NUMAPPS" "${out[6]-}" "1"
expect_eq "ISOPEN after CLOSES" "${out[7]-}" "0"
grep -q "^QV Script Caf$(printf '\xE9') $(printf '\x93')q$(printf '\x94')"$'\r'"\$" TITLES.DAT ||
  fail "TITLEFILL does not list the UTF-8 title in ANSI"
grep -q $'^QV Script Lower\r$' TITLES.DAT || fail "TITLEFILL does not list QV Script Lower"

# --- the X server agrees with MOVE, and a program that cannot be found fails as RUN does ---
printf '%s\r\n' \
  "RUN \"$tw 'QV Script Placed'\"" \
  'WAIT UNTIL "QV Script Placed" OPENS' \
  'MOVE "QV Script Placed" 200 150' >PLACE.QVR
run_script PLACE
expect_eq "frame origin by the X server" "$(frame_origin 'QV Script Placed')" "200 150"
xprop -name 'QV Script Placed' WM_STATE | grep -q 'Normal' || fail "the placed window is not shown"
# CENTER puts the active window's frame in the middle of the 1024x768 screen, as the X server sees it.
printf '%s\r\n' 'ACTIVATE "QV Script Placed"' 'CENTER' '#X = XPOS' '#Y = YPOS' '#W = WIDTH' '#H = HEIGHT' \
  '$[0] = $#X' '$[1] = $#Y' '$[2] = $#W' '$[3] = $#H' 'WRITETO "CENTER.DAT" 0 3' >CENTER.QVR
run_script CENTER
read -r cx cy cw ch < <(tr -d '\r' <CENTER.DAT | tr '\n' ' '; echo) || true
expect_eq "CENTER: frame origin by the X server" "$(frame_origin 'QV Script Placed')" "$cx $cy"
expect_eq "CENTER: left edge" "$cx" "$(( (1024 - (cw - 1)) / 2 ))"
expect_eq "CENTER: top edge" "$cy" "$(( (768 - (ch - 1)) / 2 ))"
printf '%s\r\n' 'CLOSE "QV Script Placed"' 'WAIT UNTIL "QV Script Placed" CLOSES' >UNPLACE.QVR
run_script UNPLACE

printf '%s\r\n' 'RUN "no-such-program-qv"' >MISSING.QVR
status=0
"$qv" --desktop=x11 --dialogs=console --tick=0 MISSING.QVR </dev/null 2>MISSING.err || status=$?
[ "$status" -ne 0 ] || fail "RUN of a missing program succeeded"
grep -q 'MISSING.QVR:1:' MISSING.err || { fail "no report line for the missing program"; cat MISSING.err >&2; }

# --- a program RUN started holds nothing of the run: its input is /dev/null, and output that is
# not a terminal is not handed on, so the run's own output ends with the run ---
printf '%s\r\n' "RUN \"$tw 'QV Script Detached'\"" 'WAIT UNTIL "QV Script Detached" OPENS' >DETACH.QVR
status=0
out="$(timeout 20 "$qv" --desktop=x11 --dialogs=console --tick=0 DETACH.QVR </dev/null 2>DETACH.err)" || status=$?
expect_eq "status of a run read through a pipe" "$status" "0"
detached="$(xprop -name 'QV Script Detached' _NET_WM_PID | sed -n 's/.* = //p')"
expect_eq "the started program's input" "$(readlink "/proc/$detached/fd/0" 2>/dev/null)" "/dev/null"
expect_eq "the started program's output" "$(readlink "/proc/$detached/fd/1" 2>/dev/null)" "/dev/null"
[ -n "$detached" ] && kill "$detached"

# --- message boxes on Qt, answered on the X keyboard: Return takes the default, Escape Cancel ---
# A window found right after a box closed is found even while the box's window is still leaving
# the window manager's list (the walk once ended at the box that had gone).
printf '%s\r\n' "RUN \"$tw 'QV Box Behind'\"" 'WAIT UNTIL "QV Box Behind" OPENS' \
  'QUERY $[0] "Go on?" "QV Box One" YESNOCANCEL DEF2 QUESTION' \
  'QUERY $[1] "Really?" "QV Box Two" YESNOCANCEL' 'CLOSE "QV Box Behind"' 'WAIT UNTIL "QV Box Behind" CLOSES' \
  'WRITETO "BOX.DAT" 0 1' >BOX.QVR
( "$tw" --answer "QV Box One" Return && "$tw" --answer "QV Box Two" Escape ) >/dev/null &
presses=$!
status=0
"$qv" --desktop=x11 --tick=10 --time-limit=30 BOX.QVR </dev/null 2>BOX.err || status=$?
wait "$presses" || fail "the boxes were not both shown"
expect_eq "status after the boxes" "$status" "0"
[ "$status" = 0 ] || cat BOX.err >&2
expect_eq "answers of the boxes" "$(tr -d '\r' <BOX.DAT | tr '\n' ' ')" "No Cancel "

# --- MOUSE: the pointer goes where asked and the buttons reach the window under it (X numbers
# the middle button 2); the lights switched by a script are the X keyboard's, and LEDS reads them ---
"$tw" 'QV Script Mouse' >MOUSE.rec &
mouse_windows=$!
printf '%s\r\n' 'WAIT UNTIL "QV Script Mouse" OPENS' 'MOVE "QV Script Mouse" 200 150' \
  'SIZE "QV Script Mouse" 300 200' 'MOUSE MOVE 321 245' 'MOUSE left click' 'MOUSE MIDDLE DCLICK' \
  'MOUSE RIGHT DOWN' 'MOUSE RIGHT UP' 'KEYOFF NUM' 'KEYON CAPS' 'TOGGLE S' 'TOGGLE Scroll' 'TOGGLE s' \
  '$[0] = LEDS' 'KEYOFF c' '$[1] = LEDS' 'WRITETO "LEDS.DAT" 0 1' 'CLOSE "QV Script Mouse"' \
  'WAIT UNTIL "QV Script Mouse" CLOSES' >MOUSE.QVR
run_script MOUSE
wait "$mouse_windows" || fail "the mouse's window did not end"
expect_eq "buttons in the window under the pointer" "$(grep '^button' MOUSE.rec | tr '\n' ' ')" \
  "button QV Script Mouse 1 321 245 button QV Script Mouse 2 321 245 button QV Script Mouse 2 321 245 button QV Script Mouse 3 321 245 "
expect_eq "LEDS after the switches" "$(tr -d '\r' <LEDS.DAT | tr '\n' '|')" "C S|  S|"
expect_eq "the X keyboard's lights" "$("$tw" --lights)" "Caps Lock 0 Num Lock 0 Scroll Lock 1"
printf '%s\r\n' 'KEYOFF SCROLL' 'KEYON Num' >LIGHTS.QVR
run_script LIGHTS
expect_eq "the X keyboard's lights again" "$("$tw" --lights)" "Caps Lock 0 Num Lock 1 Scroll Lock 0"

# --- SENDKEYS types on the X keyboard into the window with the input focus: 1000 keys (letters,
# digits, shifted symbols, accented letters and the euro sign, which a US keymap lacks, Enter)
# arrive complete and in order; the options' modifiers reach it; the keymap is given back after ---
chunk="Brown fox 0123456789 !@#\$%^&*()_+-=[];:'<>?|~"$'\xE9\xDF\xFC\x80'
# Each key's keysym is its Latin-1 code, but the euro sign's is EuroSign, as keymaps give it; Enter is
# Return.
expected=""
for byte in $(printf '%s' "$chunk" | od -An -tx1); do
  case "$byte" in 80) expected+="20ac " ;; *) expected+="$byte " ;; esac
done
expected+="ff0d "
line="$(printf 'SENDKEYS "%s{ENTER}%s{ENTER}%s{ENTER}%s{ENTER}"' "$chunk" "$chunk" "$chunk" "$chunk")"
all_expected=""
for _ in 1 2 3 4 5; do all_expected+="$expected$expected$expected$expected"; done
keymap_before="$("$tw" --keymap)"
"$tw" 'QV Script Keys' >KEYS.rec &
keys_windows=$!
for _ in $(seq 1 500); do grep -q '^focus QV Script Keys$' KEYS.rec 2>/dev/null && break; sleep 0.02; done
grep -q '^focus QV Script Keys$' KEYS.rec || fail "the keys' window never had the focus"
# With Caps Lock on, the letters still arrive as they were given.
printf '%s\r\n' 'KEYOFF NUM' 'KEYOFF CAPS' "$line" "$line" 'KEYON CAPS' "$line" 'KEYOFF CAPS' "$line" "$line" \
  'SENDKEYS "/ca/ax/sb"' 'SEND "/e/c{END}"' \
  'CLOSE "QV Script Keys"' 'WAIT UNTIL "QV Script Keys" CLOSES' >KEYS.QVR
run_script KEYS
wait "$keys_windows" || fail "the keys' window did not end"
got="$(awk '$1 == "key" {printf "%s ", $NF}' KEYS.rec)"
expect_eq "number of keys typed" "$(wc -w <<<"$got")" "$((1000 + 4))"
expect_eq "1000 keys typed in order" "$(awk '{for (i = 1; i <= 1000; ++i) printf "%s ", $i}' <<<"$got")" "$all_expected"
# The modifier mask (Shift 1, Control 4, Mod1 8) and keysym of the chords, then right Ctrl+End.
expect_eq "chords" "$(grep '^key' KEYS.rec | tail -n 4 | awk '{printf "%s %s|", $(NF-1), $NF}')" "4 61|8 78|1 42|4 ff57|"
expect_eq "the keymap after typing" "$("$tw" --keymap)" "$keymap_before"

# --- Ctrl+C while SENDKEYS types: the string stops between two keys, every key pressed is released,
# the keymap is given back, and the run ends with 130 and the USER_BREAK report ---
"$tw" 'QV Script Stop' >STOP.rec &
stop_window=$!
for _ in $(seq 1 500); do grep -q '^focus QV Script Stop$' STOP.rec 2>/dev/null && break; sleep 0.02; done
grep -q '^focus QV Script Stop$' STOP.rec || fail "the stop window never had the focus"
long="$(printf 'Ab%.0s' $(seq 1 120))"
printf '%s\r\n' 'FOR #I 1 500' "SENDKEYS \"$long\"" 'NEXT' 'WRITETO "STOP.after" 0 0' >STOP.QVR
"$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=60 STOP.QVR </dev/null 2>STOP.err &
stop_pid=$!
for _ in $(seq 1 250); do [ "$(grep -c '^key' STOP.rec)" -gt 20 ] && break; sleep 0.02; done
kill -INT "$stop_pid"
status=0
wait_ended "$stop_pid" 5 || status=$?
expect_eq "exit status after Ctrl+C in SENDKEYS" "$status" "130"
grep -q 'STOP.QVR:2: USER_BREAK' STOP.err || fail "no USER_BREAK report for SENDKEYS: $(cat STOP.err)"
[ -e STOP.after ] && fail "the line after the stopped SENDKEYS ran"
sleep 0.3
typed="$(grep -c "^key" STOP.rec)"
[ "$typed" -lt $((240 * 500)) ] || fail "SENDKEYS typed all its keys though stopped"
expect_eq "the keymap after a stopped SENDKEYS" "$("$tw" --keymap)" "$keymap_before"
# Shift is not left held: a key typed now carries no modifier.
printf '%s\r\n' 'SENDKEYS "z"' 'CLOSE "QV Script Stop"' 'WAIT UNTIL "QV Script Stop" CLOSES' >STOP2.QVR
run_script STOP2
wait "$stop_window" || fail "the stop window did not end"
expect_eq "the key after a stopped SENDKEYS" "$(grep '^key' STOP.rec | tail -n 1 | awk '{printf "%s %s", $(NF-1), $NF}')" "0 7a"

# --- chords reach a real Qt program: Ctrl+A (/ca) selects all of its edit field, Alt+F (/af) opens
# its File menu ---
"$te" 'QV Script Chords' 'select all of me' >CHORDS.rec &
chords_window=$!
for _ in $(seq 1 500); do grep -q '^focus QV Script Chords$' CHORDS.rec 2>/dev/null && break; sleep 0.02; done
grep -q '^focus QV Script Chords$' CHORDS.rec || fail "the chords' window never had the focus"
printf '%s\r\n' 'SENDKEYS "/ca"' 'SENDKEYS "/af"' >CHORDS.QVR
run_script CHORDS
wait_ended "$chords_window" 10 || fail "the chords' window did not end on its menu"
# Nothing was typed into the field: the chords acted as chords.
expect_eq "what the chords did" "$(grep -m 1 '^selection ' CHORDS.rec)|$(grep '^menu ' CHORDS.rec)|$(grep -c '^text ' CHORDS.rec)" \
  "selection select all of me|menu File|0"

# --- GETKEY and GETCHAR catch keys typed on the X keyboard while the run holds it: the test window,
# which has the focus, types each case's keys once the run's grab has taken the keyboard from it,
# and none of them reaches it. Each line of the table: the command, the keys, what is stored ---
cases=(
  "GETKEY|Shift_L|Shift"
  "GETKEY|Control_R|Right Ctrl"
  "GETKEY|F1|F1"
  "GETCHAR|a|a"
  "GETCHAR|Shift_L+a|A"
  "GETCHAR|Return|"$'\r'
  "GETCHAR|F1 b|b"
  "GETCHAR|Shift_L+1|!"
  "GETCHAR|Alt_L+c|c"
  "KEYON CAPS|GETCHAR|a|A"
)
keys=() lines=() expected_keys=""
for c in "${cases[@]}"; do
  IFS='|' read -r -a f <<<"$c"
  [ "${#f[@]}" = 4 ] && { lines+=("${f[0]}"); f=("${f[@]:1}"); }
  lines+=("${f[0]} \$[${#keys[@]}]")
  keys+=("${f[1]}")
  expected_keys+="${f[2]-}|"
done
"$tw" --grabbed-keys 'QV Script Grab' "${keys[@]}" >GRAB.rec &
grab_window=$!
for _ in $(seq 1 500); do grep -q '^focus QV Script Grab$' GRAB.rec 2>/dev/null && break; sleep 0.02; done
grep -q '^focus QV Script Grab$' GRAB.rec || fail "the grab's window never had the focus"
printf '%s\r\n' 'KEYOFF CAPS' "${lines[@]}" 'KEYOFF CAPS' "WRITETO \"GRAB.DAT\" 0 $((${#keys[@]} - 1))" >GRAB.QVR
run_script GRAB
wait_ended "$grab_window" 10 || fail "the grab's window did not see every grab end"
expect_eq "keys caught" "$(sed 's/\r$//' GRAB.DAT | tr '\n' '|')" "$expected_keys"
expect_eq "grabs taken and given back" "$(grep -c '^grab QV Script Grab$' GRAB.rec)|$(grep -c '^ungrab QV Script Grab$' GRAB.rec)" \
  "${#keys[@]}|${#keys[@]}"
# The keys released after a grab has ended may reach the window; no key pressed during one does.
grep -q '^key' GRAB.rec && fail "a caught key reached the window: $(grep '^key' GRAB.rec | head -n 1)"
expect_eq "the keyboard after the run" "$("$tw" --try-grab)" "free"

# Ctrl+Break while GETCHAR waits ends the run as Ctrl+Break does, and gives the keyboard back.
"$tw" --grabbed-keys 'QV Script Break' "Control_L+Pause" >BREAK.rec &
break_window=$!
for _ in $(seq 1 500); do grep -q '^focus QV Script Break$' BREAK.rec 2>/dev/null && break; sleep 0.02; done
printf '%s\r\n' 'GETCHAR $[0]' 'WRITETO "BREAK.DAT" 0 0' >BREAK.QVR
status=0
"$qv" --desktop=x11 --dialogs=console --tick=10 --time-limit=30 BREAK.QVR </dev/null 2>BREAK.err || status=$?
wait_ended "$break_window" 10 || fail "the break's window did not see the grab end"
expect_eq "status after Ctrl+Break in GETCHAR" "$status" "130"
grep -q 'BREAK.QVR:1: USER_BREAK' BREAK.err || { fail "no USER_BREAK report"; cat BREAK.err >&2; }
[ -e BREAK.DAT ] && fail "the line after the break ran"
expect_eq "the keyboard after the break" "$("$tw" --try-grab)" "free"

# A run killed while it waits (SIGKILL: no code of ours runs) leaves the keyboard free: the X server
# gives a grab back with its client's connection.
"$tw" --grabbed-keys 'QV Script Killed' '' >KILLED.rec &
killed_window=$!
for _ in $(seq 1 500); do grep -q '^focus QV Script Killed$' KILLED.rec 2>/dev/null && break; sleep 0.02; done
printf '%s\r\n' 'GETKEY $[0]' >KILLED.QVR
"$qv" --desktop=x11 --dialogs=console --tick=10 --time-limit=30 KILLED.QVR </dev/null 2>KILLED.err &
killed_run=$!
for _ in $(seq 1 500); do grep -q '^grab QV Script Killed$' KILLED.rec 2>/dev/null && break; sleep 0.02; done
grep -q '^grab QV Script Killed$' KILLED.rec || fail "the run to be killed never took the keyboard"
kill -KILL "$killed_run"; wait "$killed_run" 2>/dev/null || true
wait_ended "$killed_window" 10 || fail "the keyboard stayed grabbed after the run was killed"
expect_eq "the keyboard after the killed run" "$("$tw" --try-grab)" "free"

# A keyboard another program holds cannot be had: both commands fail with "Command failed",
# reported per line, and the run goes on to its end.
"$tw" --grab >HOLD.rec &
holder=$!
for _ in $(seq 1 500); do grep -q '^grabbed$' HOLD.rec 2>/dev/null && break; sleep 0.02; done
grep -q '^grabbed$' HOLD.rec || fail "the other program did not grab the keyboard"
printf '%s\r\n' 'GETKEY $[0]' 'GETCHAR $[1]' '$[2] = "went on"' 'WRITETO "HELD.DAT" 2 2' >HELD.QVR
status=0
"$qv" --desktop=x11 --dialogs=console --tick=10 --time-limit=30 HELD.QVR </dev/null 2>HELD.err || status=$?
kill "$holder"; wait "$holder" 2>/dev/null || true
[ "$status" -ne 0 ] || fail "a held keyboard was reported as success"
expect_eq "reports of the held keyboard" "$(grep -c 'HELD.QVR:[12]: Command failed' HELD.err)" "2"
expect_eq "the run after the failures" "$(tr -d '\r' <HELD.DAT)" "went on"

# --- the time limit ends a run even while a box waits for its answer ---
printf '%s\r\n' 'MESSAGE "Nobody answers" "QV Forever"' >FOREVER.QVR
status=0
"$qv" --desktop=x11 --tick=10 --time-limit=1 FOREVER.QVR </dev/null 2>FOREVER.err || status=$?
expect_eq "status at the time limit" "$status" "124"
grep -q 'FOREVER.QVR: the time limit of 1 s ran out' FOREVER.err || fail "no time-limit message"

# --- the clipboard with another X client: read what it holds, and serve what the script sets ---
printf 'outside \xc3\xa9\nline two' | xclip -selection clipboard -i
printf '%s\r\n' 'GETCLIPBOARD 0' 'WRITETO "CLIP.DAT" 0 1' '$[5] = "set by qv " & ANSI 233' '$[6] = "end"' \
  'SETCLIPBOARD 5 6' 'WAIT 30' >CLIP.QVR
"$qv" --desktop=x11 --dialogs=console --tick=10 CLIP.QVR </dev/null 2>CLIP.err &
clip_pid=$!
served=""
for _ in $(seq 1 100); do
  served="$(xclip -selection clipboard -o 2>/dev/null || true)"
  [ "$served" = "$(printf 'set by qv \xc3\xa9\nend')" ] && break
  sleep 0.1
done
expect_eq "the clipboard served to another client" "$served" "$(printf 'set by qv \xc3\xa9\nend')"
# --- Ctrl+C in the terminal is Ctrl+Break: it ends the run at once, though WAIT has long to go ---
kill -INT "$clip_pid"
status=0
wait_ended "$clip_pid" 5 || status=$?
expect_eq "exit status after Ctrl+C in a WAIT" "$status" "130"
expect_eq "the clipboard read from another client" "$(od -An -c CLIP.DAT | tr -s ' ')" \
  "$(printf 'outside \xe9\r\nline two\r\n' | od -An -c | tr -s ' ')"

# --- a script's own windows: the greeting example paints and writes into them without a
# failure, and the X server shows its window yellow, with its black text ---
cp "$examples/greeting.qvr" GREET.QVR  # it waits five seconds at its end
"$qv" --desktop=x11 --dialogs=console --tick=10 GREET.QVR </dev/null 2>GREET.err &
greet_pid=$!
# The colours of the window titled UserWindow (the greeting's first) in the rectangle WxH+X+Y,
# one line a pixel; nothing while there is no such window (import would wait for a click).
colours() {
  local id
  id="$(xwininfo -name UserWindow 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')"
  [ -n "$id" ] || return 0
  import -window "$id" -depth 8 -crop "$1" txt:- 2>/dev/null | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}
painted=""
for _ in $(seq 1 100); do
  painted="$(colours 1x1+5+5)"
  [ "$painted" = "#FFFF00" ] && break
  sleep 0.1
done
expect_eq "the script's window, painted" "$painted" "#FFFF00"
# The text comes a line or more after the paint: wait for it too.
dark=0
for _ in $(seq 1 100); do
  dark="$(colours 120x16+20+20 | grep -c '^#[0-3].[0-3].[0-3].$' || true)"
  [ "$dark" -gt 10 ] && break
  sleep 0.1
done
[ "$dark" -gt 10 ] || fail "the greeting's text is not on the screen ($dark dark pixels)"
status=0
wait "$greet_pid" || status=$?
expect_eq "the greeting's exit status" "$status" "0"
[ ! -s GREET.err ] || grep -v '^ALSA' GREET.err >&2 || true

# --- a script named by a DOS path with a drive letter is found through the drive map, its name
# and arguments in PARAMETERS; INPUT reads no argument after its title ---
mkdir -p DOSJOBS
printf '%s\r\n' '$[0] = PARAMETERS' 'INPUT $[1] "Name?" "" "Login" 9 Extra' 'WRITETO "C:\DOSJOBS\OUT.DAT" 0 1' \
  >DOSJOBS/NAMED.QVR
status=0
"$qv" --desktop=x11 --dialogs=console --tick=10 --time-limit=30 --drive=C="$work" 'c:\dosjobs\named' X Y \
  <<<"Bob" 2>NAMED.err || status=$?
expect_eq "the run named by its DOS path" "$status" "0"
[ "$status" = 0 ] || cat NAMED.err >&2
expect_eq "PARAMETERS and INPUT's reply" "$(tr -d '\r' <DOSJOBS/OUT.DAT 2>/dev/null | paste -sd'|')" \
  'c:\dosjobs\named X Y|Bob'

[ "$failures" -eq 0 ] && echo "x11 scripts: all passed"
exit $((failures > 0))
