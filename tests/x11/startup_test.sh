#!/usr/bin/env bash
# What a run on the X11 desktop starts (under x11_session.sh), seen from outside: a run that needs
# no box, window or clipboard never maps Qt's X platform nor SDL2 (read in /proc/PID/maps while it
# waits), one that uses the clipboard and shows a box does, and with no session bus none leaves a
# process behind (the D-Bus daemon libdbus would launch for the display as Qt's accessibility
# bridge asks for the bus) nor hands its refusal of one to a program it starts.
# Usage: startup_test.sh QUORVALE
set -uo pipefail
qv="$1"
. "$(dirname "$0")/checks.sh"
command -v dbus-launch >/dev/null || { echo "startup_test: dbus-launch is not installed (scripts/install-deps.sh)" >&2; exit 1; }
cd "$work" || exit 1
# The session of a user who has no bus: libdbus would launch one for the display.
unset DBUS_SESSION_BUS_ADDRESS

# The processes whose environment names this display (this shell's own included: the same before
# and after; those of the listing itself have ended by the time it is compared).
display_processes() {
  for p in /proc/[0-9]*; do
    grep -qsz "^DISPLAY=$DISPLAY\$" "$p/environ" && echo "${p#/proc/}"
  done | sort
}

# name | script lines (the maps are read while the last waits; a box stays until the time limit
# ends the run) | Qt's platform mapped | the run's status
cases=(
  'one line|#A = 1;WAIT 2|no|0'
  'window commands|#X = XPOS;$[0] = ACTIVEWINDOW;WAIT 2|no|0'
  'the clipboard and a box|$[0] = "qv";SETCLIPBOARD 0;RUN "sh BUS.SH";MESSAGE "x"|yes|124'
)
# The maps of the running process $1: where Qt is expected ($2 yes), as soon as they show it (at
# most 3 s, while the box waits); else a second into the run, while its last line waits.
maps_of() {
  local maps=""
  [ "$2" = yes ] || { sleep 1; cat "/proc/$1/maps" 2>/dev/null; return; }
  for _ in $(seq 1 30); do
    sleep 0.1
    maps="$(cat "/proc/$1/maps" 2>/dev/null)"
    grep -q 'libQt6XcbQpa' <<<"$maps" && break
  done
  echo "$maps"
}
# What a program the run starts sees of the session bus.
echo 'echo "[$DBUS_SESSION_BUS_ADDRESS]" >BUS.TXT' >BUS.SH
for row in "${cases[@]}"; do
  IFS='|' read -r name lines qt expected <<<"$row"
  tr ';' '\n' <<<"$lines" | sed 's/$/\r/' >RUN.QVR
  display_processes >before.txt
  rm -f BUS.TXT
  "$qv" --desktop=x11 --time-limit=4 RUN.QVR </dev/null >/dev/null 2>run.err &
  pid=$!
  maps="$(maps_of "$pid" "$qt")"
  status=0
  wait "$pid" || status=$?
  [ "$status" = "$expected" ] || fail "$name: status $status, expected $expected: $(cat run.err)"
  [ -n "$maps" ] || fail "$name: the run had ended before its maps were read"
  mapped=no
  grep -q 'libQt6XcbQpa\|libqxcb' <<<"$maps" && mapped=yes
  [ "$mapped" = "$qt" ] || fail "$name: Qt's X platform mapped: $mapped, expected $qt"
  grep -q 'libSDL2' <<<"$maps" && fail "$name: SDL2 was mapped by a run that plays no sound"
  sleep 0.3  # a daemon launched for the display forks away from the run
  display_processes >after.txt
  left=""
  for p in $(comm -13 before.txt after.txt); do [ -d "/proc/$p" ] && left+=" $p"; done
  if [ -n "$left" ]; then
    fail "$name: processes of this display outlived the run: $(for p in $left; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
    kill $left 2>/dev/null
  fi
  if [ "$qt" = yes ]; then
    [ "$(cat BUS.TXT 2>/dev/null)" = "[]" ] || fail "$name: the started program's bus address: $(cat BUS.TXT 2>/dev/null)"
  fi
done

[ "$failures" = 0 ] && echo "x11 start-up: all passed"
exit "$((failures > 0))"
