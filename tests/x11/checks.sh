# What the X11 test scripts share, sourced by each: a private work folder in $work (removed at
# exit) and fail, which reports a failed check and counts it in $failures.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
