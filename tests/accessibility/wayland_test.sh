#!/usr/bin/env bash
# Other programs' menus and controls through the accessibility bus on the Wayland desktop (under
# dbus-run-session and tests/wayland/sway_session.sh), against the GTK 3 program on Wayland: the
# same service as on X11, the program picked by the process and title sway names. Menus need no
# focus: the seat has a keyboard only once the run made its virtual one.
# Usage: wayland_test.sh QUORVALE GTK_CONTROLS
set -euo pipefail
qv="$1" gtk="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../x11/checks.sh"
cd "$work"
desktop=wayland
. "$here/lib.sh"

start_controls "$gtk" "QV GTK Wayland" gtk.report
script WAYLAND 'ACTIVATE "QV GTK Wayland"' 'CHOOSEMENU 0 4' 'CHOOSEMENU 0 2' 'CHOOSEMENU 1 0'
run_script WAYLAND
mapfile -t out <WAYLAND.out
expect_eq "failures" "$(printf '%s|' "${out[@]:10:1}")" "line 4 status 102|"
wait_for grep -qx "activated Copy" gtk.report || true
expect_eq "what the program did" "$(report_after_ready gtk.report)" "activated Save|activated Copy"
stop_controls

[ "$failures" = 0 ] || { echo "accessibility on wayland: $failures failed" >&2; exit 1; }
echo "accessibility on wayland: all passed"
