#!/usr/bin/env bash
# Drive folders are boundaries: a link out of C:'s folder is refused unless --follow-links is
# given, and a script named through a link still loads (it is read where it really is).
source "$(dirname "$0")/lib.sh"

mkdir -p "$work/outside" "$work/scripts"
printf 'secret\r\n' >"$work/outside/SECRET.TXT"
ln -s "$work/outside/SECRET.TXT" LINK.TXT
script R.QVR 'READFROM "C:\LINK.TXT" 0' 'WRITETO "C:\OUT.DAT" 0 0'

case_of "a link out of the drive is refused"
run --tick=0 --drive=C="$work/c" R.QVR
[ "$status" -ne 0 ] || fail "the refused read was not a failure"
[ "$(cat OUT.DAT 2>/dev/null)" != "$(printf 'secret\r\n')" ] || fail "the file outside was read"
rm -f OUT.DAT

case_of "--follow-links follows it"
run --tick=0 --follow-links --drive=C="$work/c" R.QVR
expect_status 0
expect_file_has OUT.DAT secret

case_of "a script named through a link loads"
script "$work/outside/S.QVR" 'WRITETO "C:\FROM_LINK.DAT" 0 0'
ln -s "$work/outside/S.QVR" "$work/scripts/S.QVR"
run --tick=0 --drive=C="$work/c" "$work/scripts/S.QVR"
expect_status 0
[ -e FROM_LINK.DAT ] || fail "the linked script did not run"

finish
