#!/usr/bin/env bash
# Other programs' menus and controls through the accessibility bus, by the real program on the X11
# desktop (under dbus-run-session and x11_session.sh): against a GTK 3 and a Qt 6 program that
# write what happened to them from their own handlers (tests/accessibility/*_controls.*); then
# without a session bus, and against a program that is not on the bus, where the commands fail as
# on a desktop without these controls and --trace names the reason once.
# Usage: accessibility_test.sh QUORVALE GTK_CONTROLS QT_CONTROLS TEST_WINDOWS
set -euo pipefail
qv="$1" gtk="$2" qt="$3" tw="$4"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../x11/checks.sh"
cd "$work"
desktop=x11
. "$here/lib.sh"

# The focused control's text, FOCUSON among its siblings (case counts), then the menu bar by
# positions: File's first item, the item past the separator, an item of the Recent sub-menu, Edit's
# item; a separator, a sub-menu, an empty position and a missing pop-up are no menu to choose.
check_toolkit() {  # program title report entry-text
  local prog="$1" title="$2" report="$3" text="$4"
  start_controls "$prog" "$title" "$report" focused || return 0
  script CONTROLS "ACTIVATE \"$title\"" '$[0] = ACTIVECHILD' 'FOCUSON "Canc"' '$[1] = ACTIVECHILD' \
    'FOCUSON "cancel"' 'FOCUSON "OK"' 'CHOOSEMENU 0 0' 'CHOOSEMENU 0 4' 'CHOOSEMENU 0 3 0' 'CHOOSEMENU 1 0' \
    'CHOOSEMENU 0 2' 'CHOOSEMENU 0 3' 'CHOOSEMENU 0 9' 'CHOOSEMENU 5 0'
  run_script CONTROLS
  mapfile -t out <CONTROLS.out
  expect_eq "$title: ACTIVECHILD" "${out[0]-}" "$text"
  expect_eq "$title: ACTIVECHILD after FOCUSON" "${out[1]-}" "Cancel"
  expect_eq "$title: failures" "$(printf '%s|' "${out[@]:10:5}")" \
    "line 6 status 101|line 12 status 102|line 13 status 102|line 14 status 102|line 15 status 102|"
  # A toolkit may carry an action out after its answer: the report is awaited.
  wait_for grep -qx "activated Copy" "$report" || true
  expect_eq "$title: what the program did" "$(report_after_ready "$report")" \
    "focus Cancel|focus OK|activated New|activated Save|activated Last Report|activated Copy"
  grep -q "accessibility:" CONTROLS.err && fail "$title: a reason was traced where none was due: $(grep accessibility: CONTROLS.err)"
  stop_controls
}

check_toolkit "$gtk" "QV GTK Controls" gtk.report "Hello from GTK"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 check_toolkit "$qt" "QV Qt Controls" qt.report "Hello from Qt"

# A window without a menu bar has no menu to choose; the reason is traced once for two commands.
extra=bare start_controls "$gtk" "QV GTK Alone" alone.report focused
script BARE 'ACTIVATE "QV GTK Alone"' 'CHOOSEMENU 0 0' 'CHOOSEMENU 1 0' '$[0] = ACTIVECHILD'
run_script BARE
mapfile -t out <BARE.out
expect_eq "no menu bar: failures" "$(printf '%s|' "${out[@]:10:2}")" "line 3 status 102|line 4 status 102|"
expect_eq "no menu bar: ACTIVECHILD" "${out[0]-}" "Hello from GTK"
expect_eq "no menu bar: reasons traced" "$(grep -c "accessibility: window 'QV GTK Alone' shows no menu bar" BARE.err)" 1

# Without a session bus none is started or reached: ACTIVECHILD reads the window's title, FOCUSON
# compares the top-level windows' titles, CHOOSEMENU finds no menu bar, as on a desktop without
# these controls; the reason is traced once for the three commands.
script NOBUS 'ACTIVATE "QV GTK Alone"' '$[0] = ACTIVECHILD' 'CHOOSEMENU 0 0' 'FOCUSON "OK"'
mkdir -m 700 nobus
run_script NOBUS -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR="$work/nobus"
mapfile -t out <NOBUS.out
expect_eq "no bus: ACTIVECHILD" "${out[0]-}" "QV GTK Alone"
expect_eq "no bus: failures" "$(printf '%s|' "${out[@]:10:2}")" "line 4 status 102|line 5 status 101|"
expect_eq "no bus: reasons traced" "$(grep -c 'accessibility: no session bus' NOBUS.err)" 1
expect_eq "no bus: what the program did" "$(report_after_ready alone.report)" ""

# A program that hangs (stopped) holds each command up for a second, not for the library's own
# bound (up to fifteen seconds for a program first seen): the run's ten seconds are plenty.
kill -STOP "$stop_at_exit"
script HUNG 'CHOOSEMENU 0 0' '$[0] = ACTIVECHILD'
limit=10 run_script HUNG
mapfile -t out <HUNG.out
kill -CONT "$stop_at_exit"
expect_eq "hung: ACTIVECHILD" "${out[0]-}" "QV GTK Alone"
expect_eq "hung: failures" "$(printf '%s|' "${out[@]:10:1}")" "line 2 status 102|"
expect_eq "hung: reasons traced" "$(grep -c "accessibility: the program of window 'QV GTK Alone' does not answer" HUNG.err)" 1
stop_controls

# A program that is not on the bus (an X client of its own): the same failures, its reason traced once.
"$tw" "QV Plain" >plain.log &
stop_at_exit=$!
wait_for grep -q "mapped QV Plain" plain.log || fail "QV Plain never mapped"
script PLAIN 'ACTIVATE "QV Plain"' '$[0] = ACTIVECHILD' 'CHOOSEMENU 0 0' 'CHOOSEMENU 1 0'
run_script PLAIN
mapfile -t out <PLAIN.out
expect_eq "not on the bus: ACTIVECHILD" "${out[0]-}" "QV Plain"
expect_eq "not on the bus: failures" "$(printf '%s|' "${out[@]:10:2}")" "line 4 status 102|line 5 status 102|"
expect_eq "not on the bus: reasons traced" "$(grep -c "accessibility: the program of window 'QV Plain'.*is not on the accessibility bus" PLAIN.err)" 1
stop_controls

[ "$failures" = 0 ] || { echo "accessibility: $failures failed" >&2; exit 1; }
echo "accessibility on x11: all passed"
