#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format; lists those that do not and fails.
# Usage: scripts/check-format.sh [--fix]   (--fix rewrites them in place instead)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
bad=()
for f in "${files[@]}"; do
    clang-format "$f" | cmp -s - "$f" || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
    printf 'not formatted as .clang-format says: %s\n' "${bad[@]}" >&2
    echo "check-format: ${#bad[@]} file(s) differ; scripts/check-format.sh --fix rewrites them" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
