# A screenshot that cannot be written says why, in the host's words: a file size limit (standing
# in for a full disk) is "File too large", a missing folder "No such file or directory".
. "$(dirname "$0")/lib.sh"

script S.QVR 'MESSAGE "x"'

case_of "a write the file size limit stops"
# Standard error goes through a pipe, which the limit does not stop.
(trap '' XFSZ; ulimit -f 0; exec "$qv" --desktop=sim --screenshot=shot.png S.QVR </dev/null 2>&1 >/dev/null) | cat >"$err"
expect_stderr_has "cannot write the screenshot shot.png: File too large"
[ -e shot.png ] && fail "a screenshot that failed left a file"

case_of "a folder that does not exist"
run --desktop=sim --screenshot=nowhere/shot.png S.QVR
expect_stderr_has "cannot write the screenshot nowhere/shot.png:"
grep -q "access denied" "$err" && fail "the reason is not the host's"

finish
