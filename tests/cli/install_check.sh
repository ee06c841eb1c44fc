#!/usr/bin/env bash
# `cmake --install` puts a working quorvale in the prefix's bin/. Usage: install_check.sh BUILD_DIR
set -eu
prefix="$(mktemp -d /tmp/qv-install-XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
if ! PATH="$prefix/bin:$PATH" quorvale --version | grep -q '^quorvale '; then
    echo "quorvale is not in the prefix's bin/, or does not run"
    exit 1
fi
echo "installed and runs"
