#!/usr/bin/env bash
# Builds Quorvale (installing what is missing) and runs an example script on the simulated
# desktop, printing its transcript. Usage: scripts/run-example.sh [SCRIPT]
# A scenario beside the script (NAME.scenario for NAME.qvr) sets up the desktop it runs on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Only the program: the tests and benchmarks are not needed to run a script.
QV_BUILD_TARGET=quorvale "$root/scripts/build.sh" "$root/build"
script="${1:-$root/examples/hello.qvr}"
scenario=()
if [[ -f "${script%.*}.scenario" ]]; then scenario=(--scenario="${script%.*}.scenario"); fi
status=0
"$root/build/src/app/quorvale" --desktop=sim "${scenario[@]}" --transcript=- "$script" || status=$?
echo "exit status: $status"
