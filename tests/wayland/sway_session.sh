#!/usr/bin/env bash
# Runs a command beside a private headless sway: started as an unprivileged user (sway refuses to
# run as root; the user qv-wayland is made when missing), in a private runtime folder, stopped by
# its process id when the command ends. The command gets WAYLAND_DISPLAY and SWAYSOCK as absolute
# paths, so it reaches the compositor whoever it runs as. A missing tool is a failure, never a
# skip. With --xwayland first, sway also serves X programs (XWayland, started when the first one
# comes); without it sway opens no X display, so it never takes a display number from the X tests'
# servers beside it. Usage: sway_session.sh [--xwayland] COMMAND [ARGS...]
set -euo pipefail
xwayland=disable
[ "${1:-}" = --xwayland ] && { xwayland=enable; shift; }
here="$(cd "$(dirname "$0")" && pwd)"
for tool in sway swaymsg foot; do
  command -v "$tool" >/dev/null || { echo "sway_session: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
sway_pid=""
cleanup() {
  [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

runtime="$work/runtime"
mkdir -m 700 "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  user=qv-wayland
  id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  chown "$user:" "$runtime"
  chmod 755 "$work"
  as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --init-groups)
fi

# sway's user may not reach the source folder: its configuration is copied beside its runtime.
sed "s/^xwayland disable\$/xwayland $xwayland/" "$here/sway.conf" >"$work/sway.conf"
chmod 644 "$work/sway.conf"
(cd "$runtime" && exec env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
  "${as_user[@]}" sway -c "$work/sway.conf") >"$work/sway.log" 2>&1 &
sway_pid=$!
sock=""
for _ in $(seq 1 200); do
  sock="$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1 || true)"
  [ -n "$sock" ] && [ -S "$runtime/wayland-1" ] && swaymsg -s "$sock" -t get_version >/dev/null 2>&1 && break
  sock=""
  kill -0 "$sway_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$sock" ]; then
  echo "sway_session: sway did not start:" >&2; cat "$work/sway.log" >&2; exit 1
fi
export WAYLAND_DISPLAY="$runtime/wayland-1" SWAYSOCK="$sock"
unset DISPLAY
# The command's own runtime folder (Qt wants one it owns).
export XDG_RUNTIME_DIR="$work/client"
mkdir -m 700 "$XDG_RUNTIME_DIR"

status=0
"$@" || status=$?
exit "$status"
