# What the Wayland test scripts share, sourced by each after setting $qv (the program): the X11
# tests' checks (a private work folder in $work, made current; fail, wait_for, $stop_at_exit), the
# programs on Wayland, expect_eq, run_script, which runs NAME.QVR and fails on a status but 0, and
# check_clipboard_both_ways.
. "$(dirname "${BASH_SOURCE[0]}")/../x11/checks.sh"
cd "$work"
export GDK_BACKEND=wayland QT_QPA_PLATFORM=wayland
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected [$3], got [$2]"; }

run_script() {  # name; the script is in $1.QVR
  local status=0
  "$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 "$1.QVR" </dev/null 2>"$1.err" || status=$?
  [ "$status" = 0 ] || { fail "$1 ended with status $status"; cat "$1.err" >&2; }
}

# A run reads what another client put on the clipboard and serves what it sets to another client
# (wl-clipboard) while it runs; Ctrl+C ends it with status 130.
check_clipboard_both_ways() {
  local keep="$stop_at_exit" clip_pid served status=0
  printf 'outside \xc3\xa9\nline two' | wl-copy
  printf '%s\r\n' 'GETCLIPBOARD 0' 'WRITETO "CLIP.DAT" 0 1' '$[5] = "set by qv " & ANSI 233' '$[6] = "end"' \
    'SETCLIPBOARD 5 6' 'WAIT 3' >CLIP.QVR
  "$qv" --desktop=wayland --dialogs=console --tick=10 CLIP.QVR </dev/null 2>CLIP.err &
  clip_pid=$!
  stop_at_exit="$keep $clip_pid"
  for _ in $(seq 1 100); do
    served="$(timeout 1 wl-paste -n 2>/dev/null || true)"
    [ "$served" = "$(printf 'set by qv \xc3\xa9\nend')" ] && break
    sleep 0.1
  done
  expect_eq "the clipboard served to another client" "$served" "$(printf 'set by qv \xc3\xa9\nend')"
  expect_eq "the clipboard read from another client" "$(cat CLIP.DAT)" "$(printf 'outside \xe9\r\nline two\r\n')"
  kill -INT "$clip_pid"
  wait "$clip_pid" || status=$?
  stop_at_exit="$keep"
  expect_eq "exit status after Ctrl+C" "$status" "130"
}
