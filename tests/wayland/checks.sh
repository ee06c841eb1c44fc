# What the Wayland test scripts share, sourced by each after setting $qv (the program): the X11
# tests' checks (a private work folder in $work, made current; fail, wait_for, $stop_at_exit), the
# programs on Wayland, expect_eq, and run_script, which runs NAME.QVR and fails on a status but 0.
. "$(dirname "${BASH_SOURCE[0]}")/../x11/checks.sh"
cd "$work"
export GDK_BACKEND=wayland QT_QPA_PLATFORM=wayland
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"; }

run_script() {  # name; the script is in $1.QVR
  local status=0
  "$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 "$1.QVR" </dev/null 2>"$1.err" || status=$?
  [ "$status" = 0 ] || { fail "$1 ended with status $status"; cat "$1.err" >&2; }
}
