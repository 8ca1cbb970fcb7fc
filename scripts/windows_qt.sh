#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Provides the static Qt 6 for 32-bit Windows that the cross build links, and prints its folder.
#
# It is kept in a cache outside every build tree, so a machine makes it once:
#   ${MESHFOLD_CACHE:-~/.cache/meshfold}/qt-6.4.2-mingw-i686-static
# Where a prebuilt archive of it is at hand (MESHFOLD_QT_ARCHIVE, or the shared folder of the
# build machines) it is unpacked; otherwise it is built from Debian's own qt6-base source with
# Debian's MinGW-w64 compilers, which takes about half an hour on two cores
# (MESHFOLD_QT_FROM_SOURCE=1 builds it even where an archive is at hand). The source is
# Debian's source package, from scripts/windows_qt_source.sh (MESHFOLD_QT_SOURCE: a folder that
# holds it, such as the qt folder of meshfold-VERSION-win32-source.zip).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
name=qt-6.4.2-mingw-i686-static
cache=${MESHFOLD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/meshfold}
dest=$cache/$name

if [ -f "$dest/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$dest"
  exit 0
fi
mkdir -p "$cache"

archive=${MESHFOLD_QT_ARCHIVE:-}
if [ -z "$archive" ] && [ -z "${MESHFOLD_QT_FROM_SOURCE:-}" ]; then
  for candidate in "$top/../shared/windows/$name.tar.xz" "/work/shared/windows/$name.tar.xz"; do
    if [ -f "$candidate" ]; then archive=$candidate; break; fi
  done
fi

# Unpacks or builds into a scratch folder first, so an interrupted run leaves no half cache.
scratch=$(mktemp -d "$cache/.making-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

if [ -n "$archive" ]; then
  echo "Unpacking the static Qt for Windows from $archive" >&2
  tar -C "$scratch" -xJf "$archive"
  mv "$scratch/$name" "$dest"
  echo "$dest"
  exit 0
fi

echo "Building the static Qt for Windows from Debian's qt6-base source (once per machine;" >&2
echo "about 30 minutes on two cores). Its log: $cache/$name-build.log" >&2
qt_source=$("$top/scripts/windows_qt_source.sh")
dpkg-source --no-check -x "$(ls "$qt_source"/qt6-base_*.dsc | head -1)" "$scratch/source" >/dev/null

# The compilers as the Qt build wants them; the same settings as the project's own toolchain.
toolchain=$top/cmake/mingw-w64-i686.cmake
{
  cd "$scratch/source"
  ./configure -prefix "$scratch/$name" -static -static-runtime -release -platform win32-g++ \
    -qt-host-path /usr \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml \
    -no-feature-printsupport -no-feature-testlib -no-feature-tabletevent \
    -no-feature-direct2d -no-feature-directwrite3 \
    -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz -qt-libpng -qt-libjpeg -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  cmake --build . --parallel "${MESHFOLD_JOBS:-$(nproc)}"
  cmake --install .
} >"$cache/$name-build.log" 2>&1
mv "$scratch/$name" "$dest"
echo "$dest"
