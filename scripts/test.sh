#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [BUILD_DIR] [CMAKE_ARGS...]
# The tests on real X and Wayland servers run after the others, and a failed one is run once more:
# on a loaded machine a window manager can still move the focus while keys go out. A test that
# fails twice running fails the suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
"$root/scripts/build.sh" "$build" "$@"
desktops='^(x11|wayland)/'
ctest --test-dir "$build" --output-on-failure --parallel "${QV_JOBS:-$(nproc)}" -E "$desktops"
if ctest --test-dir "$build" -N -R "$desktops" | grep -q 'Total Tests: [1-9]'; then
  ctest --test-dir "$build" --output-on-failure --parallel "${QV_JOBS:-$(nproc)}" -R "$desktops" --repeat until-pass:2
fi
