# What the X11 test scripts share, sourced by each: a private work folder in $work (removed at
# exit), the programs started in the background whose pids a test puts in $stop_at_exit (stopped at
# exit), fail, which reports a failed check and counts it in $failures, and wait_for.
work="$(mktemp -d)"
stop_at_exit=""
trap '[ -n "$stop_at_exit" ] && kill $stop_at_exit 2>/dev/null && wait $stop_at_exit 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
# Waits up to twenty seconds for the command to succeed.
wait_for() {
  for _ in $(seq 1 400); do "$@" && return 0; sleep 0.05; done
  return 1
}
