#!/usr/bin/env bash
# Installs what is missing, configures and builds. Usage: scripts/build.sh [BUILD_DIR] [CMAKE_ARGS...]
# QV_BUILD_TARGET=NAME builds only that target (and what it needs) instead of everything;
# QV_JOBS=N builds and tests with N jobs instead of one per core (a shared machine).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QV_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" --parallel "${QV_JOBS:-$(nproc)}" ${QV_BUILD_TARGET:+--target "$QV_BUILD_TARGET"}
