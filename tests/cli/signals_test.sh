# SIGTERM and SIGHUP end a run on the simulated desktop at once, with 143 and 129 (the X11 desktop
# with a sound playing: tests/x11/signals_test.sh). Each run is stopped by its process id.
. "$(dirname "$0")/lib.sh"

# Starts quorvale on a script that never ends, sends it signal $1 once it runs, and sets status;
# a run still alive two seconds later is killed, and fails the case.
signal_run() {
    status=0
    "$qv" --desktop=sim --tick=0 LOOP.QVR </dev/null >"$out" 2>"$err" &
    local pid=$!
    for _ in $(seq 1 100); do [ -e started ] && break; sleep 0.02; done
    kill -"$1" "$pid"
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        fail "still running after SIG$1"
    fi
    wait "$pid" || status=$?
    rm -f started
}

script LOOP.QVR 'WRITETO "started" 0 0' ':Again' 'GOTO Again'

case_of "SIGTERM ends a busy run with 143"
signal_run TERM
expect_status 143

case_of "SIGHUP ends it with 129"
signal_run HUP
expect_status 129

case_of "a SIGHUP ignored by whatever started the run stays ignored (nohup)"
status=0
(trap '' HUP; exec "$qv" --desktop=sim --tick=0 LOOP.QVR </dev/null >"$out" 2>"$err") &
pid=$!
for _ in $(seq 1 100); do [ -e started ] && break; sleep 0.02; done
kill -HUP "$pid"
sleep 0.2
kill -0 "$pid" 2>/dev/null || fail "SIGHUP ended a run that ignores it"
kill -TERM "$pid"
wait "$pid" || status=$?
expect_status 143
rm -f started

finish
