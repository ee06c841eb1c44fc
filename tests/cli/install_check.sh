#!/usr/bin/env bash
# `cmake --install` puts a working quorvale in the prefix's bin/. Usage: install_check.sh BUILD_DIR
set -eu
prefix="$(mktemp -d /tmp/qv-install-XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
PATH="$prefix/bin:$PATH" quorvale --version | grep -q '^quorvale ' || { echo "quorvale not installed in bin/"; exit 1; }
echo "installed and runs"
