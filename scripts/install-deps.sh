#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing.
# The one list of build dependencies: setup, the README commands and CI all call this.
# Usage: scripts/install-deps.sh [fuzz]   (fuzz: also what the libFuzzer build needs)
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  clang  # CI builds the tree with clang too (.ci/run)
  clang-format  # and checks its formatting (scripts/check-format.sh)
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev
  libpng-dev
  time  # /usr/bin/time: peak memory in bench/side_by_side.sh
  valgrind  # instruction counts in bench/line_instructions.sh
  python3 perl lua5.4  # the scripting peers beside the interpreter in bench/peers.sh



  # The X11 desktop and the program's own windows; the X tests' server, window manager and tools.
  libx11-dev libx11-xcb-dev libxcb1-dev libxtst-dev qt6-base-dev
  xvfb openbox x11-utils xclip fonts-dejavu-core imagemagick
  xterm  # the terminal the X tests record typing into and replay it into
  # Keys by the server's keymap (libxkbcommon-x11 over XCB's keyboard extension); the key tests'
  # layouts (setxkbmap), keymap and lights tools (xmodmap, xset).
  libxkbcommon-x11-dev libxcb-xkb-dev x11-xkb-utils x11-xserver-utils
  # What the install test checks the installed desktop files with.
  desktop-file-utils shared-mime-info man-db
  # The Wayland desktop (libwayland-client, wayland-scanner, libxkbcommon, Qt on Wayland); the
  # Wayland tests' compositor, terminal, GTK 3 program and clipboard tools.
  libwayland-dev libwayland-bin wayland-protocols libxkbcommon-dev qt6-wayland
  sway xwayland foot python3-gi gir1.2-gtk-3.0 wl-clipboard grim
  # KDE Plasma: KWin's protocols (built in), and KWin on a private session bus for its tests.
  plasma-wayland-protocols kwin-wayland dbus-daemon
  # GNOME on Wayland: the Qt D-Bus the adapter uses is in qt6-base-dev; the tests' headless shell,
  # its settings tool and their store, and gdbus.
  gnome-shell libglib2.0-bin dconf-gsettings-backend dconf-service
  # The other window managers the X tests run under (xfwm4 reads its settings over a session bus),
  # and xdotool to read the focus from outside.
  xfwm4 icewm fluxbox metacity i3-wm dbus-daemon xdotool
  # The launcher of a bus for a display that has none (the start-up test checks that a run starts none).
  dbus-x11
  # Other programs' menus and controls through the accessibility bus (libatspi); the tests' bus and
  # registry, and what their GTK 3 program and their readiness check read the bus with.
  libatspi2.0-dev at-spi2-core libatk-bridge2.0-0 gir1.2-atspi-2.0
)
FUZZ_PACKAGES=(libclang-rt-dev)
[ "${1:-}" = fuzz ] && PACKAGES+=("${FUZZ_PACKAGES[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
