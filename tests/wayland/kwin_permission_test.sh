#!/usr/bin/env bash
# KWin with its permission checks (under kwin_session.sh --checks): a copy of the program that no
# .desktop file names is refused KWin's window list and fake input, and says what to install
# (status 64); once `cmake --install` has put the program and its .desktop file under the prefix
# KWin reads, the installed program lists a GTK window, types into it and reads the lock keys, KWin
# not restarted.
# Usage: kwin_permission_test.sh QUORVALE BUILD_DIR
set -euo pipefail
qv="$1" build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
command -v cmake >/dev/null || { echo "kwin permission: cmake is not installed" >&2; exit 1; }
. "$here/checks.sh"

/usr/bin/python3 "$here/gtk_probe.py" 'QV GTK Probe' >GTK.rec 2>GTK.err &
gtk_pid=$!
stop_at_exit=$gtk_pid
printf '%s\r\n' 'WAIT UNTIL "QV GTK Probe" OPENS' 'ACTIVATE "QV GTK Probe"' 'SENDKEYS "ok"' \
  'TITLEFILL 0 9' 'WRITETO "TITLES.DAT" 0 9' >TYPE.QVR

status=0
"$qv" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 TYPE.QVR </dev/null 2>REFUSED.err || status=$?
expect_eq "status without the .desktop file" "$status" "64"
for words in "org_kde_plasma_window_management" "cmake --install" "X-KDE-Wayland-Interfaces" \
  "Exec=$(readlink -f "$(dirname "$qv")")/quorvale-desktop"; do
  grep -qF -- "$words" REFUSED.err || fail "the refusal does not say [$words]: $(cat REFUSED.err)"
done

cmake --install "$build" --prefix "$QV_KWIN_PREFIX" >install.log 2>&1 || { fail "cmake --install failed"; cat install.log >&2; }
grep -qx "Exec=$QV_KWIN_PREFIX/bin/quorvale-desktop" "$QV_KWIN_PREFIX/share/applications/quorvale-wayland.desktop" ||
  fail "the installed .desktop file names [$(grep '^Exec=' "$QV_KWIN_PREFIX/share/applications/quorvale-wayland.desktop")]"
# KWin finds the new file when it next looks at its folders' times: a refusal meanwhile is retried.
for _ in $(seq 1 20); do
  status=0
  "$QV_KWIN_PREFIX/bin/quorvale" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 TYPE.QVR </dev/null \
    2>ALLOWED.err || status=$?
  [ "$status" = 64 ] || break
  sleep 0.5
done
expect_eq "status of the installed program" "$status" "0"
[ "$status" = 0 ] || cat ALLOWED.err >&2
sleep 0.3
expect_eq "text GTK received from the installed program" "$(grep '^text ' GTK.rec | tail -n 1)" "text ok"
grep -q $'^QV GTK Probe\r$' TITLES.DAT 2>/dev/null || fail "TITLEFILL does not list the GTK window"
# The key states are granted too: a run reads the Num Lock another run left on.
printf '%s\r\n' 'KEYON NUM' >NUMON.QVR
printf '%s\r\n' '$[0] = LEDS' 'KEYOFF NUM' 'WRITETO "NUMLEDS.DAT" 0 0' >NUMREAD.QVR
for script in NUMON NUMREAD; do
  "$QV_KWIN_PREFIX/bin/quorvale" --desktop=wayland --dialogs=console --tick=10 --time-limit=30 $script.QVR </dev/null \
    2>$script.err || fail "$script ended with status $?: $(cat $script.err)"
done
expect_eq "LEDS after a run that left Num Lock on" "$(tr -d '\r\n' <NUMLEDS.DAT 2>/dev/null)" " N "

[ "$failures" -eq 0 ] || { echo "kwin permission: $failures failed" >&2; exit 1; }
echo "kwin permission: all passed"
