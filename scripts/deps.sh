#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing.
# As root it runs apt-get itself; otherwise it prints the exact command and stops.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils libx11-dev openbox
  clang-14 libclang-rt-14-dev clang-format-14
  gawk mawk time strace
  acl attr e2fsprogs
  libtinyobjloader-dev
  desktop-file-utils
  # The 32-bit Windows build and its tests under wine; GoogleTest is built from its source.
  g++-mingw-w64-i686-posix mingw-w64-tools wine wine64 wine32:i386 googletest
  # The Windows installer (makensis).
  nsis
  xz-utils dpkg-dev qt6-base-dev-tools
  # The Debian package: its build (dpkg-shlibdeps, fakeroot) and its checks.
  lintian appstream fakeroot file libxml2-utils unzip man-db bsdextrautils
)

# wine32 is a package of the i386 architecture, which apt must know of first.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "The 32-bit Windows tests need wine32:i386. As root run, then run this again:" >&2
    echo "  sudo dpkg --add-architecture i386" >&2
    exit 1
  fi
  dpkg --add-architecture i386
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them as root, then run this again:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$line
