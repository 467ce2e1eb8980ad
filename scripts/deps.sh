#!/usr/bin/env bash
# Installs every build, test and run-time dependency from Debian packages.
# Idempotent: apt-get runs only when a package is missing. With --packaging it
# also installs the tools that check the Debian packages (lintian,
# hardening-check from devscripts).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-tools-dev qt6-tools-dev-tools designer-qt6
  libgl-dev libegl-dev libxkbcommon-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev libnova-dev
  liberfa-dev
  clang libclang-rt-14-dev
  qt6-webengine-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-dejavu-core xvfb xauth
)
# Test-time tools: the packaging test validates the desktop entry and the
# AppStream metadata of the installed tree with them.
packages+=(appstream desktop-file-utils)
# The Tonight window's print test reads the PDF's words and their boxes.
packages+=(poppler-utils)
# The windows' translations: lupdate/lrelease at build time, Qt's own
# translations (dialog buttons) at run time.
packages+=(qt6-l10n-tools qt6-translations-l10n)
# The accessibility test reads the program through AT-SPI as a screen reader
# does: a private D-Bus session, the accessibility bus and its client library.
packages+=(dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
# The placement test runs the tool windows under Xvfb with a window manager.
packages+=(openbox x11-utils)
# Time-zone rules: Howard Hinnant's date/tz over the system's tz database.
packages+=(libhowardhinnant-date-dev tzdata)
# Only for building and checking the Debian packages by hand (cpack -G DEB).
if [[ "${1:-}" == "--packaging" ]]; then
  packages+=(lintian fakeroot dpkg-dev devscripts)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
