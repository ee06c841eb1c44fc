#!/usr/bin/env bash
# Starting without a script opens the editor: only on a display, and only one per display. The
# display is a private Xvfb server, so parallel test runs never meet.
source "$(dirname "$0")/lib.sh"

case_of "no display"
status=0
env -u DISPLAY "$qv" </dev/null >"$out" 2>"$err" || status=$?
expect_status 64
expect_stderr_has "the editor needs a display"

case_of "--edit opens the editor, with or without its file, never a run"
for args in "--edit" "--edit M.QVR" "--edit=M.QVR" "--edit --tick=0"; do
    status=0
    # shellcheck disable=SC2086
    env -u DISPLAY "$qv" $args </dev/null >"$out" 2>"$err" || status=$?
    expect_status 64
    expect_stderr_has "the editor needs a display"
done

case_of "a display that cannot be opened"
status=0
DISPLAY=:7391 "$qv" </dev/null >"$out" 2>"$err" || status=$?
expect_status 64
expect_stderr_has "cannot open display :7391"

case_of "one editor per display"
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (scripts/install-deps.sh installs it)"; finish; }
done
Xvfb -displayfd 3 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/displayfd")"
"$qv" </dev/null >"$work/first.out" 2>"$work/first.err" &
first=$!
# The window comes after the lock: once it is there, the display is taken.
shown=no
for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -qF '"Quorvale - (untitled)"'; then shown=yes; break; fi
    sleep 0.1
done
[ "$shown" = yes ] || fail "the first editor's window did not appear: $(cat "$work/first.err")"
# Bounded, so an editor that wrongly opens ends the case instead of waiting for ever.
status=0
timeout 10 "$qv" </dev/null >"$out" 2>"$err" || status=$?
expect_status 1
expect_stderr_has "an editor is already open on display $DISPLAY"
kill -0 "$first" 2>/dev/null || fail "the first editor did not stay open: $(cat "$work/first.err")"
kill "$first"
wait "$first" 2>/dev/null

case_of "the lock goes with the editor"
"$qv" </dev/null >"$work/third.out" 2>"$work/third.err" &
third=$!
sleep 1
kill -0 "$third" 2>/dev/null || fail "after the first editor ended, a new one was refused: $(cat "$work/third.err")"
kill "$third" 2>/dev/null
wait "$third" 2>/dev/null
kill "$xvfb"
wait "$xvfb" 2>/dev/null
finish
