#!/bin/sh
# Whole-process timing of COPY, REN and DEL over one folder of many small files, beside cp, a
# rename loop's equivalent (mv of the folder's files one by one is far slower, so the shell's
# figure is cp's) and rm doing the same work: all three commands must stay linear in the size of
# the folder. Usage: bench/folder_bench.sh QUORVALE_BINARY [FILES]
# Prints each time and the ratio COPY / cp.
set -eu
bin=${1:?usage: folder_bench.sh QUORVALE_BINARY [FILES]}
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
files=${2:-20000}
work=$(mktemp -d "${TMPDIR:-/tmp}/qvfolderbench.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

mkdir "$work/SRC" "$work/DST" "$work/CPDST"
(cd "$work/SRC" && i=0 && while [ "$i" -lt "$files" ]; do printf 'file %s\r\n' "$i" > "F$i.TXT"; i=$((i + 1)); done)
printf 'COPY C:\\SRC\\*.TXT C:\\DST\r\n' > "$work/COPY.QVR"
printf 'REN C:\\DST\\*.TXT *.BAK\r\n' > "$work/REN.QVR"
printf 'DEL C:\\DST\\*.BAK\r\n' > "$work/DEL.QVR"

now() { date +%s.%N; }
elapsed() {  # seconds taken by "$@"
    t0=$(now); "$@" > /dev/null; t1=$(now)
    echo "$t1 - $t0" | bc -l
}
run() { "$bin" --desktop=sim --tick=0 --drive=C="$work" "$work/$1"; }

cd "$work"
copy=$(elapsed run COPY.QVR)
[ "$(ls DST | wc -l)" -eq "$files" ] || { echo "COPY did not copy every file" >&2; exit 1; }
ren=$(elapsed run REN.QVR)
[ "$(ls DST/*.BAK | wc -l)" -eq "$files" ] || { echo "REN did not rename every file" >&2; exit 1; }
del=$(elapsed run DEL.QVR)
[ "$(ls DST | wc -l)" -eq 0 ] || { echo "DEL did not delete every file" >&2; exit 1; }
cp_time=$(elapsed sh -c 'cp SRC/*.TXT CPDST/')
rm_time=$(elapsed sh -c 'rm CPDST/*.TXT')
printf 'folder: %s files\n' "$files"
printf 'COPY (quorvale): %.3f s\n' "$copy"
printf 'REN (quorvale):  %.3f s\n' "$ren"
printf 'DEL (quorvale):  %.3f s\n' "$del"
printf 'cp:              %.3f s\n' "$cp_time"
printf 'rm:              %.3f s\n' "$rm_time"
printf 'ratio COPY/cp:   %.2f\n' "$(echo "$copy / $cp_time" | bc -l)"
