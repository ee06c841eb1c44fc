#!/usr/bin/env bash
# A UTF-8 script with a character that has no 8-bit code: the run goes on, the character reads as
# '?', and standard error names the script, the line and the character.
# Usage: unmapped_character_on_stderr.sh QUORVALE SCRIPTS_DIR
set -euo pipefail
quorvale="$1"; scripts="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
cp "$scripts/encoding/utf8_with_mark.qvr" "$work/"
cd "$work"
status=0
"$quorvale" --desktop=sim --tick=0 --drive=C="$work" --windir="$work" utf8_with_mark.qvr \
  >/dev/null 2>"$work/stderr" || status=$?
expected="quorvale: utf8_with_mark.qvr:2: character U+4E2D has no 8-bit form; read as '?'"
if [ "$status" -ne 0 ] || ! grep -qxF "$expected" "$work/stderr"; then
  echo "exit status $status; standard error was:"; cat "$work/stderr"
  echo "expected the line: $expected"
  exit 1
fi
