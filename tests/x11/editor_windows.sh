# What the scripts that drive the editor on an X server share, sourced after checks.sh: the
# editor's process id (set it when starting the editor), which ends it at exit along with $work;
# waiting for a condition; and whether one of the program's drop-down menus is on the screen.
editor_pid=""
stop_editor() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null && { wait "$editor_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap stop_editor EXIT

# Waits up to twenty seconds for the command to succeed.
wait_for() {
  for _ in $(seq 1 400); do "$@" && return 0; sleep 0.05; done
  return 1
}

menu_open() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU &&
      xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
