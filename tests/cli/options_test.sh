#!/usr/bin/env bash
# The command line: folders that must exist, values as the next word, missing values, flags.
source "$(dirname "$0")/lib.sh"

script M.QVR 'MESSAGE "hi"'
printf 'answer OK\n' >ok.scenario

case_of "mistyped --windir"
run --tick=0 --windir="$work/nosuch/win" M.QVR
expect_status 64
expect_stderr_has "quorvale: --windir: $work/nosuch/win is not an existing folder"
expect_absent "$work/nosuch"

case_of "mistyped --drive"
run --tick=0 --drive=D="$work/nosuch" M.QVR
expect_status 64
expect_stderr_has "quorvale: --drive: $work/nosuch is not an existing folder"
expect_absent "$work/nosuch"

case_of "--drive naming a file"
run --tick=0 --drive D="$work/c/M.QVR" M.QVR
expect_status 64
expect_stderr_has "is not an existing folder"

case_of "every value as the next word"
mkdir -p "$work/d"
script W.QVR 'CD D:\' 'WRITETO "D:\OUT.TXT" 0 0' 'SETENTRY "S" "K" "V" "PRIV.INI"'
run --desktop sim --tick 0 --scenario ok.scenario --transcript "$work/t.txt" --drive D="$work/d" \
    --windir "$work/windows" W.QVR
expect_status 0
expect_no_stderr
[ -e "$work/d/OUT.TXT" ] || fail "--drive D=DIR as the next word did not map D:"
expect_file_has "$work/windows/PRIV.INI" "K=V"
expect_file_has "$work/t.txt" "title="
grep -q '^0 ' "$work/t.txt" && ! grep -q '^100 ' "$work/t.txt" || fail "--tick 0 was not taken"

case_of "missing values"
for option in --tick --scenario --transcript --drive --windir --desktop --dialogs; do
    run "$option"
    expect_status 64
    expect_stderr_has "quorvale: $option needs a value"
    run "$option="
    expect_status 64
    expect_stderr_has "quorvale: $option needs a value"
done

case_of "bad values and words"
while IFS='|' read -r arg message; do
    run "$arg" M.QVR
    expect_status 64
    expect_stderr_has "quorvale: $message"
done <<'CASES'
--tick=-1|--tick takes milliseconds from 0 to 60000
--tick=60001|--tick takes milliseconds from 0 to 60000
--tick=1x|--tick takes milliseconds from 0 to 60000
--drive=1=/tmp|--drive takes L=DIR, for a drive letter L
--drive=C|--drive takes L=DIR, for a drive letter L
--desktop=win|--desktop takes sim, x11 or wayland
--quiet=yes|--quiet takes no value
--trace=1|--trace takes no value
--frobnicate|unknown option --frobnicate
--edit=A.QVR|--edit opens one script and runs none; M.QVR is one too many
--windows|--windows runs no script; M.QVR is one too many
--windows=xml|--windows takes no value or =json
--capture-scenario=c.scn|--capture-scenario runs no script; M.QVR is one too many
--record=r.qvr|--record runs no script; M.QVR is one too many
CASES

case_of "a look at the desktop runs alone"
while IFS='|' read -r first second message; do
    run "$first" "$second"
    expect_status 64
    expect_stderr_has "quorvale: $message"
done <<'CASES'
--windows|--record=r.qvr|--windows, --capture-scenario and --record each run alone
--windows=json|--check|--windows and --check do not go together
--capture-scenario=c.scn|--edit|--capture-scenario and --edit do not go together
--windows|--tick=0|--windows runs no script, so --tick has no use with it
--windows=json|--dialogs=console|--windows runs no script, so --dialogs has no use with it
--capture-scenario=c.scn|--screenshot=s.png|--capture-scenario runs no script, so --screenshot has no use with it
--record=r.qvr|--time-limit=5|--record runs no script, so --time-limit has no use with it
--windows|--drive=D=/tmp|--windows runs no script, so --drive has no use with it
CASES

case_of "the simulated desktop listed, and no recording there"
printf 'window a class="A" title="First" rect=1,2,30,40\nwindow b title="Second" state=minimized\n' >two.scenario
run --desktop=sim --scenario=two.scenario --windows
expect_status 0
expect_file_has "$out" '0x0100 "First" class="A" pid=- x=1 y=2 width=29 height=38 normal active'
expect_file_has "$out" '"Second" class="SimWindow" pid=-'
# '-' is standard output, as for --transcript, not a file of that name.
run --desktop=sim --scenario=two.scenario --capture-scenario=-
expect_status 0
expect_file_has "$out" 'window w1 class="A" title="First" rect=1,2,30,40'
expect_file_has "$out" 'active w1'
expect_absent "$PWD/-"
run --desktop=sim --record=r.qvr
expect_status 64
expect_stderr_has "quorvale: --record records a person at a real desktop"
expect_absent "$work/c/r.qvr"

case_of "the default Windows folder is made before the run"
script D.QVR 'MESSAGE WINDIRECTORY'
run --tick=0 --transcript="$work/d.txt" D.QVR
expect_status 0
[ -d "$XDG_CONFIG_HOME/quorvale/windows" ] || fail "the default Windows folder was not made"
expect_file_has "$work/d.txt" 'config\\quorvale\\windows"'

case_of "the script's own words after its name"
script P.QVR 'MESSAGE PARAMETERS'
run --tick=0 --transcript="$work/p.txt" P.QVR --tick 5
expect_status 0
expect_file_has "$work/p.txt" 'text="P.QVR --tick 5"'

finish
