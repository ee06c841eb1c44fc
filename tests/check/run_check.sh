#!/usr/bin/env bash
# One checker test: `quorvale --check NAME.qvr`, run from this folder, must print NAME.expected
# exactly and end with status 1 when that holds an error (else 0); --check=strict also with 1 when
# it holds a warning. Usage: run_check.sh QUORVALE NAME.qvr
set -u
quorvale="$(realpath "$1")"
cd "$(dirname "$2")" || exit 1
name="$(basename "$2")"
expected="${name%.qvr}.expected"
failed=0

check() {  # OPTION WANTED-STATUS
    local out status
    out="$("$quorvale" "$1" "$name" 2>&1)"
    status=$?
    if [ "$out" != "$(cat "$expected")" ]; then
        echo "FAIL: $1 $name printed something else:"
        diff <(printf '%s\n' "$out") "$expected"
        failed=1
    fi
    if [ "$status" -ne "$2" ]; then
        echo "FAIL: $1 $name ended with status $status, not $2"
        failed=1
    fi
}

grep -q ': error: ' "$expected" && want=1 || want=0
grep -q ': \(error\|warning\): ' "$expected" && strict=1 || strict=0
check --check "$want"
check --check=strict "$strict"
[ "$failed" -eq 0 ] && echo "PASS: $name"
exit "$failed"
