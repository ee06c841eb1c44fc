#!/usr/bin/env bash
# The lean program and the desktop program: the lean one loads no display library, and a run that
# needs the display becomes the desktop program found beside the lean program's own file, in the
# same process with the same command line and input; never one from PATH or the current folder.
source "$(dirname "$0")/lib.sh"
desktop="$(dirname "$qv")/quorvale-desktop"
script S.QVR "END"

case_of "the lean program links no display library"
expect_no_display_libraries
# The desktop program loads them, under names the pattern finds, so it names what they are called
# (SDL2 it loads only at the first sound).
desktop_libs="$(ldd "$desktop")"
for lib in libQt6Widgets libX11 libXtst libxcb; do
    grep -F "$lib" <<<"$desktop_libs" | grep -qE "$display_libs" ||
        fail "the desktop program loads no $lib that the pattern finds: the check's names are stale"
done

# A copy of the lean program in a folder of its own, with a stand-in desktop program that tells
# its pid, its arguments and its first input line.
mkdir -p "$work/bin" "$work/elsewhere" "$work/path"
cp "$qv" "$work/bin/quorvale"
stand_in() { printf '#!/bin/sh\nread -r line\necho "%s $$ [$*] $line"\n' "$1" >"$2/quorvale-desktop"; chmod +x "$2/quorvale-desktop"; }
stand_in beside "$work/bin"
stand_in from-path "$work/path"
stand_in from-cwd "$work/c"
ln -s "$work/bin/quorvale" "$work/elsewhere/quorvale"

# name | how the lean program is called | environment | options, then the script
while IFS='|' read -r name program env args; do
    case_of "$name"
    status=0
    echo input-line | env -u DISPLAY PATH="$work/path:$PATH" $env "$program" $args >"$out" 2>"$err" &
    pid=$!
    wait "$pid" || status=$?
    expect_status 0
    want="beside $pid [$args] input-line"
    [ "$(cat "$out")" = "$want" ] || fail "the stand-in said [$(cat "$out")], expected [$want]"
done <<EOF_CASES
--desktop=x11|$work/bin/quorvale||--desktop=x11 --tick=0 S.QVR a b
DISPLAY set and no --desktop|$work/bin/quorvale|DISPLAY=:5|--trace S.QVR
the editor (no script)|$work/bin/quorvale||--dialogs=console
through a link in another folder|$work/elsewhere/quorvale||--desktop=x11 S.QVR
EOF_CASES

case_of "the simulated desktop stays in the lean program"
status=0
DISPLAY=:5 "$work/bin/quorvale" --desktop=sim --trace S.QVR </dev/null >"$out" 2>"$err" || status=$?
expect_status 0
expect_stderr_has "quorvale: desktop sim"

case_of "no desktop program beside it"
rm "$work/bin/quorvale-desktop"
for args in "--desktop=x11 S.QVR" ""; do
    run_missing() { status=0; "$work/bin/quorvale" $args </dev/null >"$out" 2>"$err" || status=$?; }
    run_missing
    expect_status 1
    expect_stderr_has "quorvale: the X11 and Wayland desktops and the editor are in quorvale-desktop, beside this program; cannot start $work/bin/quorvale-desktop: No such file or directory"
    [ ! -s "$out" ] || fail "a stand-in from PATH or the current folder ran: $(cat "$out")"
done
finish
