#!/usr/bin/env bash
# The X keyboard's layouts and lights as the real program uses them (under x11_session.sh),
# checked from outside: what the receiving window read (qv_test_windows reports each key's
# keycode, modifiers and keysym), the keymap before and after (xmodmap -pke), and the lights
# changed by other clients (xset, xdotool). Usage: keyboard_test.sh QUORVALE TEST_WINDOWS TEST_EDIT
set -euo pipefail
qv="$1" tw="$2" te="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/checks.sh"
for tool in setxkbmap xmodmap xset xdotool; do
  command -v "$tool" >/dev/null || { echo "keyboard_test: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
cd "$work"
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"; }

# --- SENDKEYS by the active layout: a character of the layout goes by its own key with the
# modifiers of its level (AltGr is Mod5, 0x80; Shift 0x1), one outside it by a spare keycode bound
# for the string; the receiver reads exactly the text, and the keymap is the same afterwards.
# Each case: the layout, KEYON CAPS or nothing, the text (printf escapes, Windows-1252), the
# keysyms the receiver must read, and for each key the keysym name the keycode had in the keymap
# before the run (its own key), or - for a keycode that had none (a spare one) ---
cases=(
  "us||a\x9a@\xe9Z|61 1b9 40 e9 5a|a - at - Z"
  "cz||\x9a\x9e\xe1@\x80zZ|1b9 1be e1 40 20ac 7a 5a|scaron zcaron aacute at EuroSign z Z"
  "cz|KEYON CAPS|\x9a\x8aaA1|1b9 1a9 61 41 31|- scaron a a 1"
  "cz||\xfc\xc4x|fc c4 78|- - x"
  "de||@\x80\xfc\xdfzy\\\\/{|40 20ac fc df 7a 79 5c 7b|at EuroSign udiaeresis ssharp z y backslash braceleft"
  "de||\xe9e|e9 65|- e"
  "fr||\xe9\xe0@aq\xe7|e9 e0 40 61 71 e7|eacute agrave at a q ccedilla"
)
n=0
for case in "${cases[@]}"; do
  IFS='|' read -r layout before text syms names <<<"$case"
  n=$((n + 1))
  title="QV Layout $n"
  setxkbmap "$layout"
  xmodmap -pke >"keymap$n.before"
  "$tw" "$title" >"layout$n.rec" &
  windows=$!
  wait_for grep -q "^focus $title\$" "layout$n.rec" || fail "case $n: the window never had the focus"
  # shellcheck disable=SC2059
  printf '%s\r\n' 'KEYOFF CAPS' "$before" "SENDKEYS \"$(printf "$text")\"" 'KEYOFF CAPS' "CLOSE \"$title\"" \
    "WAIT UNTIL \"$title\" CLOSES" >"LAYOUT$n.QVR"
  status=0
  "$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=30 "LAYOUT$n.QVR" </dev/null 2>"layout$n.err" || status=$?
  expect_eq "case $n ($layout): status" "$status" "0"
  wait "$windows" || fail "case $n: the window did not end"
  expect_eq "case $n ($layout): keysyms read" "$(awk '$1 == "key" {printf "%s%s", sep, $NF; sep = " "}' "layout$n.rec")" "$syms"
  read -ra want <<<"$names"
  i=0
  while read -r code; do
    line="$(grep -E "^keycode +$code =" "keymap$n.before")"
    if [ "${want[$i]:-?}" = - ]; then
      [[ "$line" =~ =\ *$ ]] || fail "case $n ($layout): key $((i + 1)) went by keycode $code, not a spare one: $line"
    else
      [[ " $line " == *" ${want[$i]:-?} "* ]] || fail "case $n ($layout): key $((i + 1)) went by keycode $code, not the key of ${want[$i]:-?}: $line"
    fi
    i=$((i + 1))
  done < <(awk '$1 == "key" {print $(NF-2)}' "layout$n.rec")
  expect_eq "case $n ($layout): the keymap after the run" "$(xmodmap -pke)" "$(cat "keymap$n.before")"
done
# AltGr reaches the receiver: on the German map @ is Mod5 with the Q key.
expect_eq "@ on the German map" "$(awk '$1 == "key" && $NF == "40" {print $(NF-1)}' layout5.rec)" "80"
setxkbmap us

# --- Real toolkits' programs, Qt (its own keymap through libxkbcommon) and GTK 3 (Xlib's), get
# exactly the text on each map: layout characters by their keys and levels, the others by spare
# keycodes, in one string ---
gtk_probe="$here/../wayland/gtk_probe.py"
toolkit_text="$(printf '@\x80\x9a\xe9\xfcZy\\')"
for layout in de cz us; do
  setxkbmap "$layout"
  for toolkit in qt gtk; do
    name="$toolkit-$layout"
    case "$toolkit" in
      qt) QT_QPA_PLATFORM=xcb "$te" "QV $name" "" >"$name.rec" & ;;
      gtk) GDK_BACKEND=x11 /usr/bin/python3 "$gtk_probe" "QV $name" >"$name.rec" 2>"$name.gtk.err" & ;;
    esac
    receiver=$!
    wait_for grep -q "^focus" "$name.rec" || fail "$name: the window never had the focus"
    printf '%s\r\n' "SENDKEYS \"$toolkit_text\"" >"$name.QVR"
    status=0
    "$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=30 "$name.QVR" </dev/null 2>"$name.err" || status=$?
    expect_eq "$name: status of the run" "$status" "0"
    wait_for grep -qxF 'text @€šéüZy\' "$name.rec" ||
      fail "$name: the field holds $(grep '^text' "$name.rec" | tail -n 1)"
    kill "$receiver"
    wait "$receiver" 2>/dev/null || true
  done
done
setxkbmap us

# --- A layout switched while a run goes on is followed: the run types on the US map, waits until
# the gate window closes (after setxkbmap cz), and types š and @ by the Czech map's own keys ---
"$tw" "QV Gate" >gate.rec &
gate=$!
wait_for grep -q "^mapped QV Gate\$" gate.rec || fail "the gate window never showed"
"$tw" "QV Follow" >follow.rec &
follow=$!
wait_for grep -q "^focus QV Follow\$" follow.rec || fail "the follow window never had the focus"
printf '%s\r\n' 'SENDKEYS "a"' 'WRITETO "FOLLOW.on" 0 0' 'WAIT UNTIL "QV Gate" CLOSES' \
  "SENDKEYS \"$(printf '\x9a@')\"" 'CLOSE "QV Follow"' 'WAIT UNTIL "QV Follow" CLOSES' >FOLLOW.QVR
"$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=30 FOLLOW.QVR </dev/null 2>follow.err &
run=$!
stop_at_exit="$run"
wait_for test -e FOLLOW.on || fail "the follow run never typed its first key"
setxkbmap cz
xmodmap -pke >keymap.cz
kill "$gate"
wait "$gate" 2>/dev/null || true
status=0
wait "$run" || status=$?
stop_at_exit=""
wait "$follow" || fail "the follow window did not end"
expect_eq "the follow run: status" "$status" "0"
expect_eq "keysyms read across the switch" "$(awk '$1 == "key" {printf "%s%s", sep, $NF; sep = " "}' follow.rec)" "61 1b9 40"
scaron_code="$(awk '$1 == "key" && $NF == "1b9" {print $(NF-2)}' follow.rec)"
[[ " $(grep -E "^keycode +${scaron_code:-0} =" keymap.cz) " == *" scaron "* ]] ||
  fail "š after the switch went by keycode ${scaron_code:-none}, not the Czech map's key"
setxkbmap us

# --- The lights the other clients switch are what LEDS reads, from the keyboard's own events:
# the run reads LEDS, and each time a window opens it reads again, after xset or xdotool changed a
# light ---
printf '%s\r\n' 'KEYOFF CAPS' 'KEYOFF NUM' 'KEYOFF SCROLL' '$[0] = LEDS' 'WRITETO "LIGHTS0.on" 0 0' \
  'WAIT UNTIL "QV Lights 1" OPENS' '$[1] = LEDS' 'WRITETO "LIGHTS1.on" 0 0' \
  'WAIT UNTIL "QV Lights 2" OPENS' '$[2] = LEDS' 'WRITETO "LIGHTS2.on" 0 0' \
  'WAIT UNTIL "QV Lights 3" OPENS' '$[3] = LEDS' 'WRITETO "LIGHTS.DAT" 0 3' >LIGHTS.QVR
"$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=30 LIGHTS.QVR </dev/null 2>lights.err &
run=$!
stop_at_exit="$run"
# Each step: what changes the lights, after the run has read them and before the window it waits for.
change_lights() {
  case "$1" in
    0) xset led named "Scroll Lock" ;;
    1) xdotool key Caps_Lock ;;
    2) xdotool key Num_Lock; xset -led named "Scroll Lock" ;;
  esac
}
lights_windows=()
for i in 0 1 2; do
  wait_for test -e "LIGHTS$i.on" || fail "the lights' run never read them at step $i"
  change_lights "$i"
  "$tw" "QV Lights $((i + 1))" >/dev/null &
  lights_windows+=($!)
done
status=0
wait "$run" || status=$?
stop_at_exit=""
kill "${lights_windows[@]}" 2>/dev/null || true
expect_eq "the lights' run: status" "$status" "0"
expect_eq "LEDS as the others switched the lights" "$(tr -d '\r' <LIGHTS.DAT | tr '\n' '|')" "   |  S|C S|CN |"
xdotool key Caps_Lock key Num_Lock

[ "$failures" = 0 ] && echo "x11 keyboard: all passed"
exit "$failures"
