#!/usr/bin/env bash
# Runs a command on a private X server with a window manager: Xvfb on a display number it picks
# itself (-displayfd, so parallel runs never collide), openbox, and a private runtime folder for
# Qt. Both servers are stopped by their process ids when the command ends. A missing server or
# window manager is a failure, never a skip. QV_WM names another window manager (xfwm4, icewm,
# fluxbox, metacity, i3) or none. Usage: x11_session.sh COMMAND [ARGS...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
wm="${QV_WM:-openbox}"
for tool in Xvfb xprop $([ "$wm" = none ] || echo "$wm"); do
  command -v "$tool" >/dev/null || { echo "x11_session: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid="" wm_pid="" bus_pid=""
# A window manager that does not end on SIGTERM (fluxbox) is killed after a moment.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 40); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  [ -n "$wm_pid" ] && stop "$wm_pid"
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>"$work/xvfb.log" &
xvfb_pid=$!
display=""
read -r -t 20 display <"$work/displayfd" || true
if [ -z "$display" ]; then
  echo "x11_session: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# xfwm4 reads its settings through xfconf, which needs a session bus: a private one. Elsewhere a
# Qt program of the tests' own (the program refuses by itself) launches no bus for the display.
if [ "$wm" = xfwm4 ]; then
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
elif [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS=disabled:
fi
# Each in place of the subshell it starts in, so that its process id is the one stopped.
start_wm() {
  case "$wm" in
    openbox) exec openbox --config-file "$here/openbox-rc.xml" ;;
    xfwm4) exec xfwm4 --compositor=off --sm-client-disable ;;
    metacity) exec metacity --sm-disable ;;
    i3) exec i3 -c "$here/i3-config" ;;
    # A style's background would start a wallpaper setter that, finding none, opens a message
    # window of its own, which takes the focus: a private overlay turns style backgrounds off.
    fluxbox)
      mkdir -p "$work/fluxbox"
      printf 'background: none\n' >"$work/fluxbox/overlay"
      printf 'session.styleOverlay: %s\n' "$work/fluxbox/overlay" >"$work/fluxbox/init"
      exec fluxbox -rc "$work/fluxbox/init" ;;
    *) exec "$wm" ;;
  esac
}
if [ "$wm" != none ]; then
  start_wm </dev/null >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # The window manager is up when the root window names its check window.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "x11_session: $wm ended:" >&2; cat "$work/wm.log" >&2; exit 1; }
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "x11_session: $wm did not start" >&2; cat "$work/wm.log" >&2; exit 1; }
fi

status=0
"$@" || status=$?
exit "$status"
