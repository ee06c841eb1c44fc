#!/usr/bin/env bash
# Choosing the Wayland desktop (under sway_session.sh): WAYLAND_DISPLAY makes it the default even
# beside DISPLAY; a socket nobody serves, or a compositor this program has no adapter for (sway
# without its IPC socket), is a bad command line (status 64) that says what is missing.
# Usage: choosing_test.sh QUORVALE
set -euo pipefail
qv="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
printf 'END\r\n' >S.QVR

# name | environment | options | status | text on standard error
while IFS='|' read -r name env opts want_status want_text; do
  status=0
  env $env "$qv" $opts S.QVR </dev/null >/dev/null 2>err || status=$?
  [ "$status" = "$want_status" ] || fail "$name: status $status, expected $want_status"
  grep -qF -- "$want_text" err || { fail "$name: no [$want_text] on standard error"; cat err >&2; }
done <<EOF_CASES
WAYLAND_DISPLAY set: wayland by default|DISPLAY=:987|--trace --tick=0|0|quorvale: desktop wayland (sway)
--desktop=x11 beside WAYLAND_DISPLAY|DISPLAY=:987|--desktop=x11|64|cannot open the X display :987
a socket nobody serves|WAYLAND_DISPLAY=$work/none|--tick=0|64|quorvale: --desktop=wayland: no Wayland compositor answers at WAYLAND_DISPLAY=$work/none
no adapter for the compositor|SWAYSOCK=|--desktop=wayland --tick=0|64|no way to place windows on this wlroots compositor: sway's IPC: SWAYSOCK is not set
no runtime folder for a socket's name|XDG_RUNTIME_DIR= WAYLAND_DISPLAY=wayland-1|--tick=0|64|quorvale: --desktop=wayland: XDG_RUNTIME_DIR is not set, so no Wayland socket can be found
wayland with a scenario||--desktop=wayland --scenario=S.QVR|64|--scenario belongs to the simulated desktop
a desktop nobody knows||--desktop=mir|64|--desktop takes sim, x11 or wayland
EOF_CASES
[ "$failures" -eq 0 ] && echo "choosing the wayland desktop: all passed"
exit $((failures > 0))
