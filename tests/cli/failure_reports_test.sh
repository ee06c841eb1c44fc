#!/usr/bin/env bash
# Failure reports and load errors on standard error, --quiet, and the exit statuses of a run.
source "$(dirname "$0")/lib.sh"

case_of "missing script"
run --tick=0 NOSUCH
expect_status 2
expect_stderr "quorvale: NOSUCH.QVR: file not found (DOS error 2)"

case_of "script too large"
head -c 40000 /dev/zero | tr '\0' ';' >BIG.QVR
run --tick=0 BIG.QVR
expect_status 2
expect_stderr "quorvale: BIG.QVR: longer than 32767 bytes"

case_of "failing lines answered continue by default"
script F.QVR "FOO" "#A 5" "#A = 1"
run --tick=0 F.QVR
expect_status 3
expect_stderr 'quorvale: F.QVR:1: Unknown command "FOO" (did you mean FOR?)' \
    "quorvale: F.QVR:2: Expected to find an equal sign for the equation begun"

case_of "a lower-case path keeps its spelling in the report line"
mkdir -p sub
script sub/low.qvr "FOO"
run --tick=0 sub/low
expect_status 3
expect_stderr 'quorvale: sub/low.QVR:1: Unknown command "FOO" (did you mean FOR?)'

case_of "answered No"
printf 'answer Yes No\n' >no.scenario
script N.QVR "FOO" "FOO" "FOO"
run --tick=0 --scenario=no.scenario N.QVR
expect_status 1
expect_stderr 'quorvale: N.QVR:1: Unknown command "FOO" (did you mean FOR?)' \
    'quorvale: N.QVR:2: Unknown command "FOO" (did you mean FOR?)'

case_of "fatal error"
script X.QVR '#A = 1' 'IF #A EQ "x" THEN END' 'MESSAGE "not reached"'
run --tick=0 X.QVR
expect_status 1
expect_stderr "quorvale: X.QVR:2: fatal error #7, run ended: IF compares a number with a text (EQ); both sides must be of one kind"

case_of "answered Yes to the end"
printf 'answer Yes Yes\n' >yes.scenario
run --tick=0 --scenario=yes.scenario N.QVR
expect_status 3
[ "$(wc -l <"$err")" -eq 3 ] || fail "three report lines expected"

case_of "--quiet keeps the status and says nothing"
run --tick=0 --quiet F.QVR
expect_status 3
expect_no_stderr
run --tick=0 --quiet NOSUCH
expect_status 2
expect_no_stderr

case_of "failure trapped by the script"
script T.QVR "ONERR Fix" "FOO" "END" ":Fix" "#A = ERRVAL"
run --tick=0 T.QVR
expect_status 0
expect_no_stderr

case_of "report names the called script"
script FIRST.QVR 'CALL "SECOND.QVR"'
script SECOND.QVR "#A = 1" "FOO"
run --tick=0 FIRST.QVR
expect_status 3
expect_stderr 'quorvale: SECOND.QVR:2: Unknown command "FOO" (did you mean FOR?)'

case_of "Ctrl+Break"
printf 'at 3 break\n' >break.scenario
script B.QVR "#A = 1" "#A = 2" "#A = 3" "#A = 4" "#A = 5"
run --tick=0 --scenario=break.scenario B.QVR
expect_status 130
expect_stderr "quorvale: B.QVR:2: USER_BREAK"

case_of "the same lines whatever else is written"
run --tick=0 --transcript=- F.QVR
expect_status 3
expect_stderr_has 'quorvale: F.QVR:1: Unknown command "FOO" (did you mean FOR?)'
grep -q 'text="Unknown command on line 1' "$out" || fail "the box is in the transcript too"

case_of "a DOS error names the file, the reason and the host path; the box keeps its text"
mkdir -p drive
script D.QVR 'READFROM "C:\NOPE.TXT" 1'
run --tick=0 --drive=C="$PWD/drive" --transcript=- D.QVR
expect_status 3
expect_stderr "quorvale: D.QVR:1: A DOS error has occurred: READFROM \"C:\\NOPE.TXT\": file not found (DOS error 2; $PWD/drive/NOPE.TXT)"
grep -q 'text="A DOS error has occurred on line 1.  Continue with next line?"' "$out" || fail "the box keeps its text"

finish
