#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Tavok needs.
# Does nothing when everything is already present.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  libsdl2-dev libshp-dev libcups2-dev clang libclang-rt-14-dev libxcb1-dev libxcb-randr0-dev
  # Wayland: the client library, the activation protocol and Qt's platform interface
  libwayland-dev wayland-protocols qt6-base-private-dev
  # run (qt6-wayland: Tavok as a native Wayland client)
  fonts-liberation2 fonts-dejavu-core qt6-wayland
  # tests
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick poppler-utils cups printer-driver-cups-pdf python3-dbf
  desktop-file-utils appstream
  # the Debian package: its dependencies from the binaries (dpkg-shlibdeps, file) and its check
  dpkg-dev file lintian
  # a real window manager and panel for the desktop tests
  openbox tint2 wmctrl
  # a headless Wayland compositor, a virtual keyboard and screenshots for the Wayland tests
  sway wtype grim
  # GNOME's compositor, headless, with its own session bus and keys sent over D-Bus from Python
  mutter dbus-daemon python3-dbus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
