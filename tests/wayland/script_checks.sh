# What the Wayland script tests share, sourced by each after setting $qv (the program): the X11
# tests' checks (tests/x11/checks.sh: $work, $stop_at_exit, fail, wait_for), the test programs
# on Wayland, the work folder as the current one, expect_eq and run_script.
. "$(dirname "${BASH_SOURCE[0]}")/../x11/checks.sh"
cd "$work"
export GDK_BACKEND=wayland QT_QPA_PLATFORM=wayland
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"; }

run_script() {  # name; the script is in $1.QVR
  local status=0
  "$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 "$1.QVR" </dev/null 2>"$1.err" || status=$?
  [ "$status" = 0 ] || { fail "$1 ended with status $status"; cat "$1.err" >&2; }
}
