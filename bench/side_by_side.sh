#!/usr/bin/env bash
# Every speed and memory figure of the batch runner, each beside its anchor, from one run:
#   - a loop of 2,000,000 executed lines (--tick=0) beside bash doing the same sum;
#   - start-up and exit of a one-line script beside `bash -c true` (the two timed in turns), and
#     the peak memory; the same for quorvale-desktop on the simulated desktop (what every run
#     cost before the split);
#   - start-up and exit on the X11 desktop (a private X server): quorvale handing the run over to
#     quorvale-desktop, beside quorvale-desktop started directly (in turns), so the hand-over's
#     cost shows;
#   - COPY of one 256 MiB file and of a folder of 1,000 small files beside cp (in turns).
# Each figure is the median of RUNS runs (whole processes, timed from outside). Every run's
# result is checked, so a run that stopped early cannot pass for a fast one.
# Usage: bench/side_by_side.sh [BUILD_DIR] [RUNS]   (a RelWithDebInfo or Release build)
set -euo pipefail
source "$(dirname "$0")/bench_lib.sh"
command -v /usr/bin/time > /dev/null || { echo "/usr/bin/time is needed for the peak memory" >&2; exit 1; }

loop_count=1000000
startup_batch=100  # start-ups timed together, so the clock's own cost is spread over them
x11_batch=20       # the same on the X11 desktop, where a start-up costs much more
big_mib=256
small_files=1000

# --- The loop ---
printf 'FOR !I 1 %d\r\n!S = !S + !I\r\nNEXT\r\nIF !S NE 1784293664 THEN SUMISWRONG\r\n' "$loop_count" > LOOP.QVR
bash_loop() {
    local s=0 i
    for ((i = 1; i <= loop_count; i++)); do s=$((s + i)); done
    [ "$s" = 500000500000 ]
}
export -f bash_loop
export loop_count

# --- Start-up and exit ---
printf '#A = 1\r\n' > ONE.QVR
qv_starts() { for ((k = 0; k < startup_batch; k++)); do qv ONE.QVR || return 1; done; }
qv_desktop() { "$bin-desktop" --desktop=sim --tick=0 --windir="$work" --drive=C="$work" "$@"; }
desktop_starts() { for ((k = 0; k < startup_batch; k++)); do qv_desktop ONE.QVR || return 1; done; }
# The peak resident memory, in KB, of one run of the program "$@".
peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
bash_starts() { for ((k = 0; k < startup_batch; k++)); do bash -c true || return 1; done; }

# --- COPY of one large file ---
head -c "$((big_mib * 1048576))" /dev/urandom > BIG.BIN
printf 'COPY C:\\BIG.BIN C:\\COPY.BIN\r\n' > COPYBIG.QVR
remove_big_copy() { rm -f COPY.BIN; }
check_big_copy() { cmp -s BIG.BIN COPY.BIN || { echo "a copy of BIG.BIN differs" >&2; exit 1; }; }
qv_copy_big() { qv COPYBIG.QVR; }
cp_copy_big() { cp BIG.BIN COPY.BIN; }

# --- COPY of many small files ---
mkdir SRC
(cd SRC && for ((i = 0; i < small_files; i++)); do printf 'file %s\r\n' "$i" > "F$i.TXT"; done)
printf 'COPY C:\\SRC\\*.TXT C:\\DST\r\n' > COPYMANY.QVR
fresh_destination() { rm -rf DST && mkdir DST; }
check_many_copy() { diff -r SRC DST > /dev/null || { echo "the copied folder differs" >&2; exit 1; }; }
qv_copy_many() { qv COPYMANY.QVR; }
cp_copy_many() { sh -c 'cp SRC/*.TXT DST/'; }

echo "machine: $(nproc) cores; load average at start: $(load_average)"
echo "medians of $runs runs"

loop_qv=$(median_seconds qv LOOP.QVR)
loop_sh=$(median_seconds bash -c bash_loop)
pair=$(median_pair qv_starts bash_starts)
read -r start_qv start_sh <<<"$pair"
start_desktop=$(median_seconds desktop_starts)
peak_one=$(peak_kb "$bin" --desktop=sim --tick=0 --windir="$work" --drive=C="$work" ONE.QVR)
peak_desktop=$(peak_kb "$bin-desktop" --desktop=sim --tick=0 --windir="$work" --drive=C="$work" ONE.QVR)
peak_loop=$(peak_kb "$bin" --desktop=sim --tick=0 --windir="$work" --drive=C="$work" LOOP.QVR)
x11_starts=$("$root/bench/x11_startup.sh" "$build" "$runs" "$x11_batch")
# Each copy beside cp in turns; the last of cp's copies is checked, and each of COPY's in a run of its own.
pair=$(PREPARE=remove_big_copy median_pair qv_copy_big cp_copy_big)
read -r big_qv big_cp <<<"$pair"
check_big_copy
remove_big_copy && qv_copy_big > /dev/null && check_big_copy
pair=$(PREPARE=fresh_destination median_pair qv_copy_many cp_copy_many)
read -r many_qv many_cp <<<"$pair"
check_many_copy
fresh_destination && qv_copy_many > /dev/null && check_many_copy

awk -v lq="$loop_qv" -v ls="$loop_sh" -v n="$loop_count" -v sq="$start_qv" -v ss="$start_sh" -v b="$startup_batch" \
    -v p1="$peak_one" -v pl="$peak_loop" -v bq="$big_qv" -v bc="$big_cp" -v mib="$big_mib" \
    -v mq="$many_qv" -v mc="$many_cp" -v files="$small_files" -v xb="$x11_batch" \
    -v sd="$start_desktop" -v pd="$peak_desktop" \
    -v x11="$x11_starts" 'BEGIN {
    split(x11, x, " ")
    printf "%-34s %12s %12s %10s   %s\n", "figure", "quorvale", "anchor", "ratio", "goal"
    printf "%-34s %10.3f s %10.3f s %9.1fx   >= 20x faster than bash (%.0f ns a line)\n",
           "loop, " 2 * n " lines / bash", lq, ls, ls / lq, lq / (2 * n) * 1e9
    printf "%-34s %9.2f ms %9.2f ms %10.2f   <= 1.2 of bash -c true\n",
           "start-up and exit / bash -c true", sq / b * 1000, ss / b * 1000, sq / ss
    printf "%-34s %9.2f ms %9.2f ms %10.2f   (all in one program, as before the split)\n",
           "the same, quorvale-desktop on sim", sd / b * 1000, ss / b * 1000, sd / ss
    printf "%-34s %9.2f ms %9.2f ms %10.2f   (the second: quorvale-desktop started directly)\n",
           "start-up and exit on X11, wall", x[1] / xb * 1000, x[3] / xb * 1000, x[1] / x[3]
    printf "%-34s %9.2f ms %9.2f ms %10.2f   (the same, CPU time)\n",
           "start-up and exit on X11, CPU", x[2] / xb * 1000, x[4] / xb * 1000, x[2] / x[4]
    printf "%-34s %9.2f MB %12s %10s   <= 5 MB\n", "peak memory, one-line script", p1 / 1024, "", ""
    printf "%-34s %9.2f MB %12s %10s\n", "peak memory, desktop program, sim", pd / 1024, "", ""
    printf "%-34s %9.2f MB %12s %10s\n", "peak memory, the loop", pl / 1024, "", ""
    printf "%-34s %10.3f s %10.3f s %10.2f   >= 0.9 of cp (throughput)\n",
           "COPY " mib " MiB file / cp", bq, bc, bc / bq
    printf "%-34s %10.3f s %10.3f s %10.2f   >= 0.9 of cp (throughput)\n",
           "COPY " files " small files / cp", mq, mc, mc / mq
    # The copies less one start-up as measured above, to judge the copy itself while start-up
    # is far above that of a shell; the figure of cp keeps its own start-up.
    s1 = sq / b
    printf "%-34s %10.3f s %10.3f s %10.2f\n", "  the same less one start-up", bq - s1, bc, bc / (bq - s1)
    printf "%-34s %10.3f s %10.3f s %10.2f\n", "  the same less one start-up", mq - s1, mc, mc / (mq - s1)
}'
echo "load average at end: $(load_average)"
