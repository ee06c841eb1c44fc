#!/usr/bin/env bash
# Choosing the desktop, with no X server needed: the default follows DISPLAY, and --desktop=x11
# without a usable display, or with an option only the simulated desktop has, is a bad command
# line (status 64) with a clear reason. Usage: choosing_test.sh QUORVALE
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
  env -u DISPLAY $env "$qv" $opts S.QVR </dev/null >/dev/null 2>err || status=$?
  [ "$status" = "$want_status" ] || fail "$name: status $status, expected $want_status"
  grep -qF -- "$want_text" err || { fail "$name: no [$want_text] on standard error"; cat err >&2; }
done <<'EOF_CASES'
no DISPLAY: the simulated desktop||--trace --tick=0|0|quorvale: desktop sim
x11 and no DISPLAY||--desktop=x11|64|quorvale: --desktop=x11: cannot open the X display (DISPLAY is not set)
x11 and a display nobody serves|DISPLAY=:987|--desktop=x11|64|cannot open the X display :987
DISPLAY set: x11 by default|DISPLAY=:987||64|cannot open the X display :987
x11 with a scenario|DISPLAY=:987|--desktop=x11 --scenario=S.QVR|64|--scenario belongs to the simulated desktop
x11 with a transcript|DISPLAY=:987|--transcript=-|64|--transcript belongs to the simulated desktop
x11 with scripted answers|DISPLAY=:987|--dialogs=scenario|64|--dialogs=scenario belongs to the simulated desktop
x11 with a screenshot|DISPLAY=:987|--screenshot=P.png|64|--screenshot belongs to the simulated desktop
EOF_CASES
[ ! -e P.png ] || fail "a refused --screenshot wrote P.png"
[ "$failures" -eq 0 ] && echo "choosing the desktop: all passed"
exit $((failures > 0))
