#!/usr/bin/env bash
# quorvale --check on the command line: what it prints where, its statuses, the options it takes
# and refuses, and that it runs nothing. The findings themselves are tests/check's.
source "$(dirname "$0")/lib.sh"

expect_stdout() {
    local want
    want="$(printf '%s\n' "$@")"
    [ "$(cat "$out")" = "$want" ] || fail "stdout is not: $want (it is: $(cat "$out"))"
}

script GOOD.QVR 'MESSAGE "fine"'
script WARN.QVR 'SENDKEYS "cd /tmp"'
script BAD.QVR 'MESAGE "x"' 'WRITETO "C:\MADE.TXT" 1'

case_of "several scripts, one count; errors make status 1 and nothing runs"
run --check GOOD.QVR WARN BAD.QVR
expect_status 1
expect_no_stderr
expect_stdout 'WARN.QVR:1:10: warning: "/t" in the keys types "t" without its slash: write "//" for a slash' \
    'BAD.QVR:1:1: error: Unknown command "MESAGE" (did you mean MESSAGE?)' \
    '1 error, 1 warning in 3 scripts'
expect_absent MADE.TXT

case_of "warnings alone: 0, unless strict"
run --check WARN.QVR
expect_status 0
run --check=strict WARN.QVR
expect_status 1
run --check=strict GOOD.QVR
expect_status 0
expect_stdout '0 errors, 0 warnings in 1 script'

case_of "an unreadable script: status 2, the others still checked"
run --check NOSUCH.QVR BAD.QVR
expect_status 2
expect_stderr_has "quorvale: NOSUCH.QVR:"
grep -qF 'BAD.QVR:1:1: error' "$out" || fail "the readable script was not checked"

case_of "a folder is no script"
mkdir -p folder
run --check folder GOOD.QVR
expect_status 2
expect_stderr "quorvale: folder: Is a directory"

case_of "CALL targets are looked for through the drives a run would have"
mkdir -p other
script other/SUB.QVR 'BEEP 1'
script CALLS.QVR 'CALL "D:\SUB.QVR"'
run --check CALLS.QVR
expect_status 0
grep -qF 'CALL "D:\SUB.QVR": no such file' "$out" || fail "a missing drive's file is no warning"
run --check --drive=D="$PWD/other" CALLS.QVR
expect_stdout '0 errors, 0 warnings in 1 script'

case_of "bad command lines"
run --check
expect_status 64
run --check --scenario=x.scenario GOOD.QVR
expect_status 64
expect_stderr "quorvale: --check runs nothing, so --scenario has no use with it"
run --check=loose GOOD.QVR
expect_status 64
expect_stderr_has "--check takes no value or =strict"

case_of "the lean program checks with no desktop, even where a display is named"
export DISPLAY=:9999
run --check GOOD.QVR
expect_status 0
expect_no_stderr
unset DISPLAY

case_of "--help names it"
run --help
grep -qF -- '--check[=strict]' "$out" || fail "--help lacks --check"

finish
