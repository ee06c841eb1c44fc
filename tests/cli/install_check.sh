#!/usr/bin/env bash
# `cmake --install` puts both programs in the prefix's bin/, and an installed run works on each
# desktop: on the simulated one in quorvale itself, on the X11 one (a private X server) through
# the quorvale-desktop installed beside it. Usage: install_check.sh BUILD_DIR
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
prefix="$(mktemp -d /tmp/qv-install-XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
cd "$prefix"
printf 'END\r\n' >S.QVR
fail() { echo "FAILED: $*"; cat err; exit 1; }
PATH="$prefix/bin:$PATH" quorvale --version | grep -q '^quorvale ' || fail "quorvale is not in the prefix's bin/, or does not run"
env -u DISPLAY XDG_CONFIG_HOME="$prefix/config" "$prefix/bin/quorvale" --trace S.QVR 2>err ||
    fail "the installed run on the simulated desktop failed"
grep -q 'desktop sim' err || fail "the installed run did not use the simulated desktop"
XDG_CONFIG_HOME="$prefix/config" "$here/../x11/x11_session.sh" "$prefix/bin/quorvale" --desktop=x11 --trace S.QVR 2>err ||
    fail "the installed run on the X11 desktop failed"
grep -q 'desktop x11 on display' err || fail "the installed run did not use the X11 desktop"
echo "installed and runs on both desktops"
