#!/usr/bin/env bash
# Looking at the real desktop (under x11_session.sh) with xmessage and xterm on it: --windows and
# --windows=json agree with what xwininfo and xprop say of each window; a captured scenario gives
# the simulated desktop the same windows at the same places; a recording of typing into a
# terminal, replayed into a fresh one with the same title, types the same text; Ctrl+Break on the
# X keyboard ends a recording too. Usage: desktop_look_test.sh QUORVALE
set -euo pipefail
qv="$1"
. "$(dirname "$0")/checks.sh"
for tool in xmessage xterm xdotool xwininfo python3; do
  command -v "$tool" >/dev/null || { echo "desktop_look_test: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; [ -n "$stop_at_exit" ] && kill "$stop_at_exit" 2>/dev/null; rm -rf "$work"' EXIT
id_of() { xdotool search --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(id_of "$1")" ] && xwininfo -id "$(id_of "$1")" | grep -q IsViewable; }
# Starts an xterm titled $1 whose shell writes what is typed into the file $2.
terminal() {
  xterm -T "$1" -e sh -c "exec cat > '$2'" 2>/dev/null &
  pids+=($!)
  wait_for shown "$1" || fail "xterm '$1' did not come up"
}
# The outer rectangle of window $1 as xwininfo and the window manager's frame extents give it.
outer_of() {
  local info ext l r t b
  info="$(xwininfo -id "$1")"
  ext="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read -r l r t b <<<"$ext"
  awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Border width/ {bw=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
    END {printf "x=%d y=%d width=%d height=%d", x-l, y-t, w+2*bw+l+r, h+2*bw+t+b}' <<<"$info"
}

xmessage -title 'Say "hi" é' -geometry 300x100+50+60 hello 2>/dev/null &
pids+=($!)
wait_for shown 'Say "hi" é' || fail "xmessage did not come up"
terminal "look term" "$work/ignored"
mid="$(id_of 'Say "hi" é')" tid="$(id_of "look term")"
xdotool windowactivate --sync "$tid"

# --windows: one line per window, as xwininfo and xprop see it.
"$qv" --windows >"$work/windows.txt" 2>"$work/err" || fail "--windows failed: $(cat "$work/err")"
line_of() { grep -F "\"$1\"" "$work/windows.txt" || true; }
msg="$(line_of 'Say ""hi"" é')" term="$(line_of "look term")"
[ -n "$msg" ] && [ -n "$term" ] || fail "--windows lacks a window: $(cat "$work/windows.txt")"
for pair in "$mid:$msg" "$tid:$term"; do
  id="${pair%%:*}" line="${pair#*:}"
  grep -qF " $(outer_of "$id") " <<<"$line" || fail "--windows gives '$line'; xwininfo: $(outer_of "$id")"
  class="$(xprop -id "$id" WM_CLASS | sed 's/.*", "//; s/"$//')"
  grep -qF " class=\"$class\" " <<<"$line" || fail "--windows class in '$line' is not WM_CLASS $class"
done
xpid="$(xprop -id "$tid" _NET_WM_PID | awk '{print $NF}')"
grep -qF " pid=$xpid " <<<"$term" || fail "the xterm's pid in '$term' is not _NET_WM_PID $xpid"
grep -qF " pid=- " <<<"$msg" || fail "xmessage gives no pid, yet the listing has one: '$msg'"
grep -q ' normal active$' <<<"$term" || fail "the active xterm is not marked so: '$term'"
grep -q ' normal$' <<<"$msg" || fail "xmessage is not a normal window that is not active: '$msg'"
[ "$(head -1 "$work/windows.txt")" = "$term" ] || fail "the active (topmost) window is not listed first"

# --windows=json: the same windows, as JSON a parser takes, titles in UTF-8.
"$qv" --windows=json >"$work/windows.json" || fail "--windows=json failed"
python3 - "$work/windows.json" "$work/windows.txt" <<'PY' || fail "--windows=json disagrees with --windows: $(cat "$work/windows.json")"
import json, sys
rows = json.load(open(sys.argv[1], encoding="utf-8"))
lines = open(sys.argv[2], encoding="utf-8").read().splitlines()
assert len(rows) == len(lines), (rows, lines)
for row, line in zip(rows, lines):
    assert sorted(row) == sorted(["handle", "title", "class", "pid", "x", "y", "width", "height", "state", "active"]), row
    title = '"' + row["title"].replace('"', '""') + '"'
    pid = "-" if row["pid"] is None else str(row["pid"])
    want = "0x%04X %s class=\"%s\" pid=%s x=%d y=%d width=%d height=%d %s%s" % (
        row["handle"], title, row["class"], pid, row["x"], row["y"], row["width"], row["height"],
        row["state"], " active" if row["active"] else "")
    assert want == line, (want, line)
assert any(r["title"] == 'Say "hi" é' for r in rows)
PY

# A look at the desktop runs alone.
for args in "--windows $work/x.qvr" "--capture-scenario=$work/c.scn --windows" "--record=$work/r.qvr --edit"; do
  status=0
  # shellcheck disable=SC2086
  "$qv" $args >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 64 ] || fail "'$args' ended with $status, not 64"
done

# A captured scenario: the same windows, places, states and the active one on the simulated desktop.
"$qv" --capture-scenario="$work/desk.scn" 2>"$work/err" || fail "--capture-scenario failed: $(cat "$work/err")"
grep -qF 'title="Say \"hi\" \xE9"' "$work/desk.scn" || fail "the scenario's title is not quoted: $(cat "$work/desk.scn")"
strip() { sed 's/^0x[0-9A-F]* //; s/ pid=[^ ]*//' "$1"; }
"$qv" --desktop=sim --scenario="$work/desk.scn" --windows >"$work/sim.txt" 2>"$work/err" ||
  fail "the captured scenario does not load: $(cat "$work/err")"
[ "$(strip "$work/sim.txt")" = "$(strip "$work/windows.txt")" ] ||
  fail "the simulated desktop differs: $(cat "$work/sim.txt") against $(cat "$work/windows.txt")"
# A script sees the captured window where it was: XPOS, YPOS, WIDTH and HEIGHT of the active one
# (WIDTH and HEIGHT count both edges, one more than the size).
read -r x y w h < <(sed -n 's/.*"look term".* x=\([0-9-]*\) y=\([0-9-]*\) width=\([0-9]*\) height=\([0-9]*\) .*/\1 \2 \3 \4/p' "$work/windows.txt")
printf '%s\r\n' 'ACTIVATE "look term"' "IF XPOS <> $x THEN ACTIVATE \"wrong x\"" "IF YPOS <> $y THEN ACTIVATE \"wrong y\"" \
  "IF WIDTH <> $((w + 1)) THEN ACTIVATE \"wrong width\"" "IF HEIGHT <> $((h + 1)) THEN ACTIVATE \"wrong height\"" >"$work/place.qvr"
"$qv" --desktop=sim --scenario="$work/desk.scn" "$work/place.qvr" 2>"$work/err" ||
  fail "the captured window is elsewhere for a script: $(cat "$work/err")"
status=0
"$qv" --capture-scenario="$work/no/such/folder/desk.scn" 2>"$work/err" || status=$?
[ "$status" = 74 ] && grep -q "cannot write" "$work/err" || fail "a scenario that cannot be written ended with $status: $(cat "$work/err")"
# A minimized window is listed so.
xdotool windowminimize --sync "$mid"
wait_for sh -c "'$qv' --windows | grep -F 'Say \"\"hi\"\"' | grep -q ' minimized'" || fail "a minimized window is not listed as minimized"

# A recording of typing into a terminal, replayed into a fresh one with the same title.
terminal "rec target" "$work/typed1"
rid="$(id_of "rec target")"
# The recorder says it records once the server records for it.
recording() { grep -q "recording into" "$1"; }
"$qv" --record="$work/rec.qvr" 2>"$work/rec.err" &
rec=$!
stop_at_exit=$rec
wait_for recording "$work/rec.err" || fail "the recorder did not start: $(cat "$work/rec.err")"
xdotool windowactivate --sync "$rid"
xdotool type --delay 30 'echo "a/b" {x} ~ 100%'
xdotool key Return
sleep 1.3
eval "$(xdotool getwindowgeometry --shell "$rid")"
xdotool mousemove $((X + 40)) $((Y + 40)) click 1
xdotool type --delay 30 'second'
xdotool key Return Tab ctrl+c  # Ctrl+C ends cat, and with it that xterm
sleep 0.3
kill -INT "$rec"
status=0
wait "$rec" || status=$?
stop_at_exit=""
[ "$status" = 0 ] || fail "the recorder ended with $status: $(cat "$work/rec.err")"
for want in '^ACTIVATE "rec"$' '^WAIT [0-9]*$' '^MOUSE MOVE [0-9]* [0-9]*$' '^MOUSE LEFT CLICK$'; do
  grep -q "$want" "$work/rec.qvr" || fail "the recording lacks $want: $(cat "$work/rec.qvr")"
done
# The keys, wherever a loaded machine's pauses split them into lines.
keys="$(sed -n 's/^SENDKEYS "\(.*\)"$/\1/p' "$work/rec.qvr" | tr -d '\n')"
[ "$keys" = 'echo ""a//b"" /s[x} ~ 100%{ENTER}second{ENTER}{TAB}' ] || fail "the recorded keys are '$keys'"
grep -q '/cc' "$work/rec.qvr" && fail "the Ctrl+C that ended the recording was recorded: $(cat "$work/rec.qvr")"
terminal "rec target" "$work/typed2"
"$qv" --tick=0 "$work/rec.qvr" 2>"$work/play.err" || fail "the recording did not replay: $(cat "$work/play.err")"
same() { [ -s "$work/typed2" ] && cmp -s "$work/typed1" "$work/typed2"; }
wait_for same || fail "the replay typed '$(cat "$work/typed2")', not '$(cat "$work/typed1")'"

# Ctrl+Break on the X keyboard ends a recording, and is not in it; '-' records to standard output.
(cd "$work" && exec "$qv" --record=- >"$work/brk.qvr" 2>"$work/brk.err") &
rec=$!
stop_at_exit=$rec
wait_for recording "$work/brk.err" || fail "the recorder did not start: $(cat "$work/brk.err")"
xdotool windowactivate --sync "$(id_of "rec target")"
xdotool type z
xdotool key ctrl+Pause
gone() { ! kill -0 "$rec" 2>/dev/null; }
wait_for gone || fail "Ctrl+Break did not end the recording"
status=0
wait "$rec" || status=$?
stop_at_exit=""
[ "$status" = 0 ] && grep -qx 'SENDKEYS "z"' "$work/brk.qvr" && ! grep -qi pause "$work/brk.qvr" ||
  fail "the recording ended by Ctrl+Break (status $status): $(cat "$work/brk.qvr")"
[ -e "$work/-" ] && fail "--record=- wrote a file named -"
grep -q "recording is in standard output" "$work/brk.err" || fail "the recorder did not name standard output: $(cat "$work/brk.err")"

[ "$failures" = 0 ] || exit 1
echo "desktop look on x11: all passed"
