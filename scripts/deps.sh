#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for one purpose:
#   deps.sh run    building and running the two programs (run.sh)
#   deps.sh test   that, and the tests, the benchmarks, the Windows build and the packages'
#                  checks (test.sh)
# As root it runs apt-get itself, waiting up to a minute for a package lock another program
# holds; otherwise it prints the exact command to run as root and stops.
set -euo pipefail
# No argument: everything, as the other scripts of the test command ask for it.
purpose=${1:-test}

# Building and running: the compiler, CMake, Ninja, Qt, and the fonts the window's layout is
# measured with (Liberation Serif stands in for "Times New Roman", DejaVu for the dialog font);
# Qt's translation tools (lrelease builds the translations into the programs, lupdate checks
# them) and Qt's own translations of its standard buttons.
run_packages=(
  g++ cmake ninja-build
  qt6-base-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
)

# Everything else the test command uses, one kind of need a line.
test_packages=(
  pkg-config libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils libx11-dev openbox
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  gawk mawk time strace
  acl attr e2fsprogs
  # FAT and exFAT folders through FUSE for the save attacks; NTFS for the Windows save in place.
  fusefat dosfstools exfat-fuse exfatprogs ntfs-3g
  # A bindfs view of a folder: its own device number, no birth times.
  bindfs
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

case $purpose in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# A package of the i386 architecture (wine32) needs that architecture added first.
add_i386=false
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
  ! dpkg --print-foreign-architectures | grep -qx i386; then
  add_i386=true
fi

install_line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing for '$purpose': ${missing[*]}" >&2
  echo "Install them as root, then run this again:" >&2
  if $add_i386; then
    echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo $install_line" >&2
  else
    echo "  sudo apt-get update && sudo $install_line" >&2
  fi
  exit 1
fi

# apt_get ARGS...: apt-get, tried again every 5 s for up to a minute while another program
# (an automatic update, a second apt) holds the package lists' or dpkg's lock.
apt_get() {
  local deadline=$((SECONDS + 60)) log status
  log=$(mktemp)
  while true; do
    status=0
    apt-get "$@" 2>"$log" || status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ] || ! grep -qE 'Could not get lock|Unable to acquire' "$log"; then
      rm -f "$log"
      return "$status"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "The package lock is still held after a minute; run this again once it is free." >&2
      rm -f "$log"
      return "$status"
    fi
    echo "Another program holds the package lock: waiting for it (up to a minute)..." >&2
    sleep 5
  done
}

echo "Installing for '$purpose': ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if $add_i386; then dpkg --add-architecture i386; fi
apt_get update -qq
apt_get install -y --no-install-recommends "${missing[@]}"
