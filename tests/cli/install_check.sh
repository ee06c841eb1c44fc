#!/usr/bin/env bash
# `cmake --install` puts both programs in the prefix's bin/, and an installed run works on each
# desktop: on the simulated one in quorvale itself, on the X11 one (a private X server) through
# the quorvale-desktop installed beside it. The desktop's files come too: a menu entry that
# desktop-file-validate accepts, a MIME type the MIME database takes for .qvr and .QVR, the icon,
# a manual page man reads, and the documentation with the examples. Usage: install_check.sh BUILD_DIR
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
for tool in desktop-file-validate update-mime-database man; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
entry="$prefix/share/applications/quorvale.desktop"
desktop-file-validate "$entry" >err 2>&1 || fail "desktop-file-validate refuses the menu entry"
[ -s err ] && fail "desktop-file-validate warns about the menu entry"
grep -qx 'Exec=quorvale --edit %f' "$entry" || fail "the menu entry does not open a file with quorvale --edit"
grep -qx 'MimeType=text/x-quorvale-script;' "$entry" || fail "the menu entry names no script type"
update-mime-database "$prefix/share/mime" >err 2>&1 || fail "the MIME database refuses the script type"
grep -q '^text/x-quorvale-script:\*\.qvr$' "$prefix/share/mime/globs" || fail "*.qvr is not a script"
grep -q 'text/x-quorvale-script:\*\.QVR:cs' "$prefix/share/mime/globs2" || fail "*.QVR is not a script"
[ -s "$prefix/share/icons/hicolor/scalable/apps/quorvale.svg" ] || fail "the icon is not in share/icons/hicolor"
extension="$prefix/share/gnome-shell/extensions/quorvale-shell@quorvale.org"
grep -q '"uuid": "quorvale-shell@quorvale.org"' "$extension/metadata.json" 2>/dev/null && [ -s "$extension/extension.js" ] ||
    fail "the GNOME Shell extension is not in share/gnome-shell/extensions under its uuid"
page="$prefix/share/man/man1/quorvale.1"
MANWIDTH=100 man -l "$page" >err 2>&1 || fail "man cannot read the manual page"
for option in $("$prefix/bin/quorvale" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
    grep -q -- "^ *$option" err || fail "the manual page lacks $option, which --help lists"
done
for doc in README.md docs/language.md docs/commands.md docs/editor.md docs/command-line.md examples/hello.qvr; do
    [ -s "$prefix/share/doc/quorvale/$doc" ] || fail "share/doc/quorvale/$doc is not installed"
done
echo "installed and runs on both desktops"
