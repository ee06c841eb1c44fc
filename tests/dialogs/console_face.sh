#!/usr/bin/env bash
# The console face of the dialogs, end to end: the program reads the answers piped on its
# standard input, shows the dialogs on standard error, and a dialog past the end of the input is
# cancelled. The script writes what it got into OUT.TXT, which is compared whole.
# Usage: console_face.sh QUORVALE_BINARY
set -euo pipefail
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/T.QVR" <<'QVR'
INPUT $[0] "Your name?" "Smith" "Login"
INPUT $[1] "Kept?" "default"
$[10] = "pear"
$[11] = "apple"
$[12] = "fig"
ARRAYBOX "Pick" 10 12 2 3
COMMFILEBOX SAVE FILENAME $[4] PATHNAME $[5] "Save"
INPUT $[6] "After the end?" "x"
WRITETO "OUT.TXT" 0 6
QVR
# Bob; Enter keeps the default; fig and pear; a missing folder, then a new name.
answers=$'Bob\n\n3 2\nNOWHERE\\A.TXT\nNEW.TXT\n'
status=0
printf '%s' "$answers" | "$bin" --desktop=sim --dialogs=console --tick=0 --drive=C="$dir" "$dir/T.QVR" \
    2> "$dir/stderr" || status=$?
fail() { echo "console_face: $1"; echo "--- stderr ---"; cat "$dir/stderr"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status"
expected=$'Bob\r\ndefault\r\nfig\r\npear\r\nNEW.TXT\r\nC:\\NEW.TXT\r\n\r\n'
[ "$(cat "$dir/OUT.TXT"; echo .)" = "$expected." ] || fail "OUT.TXT holds: $(od -c "$dir/OUT.TXT")"
for shown in '[Login]' 'Your name?' 'Smith' '  1) apple' '  3) pear' '[Save]' 'NOWHERE\A.TXT' 'The folder does not exist.' \
             'After the end?'; do
    grep -qF -- "$shown" "$dir/stderr" || fail "standard error lacks: $shown"
done

# Ctrl+C (SIGINT) while a box or a dialog waits for its line, on standard input that stays open
# with nothing to read: the run ends with 130 and the USER_BREAK report, not by the signal's
# default end, and the line after never runs. The box shows that it was broken off, not an
# answer. The USER_BREAK box waits for a line too, which a later Ctrl+C cuts short as the first did.
mkfifo "$dir/held.in"
sleep 60 >"$dir/held.in" &
holder=$!
# A run in a loop that reads nothing is stopped the same way, and so is one whose boxes the
# scenario answers.
for case in 'console|ASK $A "held"' 'console|INPUT $A "Name?"' 'console|:LOOP|GOTO LOOP' 'scenario|:LOOP|GOTO LOOP'; do
    IFS='|' read -ra lines <<<"$case"  # the face, then the case's lines, apart with |
    face="${lines[0]}"
    line="${lines[*]:1}"
    printf '%s\r\n' 'WRITETO "ON" 0 0' "${lines[@]:1}" 'WRITETO "AFTER" 0 0' >"$dir/B.QVR"
    rm -f "$dir/ON" "$dir/AFTER"
    "$bin" --desktop=sim --dialogs="$face" --tick=0 --drive=C="$dir" "$dir/B.QVR" <"$dir/held.in" 2>"$dir/stderr" &
    pid=$!
    for _ in $(seq 1 250); do [ -e "$dir/ON" ] && break; sleep 0.02; done
    sleep 0.2
    for _ in $(seq 1 20); do
        kill -INT "$pid" 2>/dev/null || break
        for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    done
    if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; kill "$holder"; fail "$line: SIGINT did not end the run"; fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 130 ] || { kill "$holder"; fail "$line: status $status after SIGINT, expected 130"; }
    grep -q "B.QVR:[23]: USER_BREAK" "$dir/stderr" || { kill "$holder"; fail "$line: no USER_BREAK report"; }
    [ -e "$dir/AFTER" ] && { kill "$holder"; fail "$line: the line after the break ran"; }
    case "$face $line" in
    'console ASK'* | 'console INPUT'*)
        grep -qF '(broken off)' "$dir/stderr" || { kill "$holder"; fail "$line: the box did not say it was broken off"; }
        grep -qE '\(end of input\)|^> *Cancel$' "$dir/stderr" && { kill "$holder"; fail "$line: a broken box showed an answer"; }
        ;;
    esac
done
kill "$holder"
wait "$holder" 2>/dev/null || true
echo "console_face: ok"
