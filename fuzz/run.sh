#!/usr/bin/env bash
# Builds the fuzz targets and runs one of them for a while, seeded from the scenario tests.
# Usage: fuzz/run.sh script|scenario|dos_path|parse_line|ini|check [SECONDS] [more libFuzzer options]
# Findings (crash-*, leak-*, timeout-*) are written to build-fuzz/findings/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="$1"; seconds="${2:-300}"; shift; shift || true
build="$root/build-fuzz"
"$root/scripts/install-deps.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON >/dev/null
cmake --build "$build" --target "qv_fuzz_$target"
corpus="$build/corpus/$target"; findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
extra=()
case "$target" in
  script|parse_line|check)
    find "$root/tests/scripts" -name '*.qvr' -exec cp -n {} "$corpus/" \;
    extra=(-dict="$root/fuzz/script.dict") ;;
  scenario)
    # The scenario lines the tests use, one seed file per test.
    for f in $(grep -l '^;scenario ' -r "$root/tests/scripts"); do
      sed -n 's/^;scenario //p' "$f" > "$corpus/$(basename "$f" .qvr).scn"
    done ;;
  dos_path|ini)
    cp -n "$root/fuzz/seeds/$target/"* "$corpus/" ;;
esac
cd "$findings"
exec "$build/fuzz/qv_fuzz_$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
  "${extra[@]}" "$@" "$corpus"
