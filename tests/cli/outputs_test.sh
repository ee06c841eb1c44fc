#!/usr/bin/env bash
# A transcript or trace that cannot be written is an error with its own exit status (74).
source "$(dirname "$0")/lib.sh"

script M.QVR 'MESSAGE "hi"'

case_of "transcript to a full disk"
run --tick=0 --transcript=/dev/full M.QVR
expect_status 74
expect_stderr "quorvale: cannot write the transcript /dev/full: No space left on device"

case_of "transcript to standard output, a full disk"
status=0
"$qv" --tick=0 --transcript=- M.QVR </dev/null >/dev/full 2>"$err" || status=$?
expect_status 74
expect_stderr "quorvale: cannot write the transcript to standard output: No space left on device"

case_of "transcript to a closed pipe"
# A pipe with no reader left: every write fails with EPIPE, at once and always.
mkfifo "$work/fifo"
exec 4<>"$work/fifo"
exec 5>"$work/fifo"
exec 4<&-
status=0
"$qv" --tick=0 --transcript=- M.QVR </dev/null >&5 2>"$err" || status=$?
exec 5>&-
expect_status 74
expect_stderr "quorvale: cannot write the transcript to standard output: Broken pipe"

case_of "transcript in a folder that does not exist"
run --tick=0 --transcript="$work/nosuch/t.txt" M.QVR
expect_status 64
expect_stderr_has "cannot write the transcript $work/nosuch/t.txt"

case_of "trace to a full standard error"
status=0
"$qv" --tick=0 --trace M.QVR </dev/null >/dev/null 2>/dev/full || status=$?
expect_status 74

case_of "a failed output outranks the run's own status"
script F.QVR "FOO"
run --tick=0 --transcript=/dev/full F.QVR
expect_status 74
expect_stderr_has "quorvale: F.QVR:1: Unknown command"

case_of "--help to a full standard output"
status=0
"$qv" --help >/dev/full 2>"$err" || status=$?
expect_status 74

case_of "a transcript that could be written"
run --tick=0 --transcript="$work/t.txt" M.QVR
expect_status 0
expect_file_has "$work/t.txt" 'text="hi"'

finish
