# What the scripts that drive the editor on an X server share, sourced after checks.sh (which
# stops the program in $stop_at_exit and has wait_for): whether one of the program's drop-down
# menus is on the screen.
menu_open() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU &&
      xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
