#!/usr/bin/env bash
# Runs a command beside a private headless KWin (kwin_wayland --virtual, 1280x800) on a private
# session bus (dbus-run-session), in private HOME, configuration and runtime folders; KWin is
# stopped by its process id when the command ends. The installed kwin_wayland carries a file
# capability that a container may refuse to run ("Operation not permitted"): a copy without it is
# run then. KWin runs without its permission checks (every client gets window management and fake
# input) unless --checks comes first; then only a program a .desktop file entitles gets them, and
# KWin also looks for .desktop files under the empty prefix QV_KWIN_PREFIX it gets (its share/,
# for a copy of this program installed there while KWin runs). The command gets WAYLAND_DISPLAY as
# an absolute path, the bus in DBUS_SESSION_BUS_ADDRESS and KWin's log in KWIN_LOG. A missing tool
# is a failure, never a skip.
# Usage: kwin_session.sh [--checks] COMMAND [ARGS...]
set -euo pipefail
if [ "${1:-}" = --inside ]; then
  shift
  checks="$1" work="$2"
  shift 2
  kwin=kwin_wayland
  if ! kwin_wayland --version >/dev/null 2>&1; then
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    kwin="$work/kwin_wayland"
  fi
  no_checks=(env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1)
  data_dirs=/usr/local/share:/usr/share
  if [ "$checks" = yes ]; then
    no_checks=(env)
    export QV_KWIN_PREFIX="$work/prefix"
    mkdir -p "$QV_KWIN_PREFIX/share/applications"
    data_dirs="$QV_KWIN_PREFIX/share:$data_dirs"
  fi
  (cd "$work" && exec "${no_checks[@]}" XDG_DATA_DIRS="$data_dirs" \
    "$kwin" --virtual --width 1280 --height 800 --socket qv-kwin --no-lockscreen) >"$work/kwin.log" 2>&1 &
  kwin_pid=$!
  trap 'kill "$kwin_pid" 2>/dev/null; wait "$kwin_pid" 2>/dev/null' EXIT
  up=""
  for _ in $(seq 1 200); do
    if [ -S "$XDG_RUNTIME_DIR/qv-kwin" ] && dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.kde.KWin 2>/dev/null | grep -q 'boolean true'; then
      up=yes; break
    fi
    kill -0 "$kwin_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$up" ]; then
    echo "kwin_session: KWin did not start:" >&2; cat "$work/kwin.log" >&2; exit 1
  fi
  export WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/qv-kwin"
  export KWIN_LOG="$work/kwin.log"
  # The command's own runtime folder (Qt wants one it owns).
  export XDG_RUNTIME_DIR="$work/client"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  status=0
  "$@" || status=$?
  exit "$status"
fi

checks=no
[ "${1:-}" = --checks ] && { checks=yes; shift; }
for tool in kwin_wayland dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "kwin_session: $tool is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/home"
# KWin and the bus inherit these: nothing of the user's own configuration is read or written.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY DISPLAY DBUS_SESSION_BUS_ADDRESS SWAYSOCK
exec dbus-run-session -- bash "$0" --inside "$checks" "$work" "$@"
