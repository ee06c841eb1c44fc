#!/usr/bin/env bash
# Host file names beyond ASCII: a UTF-8 script copies "café.txt" by name and by wildcard, lists
# it in its 8-bit form, and a host name that is not UTF-8 stays out of the script's reach.
source "$(dirname "$0")/lib.sh"

printf 'bonjour\r\n' >"café.txt"
printf 'latin\r\n' >"$(printf 'caf\xe9.old')"   # 8-bit bytes: no UTF-8 name

case_of "a UTF-8 script copies café.txt by its name and by a wildcard"
script COPY.QVR 'COPY "café.txt" "copie été.txt"' 'COPY "CAF?.TXT" "*.BAK"' \
    'FILEFILL "caf*.*" 0' '#N = LINES' '$[2] = $#N' 'WRITETO "NAMES.TXT" 0 2'
run --tick=0 --drive=C="$work/c" COPY.QVR
expect_status 0
# COPY names a file it is given in upper case, É included; a wildcard keeps the found name.
[ "$(cat "COPIE ÉTÉ.TXT" 2>/dev/null)" = "$(printf 'bonjour\r\n')" ] || fail "COPIE ÉTÉ.TXT is not the copy"
[ "$(cat "café.BAK" 2>/dev/null)" = "$(printf 'bonjour\r\n')" ] || fail "café.BAK is not the copy"
# The names file is the script's 8-bit text: café.BAK, café.txt, then their count.
[ "$(cat NAMES.TXT 2>/dev/null)" = "$(printf 'caf\xe9.BAK\r\ncaf\xe9.txt\r\n2\r\n')" ] ||
    fail "FILEFILL did not list the 8-bit names: $(od -c NAMES.TXT | head -3)"
[ "$(cat "$(printf 'caf\xe9.old')")" = "$(printf 'latin\r\n')" ] || fail "the 8-bit host name was touched"

case_of "a Windows-1252 script names the same file with its 8-bit bytes"
printf 'COPY "caf\xe9.txt" "ANSI.TXT"\r\n' >ANSI.QVR
run --tick=0 --drive=C="$work/c" ANSI.QVR
expect_status 0
[ "$(cat ANSI.TXT 2>/dev/null)" = "$(printf 'bonjour\r\n')" ] || fail "ANSI.TXT is not the copy"

case_of "a script named beyond ASCII runs from the command line, and PARAMETERS is 8-bit text"
printf '$[1] = PARAMETERS\r\nWRITETO "PARAMS.TXT" 1 1\r\nFOO\r\n' >"café.qvr"
run --tick=0 --drive=C="$work/c" "café.qvr" "été"
expect_status 3
[ "$(cat PARAMS.TXT 2>/dev/null)" = "$(printf 'caf\xe9.qvr \xe9t\xe9\r\n')" ] ||
    fail "PARAMETERS is not the 8-bit command line: $(od -c PARAMS.TXT | head -2)"
# The report line names the script as the terminal gave it.
expect_stderr_has "quorvale: café.qvr:3: Unknown command"

case_of "a script whose name has no 8-bit form is refused by name, not as a missing file"
printf 'FOO\r\n' >"$(printf 'raw\xe9.qvr')"
run --tick=0 --drive=C="$work/c" "$(printf 'raw\xe9.qvr')"
expect_status 2
expect_stderr_has "its name cannot be written in the scripts' 8-bit text"

finish
