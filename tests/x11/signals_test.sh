#!/usr/bin/env bash
# The X11 desktop's sound and signals (under x11_session.sh), with SDL's disk sink standing in for
# a sound device: the device is opened at the first sound, never for a run that plays none; a
# SIGTERM ends a run in the middle of a long synchronous sound at once, with 143, and leaves the
# program the run started running; a sound whose header claims more than the file holds plays
# what is there; a device that cannot be opened is one line on standard error.
# Usage: signals_test.sh QUORVALE
set -uo pipefail
qv="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"

# A mono 8-bit wave at 8000 samples a second: $2 data bytes present, $3 claimed by the header.
wave() {
    local le
    le() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
    { printf 'RIFF'; le $((36 + $3)); printf 'WAVEfmt '; le 16; printf '\x01\x00\x01\x00'; le 8000; le 8000
      printf '\x01\x00\x08\x00data'; le "$3"; head -c "$2" /dev/zero | tr '\0' '\200'; } >"$1"
}
qvrun() { "$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=60 "$@" </dev/null; }

# A run that plays nothing never opens the device.
printf 'MESSAGE "x"\r\n' >QUIET.QVR
printf 'OK\n' | "$qv" --desktop=x11 --dialogs=console --tick=0 QUIET.QVR >/dev/null 2>quiet.err
[ -e audio.raw ] && fail "a run without sounds opened the sound device"
grep -qi 'alsa\|sdl\|sound' quiet.err && fail "a run without sounds spoke of sound: $(cat quiet.err)"

# A header that claims 4 GB of 40 bytes: the sound is the 40 bytes (5 ms), and the run ends.
wave CLAIMS.WAV 40 4294967200
printf 'PLAYSOUND "CLAIMS.WAV" SYNC\r\n' >CLAIMS.QVR
started=$SECONDS
qvrun CLAIMS.QVR 2>claims.err || fail "a sound claiming more than it holds failed: $(cat claims.err)"
[ $((SECONDS - started)) -lt 20 ] || fail "a sound claiming more than it holds took $((SECONDS - started)) s"

# SIGTERM in the middle of a 60 s synchronous sound, with a program of the run's still running.
wave LONG.WAV 480000 480000
printf 'RUN "sh -c '"'"'echo $$ >child.pid; exec sleep 30'"'"'"\r\nWRITETO "started" 0 0\r\nPLAYSOUND "LONG.WAV" SYNC\r\n' >LONG.QVR
"$qv" --desktop=x11 --dialogs=console --tick=0 --time-limit=60 LONG.QVR </dev/null 2>long.err &
pid=$!
for _ in $(seq 1 250); do [ -e started ] && break; sleep 0.02; done
sleep 0.3
kill -TERM "$pid"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "SIGTERM did not end a run playing a sound"; fi
status=0
wait "$pid" || status=$?
[ "$status" = 143 ] || fail "SIGTERM during a sound: status $status, expected 143 ($(cat long.err))"
for _ in $(seq 1 100); do [ -s child.pid ] && break; sleep 0.02; done
child="$(cat child.pid 2>/dev/null)"
if [ -n "$child" ] && kill "$child" 2>/dev/null; then :; else fail "the program the run started did not outlive it"; fi

# No device: one line that says so, however many sounds the script tries.
printf 'PLAYSOUND "CLAIMS.WAV" SYNC\r\nPLAYSOUND "CLAIMS.WAV" SYNC\r\n' >NODEV.QVR
SDL_AUDIODRIVER=no-such-driver qvrun --quiet NODEV.QVR 2>nodev.err
[ "$(grep -c 'quorvale: sound:' nodev.err)" = 1 ] || fail "no device: expected one line, got: $(cat nodev.err)"

# Ctrl+C (SIGINT) while the run waits on the user: a box or dialog of the Qt face, or a key capture.
# The run ends at once with 130 and the USER_BREAK report; the line after never runs. The Qt face
# then shows its USER_BREAK box, which a later SIGINT closes as it closed the first.
# The console face waits on standard input that stays open with nothing to read: the signal
# ends the read, and the box's question is left unanswered.
# Each case: a name, the face, the window title to wait for (none: the marker file), the line.
break_cases=(
  "MSGBOX|gui|Hold box|MESSAGE \"held\" \"Hold box\""
  "ASKBOX|gui|Hold ask|ASK \$A \"held\" \"Hold ask\""
  "INPUTBOX|gui|Hold input|INPUT \$A \"Name?\" \"x\" \"Hold input\""
  "ARRAYBOX|gui|Hold array|ARRAYBOX \"Pick\" \"Hold array\" 0 4 100"
  "FILEBOX|gui|Hold file|COMMFILEBOX FILENAME \$F \"Hold file\""
  "GETKEY|console||GETKEY \$K"
  "GETCHAR|console||GETCHAR \$K"
  "CONSOLEASK|console||ASK \$A \"held\""
  "CONSOLEINPUT|console||INPUT \$A \"Name?\""
  "CONSOLEARRAY|console||ARRAYBOX \"Pick\" 0 4 100"
)
mkfifo held.in
sleep 120 >held.in &
holder=$!
for case in "${break_cases[@]}"; do
  IFS='|' read -r name face title line <<<"$case"
  printf '%s\r\n' 'WRITETO "'"$name"'.on" 0 0' "$line" 'WRITETO "'"$name"'.after" 0 0' >"$name.QVR"
  "$qv" --desktop=x11 --dialogs="$face" --tick=0 --time-limit=60 "$name.QVR" <held.in 2>"$name.err" &
  pid=$!
  for _ in $(seq 1 250); do [ -e "$name.on" ] && break; sleep 0.02; done
  if [ -n "$title" ]; then
    for _ in $(seq 1 250); do xwininfo -name "$title" >/dev/null 2>&1 && break; sleep 0.02; done
    xwininfo -name "$title" >/dev/null 2>&1 || fail "$name: the window \"$title\" never showed"
  else
    sleep 0.3
  fi
  for _ in $(seq 1 20); do
    kill -INT "$pid" 2>/dev/null || break
    for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
  done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "$name: SIGINT did not end the run"; fi
  status=0
  wait "$pid" || status=$?
  [ "$status" = 130 ] || fail "$name: status $status after SIGINT, expected 130 ($(cat "$name.err"))"
  grep -q "$name.QVR:2: USER_BREAK" "$name.err" || fail "$name: no USER_BREAK report: $(cat "$name.err")"
  [ -e "$name.after" ] && fail "$name: the line after the break ran"
done
kill "$holder"
wait "$holder" 2>/dev/null

[ "$failures" = 0 ] && echo "x11 signals: all passed"
exit "$failures"
