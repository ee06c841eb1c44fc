#!/usr/bin/env bash
# A build with QV_DESKTOP=OFF: quorvale alone, with no display library looked for or linked; it
# runs scripts on the simulated desktop whatever DISPLAY says, refuses the X11 desktop and the
# editor with a usage error, and installs alone (with its manual page, but no menu entry). Usage: headless_build_check.sh QUORVALE BUILD_DIR
build="$(realpath -- "${2:?the build folder}")"
source "$(dirname "$0")/lib.sh"
script S.QVR "END"

case_of "no display library is looked for or linked"
expect_no_display_libraries
for entry in Qt6_DIR SDL2_DIR X11_X11_LIB; do
    if grep -q "^$entry:" "$build/CMakeCache.txt"; then fail "the configuration looked for $entry"; fi
done
expect_absent "$(dirname "$qv")/quorvale-desktop"

# name | environment | options, then the script | status | standard error holds
while IFS='|' read -r name env args want_status want_err; do
    case_of "$name"
    status=0
    env -u DISPLAY $env "$qv" $args </dev/null >"$out" 2>"$err" || status=$?
    expect_status "$want_status"
    expect_stderr_has "$want_err"
done <<EOF_CASES
DISPLAY set and no --desktop|DISPLAY=:5|--trace S.QVR|0|quorvale: desktop sim
--desktop=x11||--desktop=x11 S.QVR|64|quorvale: --desktop=x11: this build has no desktop program (built with QV_DESKTOP=OFF)
the editor (no script)|DISPLAY=:5||64|quorvale: no script given, and no editor: this build has no desktop program
EOF_CASES

case_of "it installs alone, and the installed program runs"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
expect_absent "$prefix/bin/quorvale-desktop"
expect_absent "$prefix/share/applications/quorvale.desktop"  # a menu entry would lead to no editor
[ -s "$prefix/share/man/man1/quorvale.1" ] || fail "the manual page is not installed"
status=0
"$prefix/bin/quorvale" --trace S.QVR </dev/null >"$out" 2>"$err" || status=$?
expect_status 0
expect_stderr_has "quorvale: desktop sim"
finish
