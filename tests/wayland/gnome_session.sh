#!/usr/bin/env bash
# Runs a command beside a private headless GNOME Shell (one virtual monitor of 1280x800) with
# Quorvale's shell extension enabled. The shell gets a private session bus and a second private bus
# as its system bus (so it waits for no logind), and HOME, the XDG folders and the runtime folder of
# its own, set before the session bus starts since dconf, which the bus starts, inherits the bus's
# environment. Each is stopped by its process id when the command ends. The command gets
# WAYLAND_DISPLAY as an absolute path and DBUS_SESSION_BUS_ADDRESS. A missing tool is a failure,
# never a skip. Usage: gnome_session.sh EXTENSION_DIR COMMAND [ARGS...]
set -euo pipefail
extension="$1"
shift
for tool in gnome-shell dbus-daemon gsettings gdbus; do
  command -v "$tool" >/dev/null || { echo "gnome_session: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -f "$extension/metadata.json" ] || { echo "gnome_session: no extension at $extension" >&2; exit 1; }
uuid="$(basename "$extension")"

work="$(mktemp -d)"
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/gnome-shell/extensions" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -r "$extension" "$XDG_DATA_HOME/gnome-shell/extensions/$uuid"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

# The system bus: anyone may own any name and send anything on it.
cat >"$work/system.conf" <<EOF_CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path=$work/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
</busconfig>
EOF_CONF
dbus-daemon --config-file="$work/system.conf" --nofork --nopidfile >"$work/system_bus.log" 2>&1 &
pids+=($!)
dbus-daemon --session --address="unix:path=$work/session_bus" --nofork --nopidfile >"$work/session_bus.log" 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system_bus" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session_bus"
for _ in $(seq 1 100); do
  [ -S "$work/system_bus" ] && [ -S "$work/session_bus" ] && break
  sleep 0.05
done

gsettings set org.gnome.shell enabled-extensions "['$uuid']"
gsettings set org.gnome.shell disable-user-extensions false
display=qv-gnome-$$
gnome-shell --headless --wayland --virtual-monitor 1280x800 --wayland-display "$display" >"$work/shell.log" 2>&1 &
shell_pid=$!
pids+=($shell_pid)
up=""
for _ in $(seq 1 300); do
  if [ -S "$XDG_RUNTIME_DIR/$display" ] &&
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner \
      org.quorvale.Shell 2>/dev/null | grep -q true; then
    up=yes
    break
  fi
  kill -0 "$shell_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$up" ]; then
  echo "gnome_session: GNOME Shell did not start with the extension:" >&2; tail -n 40 "$work/shell.log" >&2; exit 1
fi
export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/$display" GNOME_SESSION_LOG="$work/shell.log"

status=0
"$@" || status=$?
exit "$status"
