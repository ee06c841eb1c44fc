#!/usr/bin/env bash
# The interpreter beside the engines of three scripting peers, Python 3, Perl and Lua 5.4, in one
# run: four loops of TURNS turns each (a sum; string concatenation and LENGTH; a GOTO/IF loop;
# MID and LENGTH), each as a whole process whose result is checked; the instructions each
# executed line costs (callgrind, when valgrind is there); and SETENTRY then GETENTRY of 1,000 and
# 8,000 keys, beside Python's configparser doing the same round trip.
# Usage: bench/peers.sh [BUILD_DIR] [RUNS] [TURNS]   (a RelWithDebInfo or Release build)
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
turns="${3:-1000000}"
python=/usr/bin/python3
[ -x "$python" ] || python=python3
for tool in "$python" perl lua5.4; do
    command -v "$tool" > /dev/null || { echo "$tool is needed (scripts/install-deps.sh)" >&2; exit 1; }
done

# --- The four loops, each in the four languages; every program checks its own result ---
# $1: the number of turns. Each writes NAME.QVR, NAME.py, NAME.pl and NAME.lua.
sum_of() { awk -v n="$1" 'BEGIN { s = n * (n + 1) / 2 % 4294967296; if (s >= 2147483648) s -= 4294967296; printf "%d", s }'; }
write_sum() {
    printf 'FOR !I 1 %d\r\n!S = !S + !I\r\nNEXT\r\nIF !S NE %s THEN SUMISWRONG\r\n' "$1" "$(sum_of "$1")" > SUM.QVR
    printf 's = 0\nfor i in range(1, %d + 1):\n    s = s + i\nassert s == %d * (%d + 1) // 2\n' "$1" "$1" "$1" > SUM.py
    printf 'my $s = 0;\nfor my $i (1 .. %d) { $s = $s + $i; }\ndie unless $s == %d * (%d + 1) / 2;\n' "$1" "$1" "$1" > SUM.pl
    printf 'local s = 0\nfor i = 1, %d do s = s + i end\nassert(s == %d * (%d + 1) // 2)\n' "$1" "$1" "$1" > SUM.lua
}
# The text grows by two characters a turn and starts again at 200: 10,100 for each 100 turns.
concat_total() { echo $(( $1 / 100 * 10100 )); }
write_concat() {
    printf 'FOR !I 1 %d\r\n$S = $S & "ab"\r\n!T = !T + LENGTH $S\r\nIF LENGTH $S GE 200 THEN $S = ""\r\nNEXT\r\nIF !T NE %s THEN TOTALISWRONG\r\n' \
        "$1" "$(concat_total "$1")" > CONCAT.QVR
    printf 's = ""\nt = 0\nfor i in range(1, %d + 1):\n    s = s + "ab"\n    t = t + len(s)\n    if len(s) >= 200:\n        s = ""\nassert t == %s\n' \
        "$1" "$(concat_total "$1")" > CONCAT.py
    printf 'my $s = ""; my $t = 0;\nfor my $i (1 .. %d) { $s = $s . "ab"; $t = $t + length($s); $s = "" if length($s) >= 200; }\ndie unless $t == %s;\n' \
        "$1" "$(concat_total "$1")" > CONCAT.pl
    printf 'local s, t = "", 0\nfor i = 1, %d do\n  s = s .. "ab"\n  t = t + #s\n  if #s >= 200 then s = "" end\nend\nassert(t == %s)\n' \
        "$1" "$(concat_total "$1")" > CONCAT.lua
}
# A loop of a label, an increment and a conditional jump back.
write_goto() {
    printf ':L\r\n!I = !I + 1\r\nIF !I < %d THEN GOTO L\r\nIF !I NE %d THEN COUNTISWRONG\r\n' "$1" "$1" > GOTO.QVR
    printf 'i = 0\nwhile True:\n    i = i + 1\n    if i < %d:\n        continue\n    break\nassert i == %d\n' "$1" "$1" > GOTO.py
    printf 'my $i = 0;\nL: $i = $i + 1;\ngoto L if $i < %d;\ndie unless $i == %d;\n' "$1" "$1" > GOTO.pl
    printf 'local i = 0\n::L::\ni = i + 1\nif i < %d then goto L end\nassert(i == %d)\n' "$1" "$1" > GOTO.lua
}
write_mid() {
    printf '$S = "the quick brown fox"\r\nFOR !I 1 %d\r\n$C = MID $S 5 5\r\n!T = !T + LENGTH $C\r\nNEXT\r\nIF !T NE %d THEN TOTALISWRONG\r\n' \
        "$1" "$(($1 * 5))" > MID.QVR
    printf 's = "the quick brown fox"\nt = 0\nfor i in range(1, %d + 1):\n    c = s[4:9]\n    t = t + len(c)\nassert t == %d and c == "quick"\n' \
        "$1" "$(($1 * 5))" > MID.py
    printf 'my $s = "the quick brown fox"; my $t = 0; my $c;\nfor my $i (1 .. %d) { $c = substr($s, 4, 5); $t = $t + length($c); }\ndie unless $t == %d && $c eq "quick";\n' \
        "$1" "$(($1 * 5))" > MID.pl
    printf 'local s, t, c = "the quick brown fox", 0, nil\nfor i = 1, %d do\n  c = s:sub(5, 9)\n  t = t + #c\nend\nassert(t == %d and c == "quick")\n' \
        "$1" "$(($1 * 5))" > MID.lua
}
loops="SUM CONCAT GOTO MID"
lines_per_turn() { case "$1" in SUM) echo 2 ;; CONCAT) echo 4 ;; GOTO) echo 3 ;; MID) echo 3 ;; esac; }
write_all() { write_sum "$1"; write_concat "$1"; write_goto "$1"; write_mid "$1"; }

# Instructions of one whole run of loop $1 at $2 turns.
instructions() {
    write_all "$2"
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bin" --desktop=sim --tick=0 \
        --windir="$work" --drive=C="$work" "$1.QVR" 2> callgrind.log > /dev/null ||
        { echo "$1 at $2 turns failed" >&2; cat callgrind.log >&2; exit 1; }
    sed -n 's/.*Collected : //p' callgrind.log
}

# --- Profiles: SETENTRY of N keys, then GETENTRY of each, checked ---
write_profile() {
    printf 'FOR !I 1 %d\r\n$K = "K" & $!I\r\nSETENTRY "S" $K "v" & $!I "P.INI"\r\nNEXT\r\nFOR !I 1 %d\r\n$K = "K" & $!I\r\nGETENTRY "S" $K $V "P.INI"\r\nIF $V NE "v" & $!I THEN VALUEISWRONG\r\nNEXT\r\n' \
        "$1" "$1" > "PROFILE$1.QVR"
    printf 'import configparser\nc = configparser.ConfigParser()\nc.optionxform = str\nc["S"] = {}\nfor i in range(1, %d + 1):\n    c["S"]["K%%d" %% i] = "v%%d" %% i\nwith open("P.ini", "w") as f:\n    c.write(f)\nr = configparser.ConfigParser()\nr.optionxform = str\nr.read("P.ini")\nfor i in range(1, %d + 1):\n    assert r["S"]["K%%d" %% i] == "v%%d" %% i\n' \
        "$1" "$1" > "PROFILE$1.py"
}
fresh_profile() { rm -f P.INI P.ini; }

echo "machine: $(nproc) cores; load average at start: $(load_average)"
echo "medians of $runs runs; $turns turns a loop; $("$python" --version 2>&1), perl $(perl -e 'print $^V'), $(lua5.4 -v 2>&1 | cut -d' ' -f1-2)"
write_all "$turns"
printf '%-8s %10s %10s %10s %10s %10s %10s\n' loop quorvale python3 perl lua5.4 "/ python" "/ perl"
for loop in $loops; do
    q=$(median_seconds qv "$loop.QVR")
    p=$(median_seconds "$python" "$loop.py")
    l=$(median_seconds perl "$loop.pl")
    u=$(median_seconds lua5.4 "$loop.lua")
    awk -v n="$loop" -v q="$q" -v p="$p" -v l="$l" -v u="$u" \
        'BEGIN { printf "%-8s %8.3f s %8.3f s %8.3f s %8.3f s %9.2fx %9.2fx\n", n, q, p, l, u, q / p, q / l }'
done

if command -v valgrind > /dev/null; then
    echo "instructions a line (callgrind: 200,000 turns less 100,000, over the lines between):"
    for loop in $loops; do
        small=$(instructions "$loop" 100000)
        large=$(instructions "$loop" 200000)
        awk -v n="$loop" -v s="$small" -v l="$large" -v k="$(lines_per_turn "$loop")" \
            'BEGIN { printf "  %-8s %6.0f (%d lines a turn)\n", n, (l - s) / (100000 * k), k }'
    done
else
    echo "valgrind is missing: no instruction counts"
fi

echo "profiles: SETENTRY of N keys then GETENTRY of each (quorvale); configparser's round trip (python3):"
for keys in 1000 8000; do
    write_profile "$keys"
    q=$(PREPARE=fresh_profile median_seconds qv "PROFILE$keys.QVR")
    p=$(PREPARE=fresh_profile median_seconds "$python" "PROFILE$keys.py")
    eval "profile_$keys=$q"
    awk -v n="$keys" -v q="$q" -v p="$p" 'BEGIN { printf "  %5d keys %8.3f s %8.3f s %9.1fx\n", n, q, p, q / p }'
done
awk -v a="$profile_1000" -v b="$profile_8000" 'BEGIN { printf "  8,000 keys take %.1fx the time of 1,000 (goal: at most 10x)\n", b / a }'
echo "load average at end: $(load_average)"
