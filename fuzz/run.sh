#!/usr/bin/env bash
# Builds the fuzz targets and runs one of them (or each in turn: all) for a while, seeded from its
# seeds: fuzz/seeds/TARGET/, the scenario tests' scripts (script, parse_line, check) or their scenario
# lines (scenario).
# Usage: fuzz/run.sh TARGET|all [SECONDS] [more libFuzzer options]
#   TARGET: parse_line ini ini_rewrite bitmap script scenario dos_path wave code_page
#           command_words options script_text keys scenario_run check
# Findings (crash-*, leak-*, timeout-*) are written to build-fuzz/findings/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
targets=(parse_line ini ini_rewrite bitmap script scenario dos_path wave code_page command_words options script_text keys scenario_run check)
target="${1:?usage: fuzz/run.sh TARGET|all [SECONDS] [libFuzzer options]}"; seconds="${2:-300}"
shift; shift || true
build="$root/build-fuzz"
"$root/scripts/install-deps.sh" fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON >/dev/null

# Fills the target's corpus with its seeds, then runs it for the given time.
run_one() {
  local t="$1"; shift
  cmake --build "$build" --target "qv_fuzz_$t"
  local corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  local extra=()
  case "$t" in
    script|parse_line|check)
      find "$root/tests/scripts" -name '*.qvr' -exec cp -n {} "$corpus/" \;
      extra=(-dict="$root/fuzz/script.dict") ;;
    scenario|scenario_run)
      # The scenario lines the tests use, one seed file per test.
      for f in $(grep -l '^;scenario ' -r "$root/tests/scripts"); do
        sed -n 's/^;scenario //p' "$f" > "$corpus/$(basename "$f" .qvr).scn"
      done ;;
  esac
  if [ -d "$root/fuzz/seeds/$t" ]; then cp -n "$root/fuzz/seeds/$t/"* "$corpus/"; fi
  (cd "$findings" && "$build/fuzz/qv_fuzz_$t" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    "${extra[@]}" "$@" "$corpus")
}

if [ "$target" = all ]; then
  for t in "${targets[@]}"; do run_one "$t" "$@"; done
else
  run_one "$target" "$@"
fi
