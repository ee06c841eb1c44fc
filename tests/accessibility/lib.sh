# What the accessibility tests share, sourced by each after tests/x11/checks.sh: writing a script
# with its failure trap, running it on the desktop $desktop, and starting a program of ours that
# reports what happens to it, waiting until it is ready on the bus.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "accessibility tests: no session bus (run under dbus-run-session)" >&2; exit 1; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); gi.require_version("Gtk", "3.0")' ||
  { echo "accessibility tests: python3-gi, gir1.2-atspi-2.0 or gir1.2-gtk-3.0 is missing (scripts/install-deps.sh)" >&2; exit 1; }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"; }

# A script's lines into $1.QVR, with the trap every script here ends with: each failure's line
# and status go to the next element from $[10] on, and the run goes on.
script() {
  local name="$1"; shift
  printf '%s\r\n' 'ONERR Fail' "$@" 'WRITETO "OUT.DAT" 0 19' 'END' ':Fail' '#V = ERRVAL' '#L = ERRLINE' \
    '$[10 + #E] = "line " & $#L & " status " & $#V' '#E = #E + 1' 'CONTINUE' >"$name.QVR"
}
run_script() {  # name [env...]: runs $1.QVR (for at most $limit seconds); standard error is kept in $1.err
  local name="$1"; shift
  local status=0
  env "$@" "$qv" --desktop="$desktop" --dialogs=console --tick=10 --time-limit="${limit:-60}" --trace "$name.QVR" </dev/null \
    2>"$name.err" || status=$?
  [ "$status" = 0 ] || { fail "$name ended with status $status"; cat "$name.err" >&2; }
  tr -d '\r' <OUT.DAT >"$name.out"
  rm -f OUT.DAT
}
# The lines of the report $1 after its "ready", joined by "|", but for the entry's own focus (which
# a window shown with the focus on its entry reports whenever the window becomes active).
report_after_ready() { sed '0,/^ready$/d; /^focus entry$/d' "$1" | paste -sd '|'; }

# Starts the program $1 with its title $2 and report $3 (and its further arguments in $extra), and
# waits until it is ready on the bus (with a control holding the focus when $4 is "focused").
start_controls() {
  : >"$3"
  "$1" "$2" "$3" ${extra:-} 2>"$3.err" &
  stop_at_exit=$!
  wait_for grep -qx ready "$3" || { fail "$2 never got ready"; cat "$3.err" >&2; return 1; }
  "$here/on_bus.py" "$stop_at_exit" "$2" ${4:-} || fail "$2 is not on the accessibility bus"
}
stop_controls() { kill "$stop_at_exit" 2>/dev/null; wait "$stop_at_exit" 2>/dev/null || true; stop_at_exit=""; }

