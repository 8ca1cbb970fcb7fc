#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds meshfold.exe and meshfold-cli.exe for 32-bit Windows (and, unless told otherwise,
# the tests that run under wine). usage: build_windows.sh DIR [cmake options...]
# The programs land in DIR; `cmake --build DIR --target package` makes meshfold-1.00-win32.zip.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
qt=$("$top/scripts/windows_qt.sh")
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$top/cmake/mingw-w64-i686.cmake" "$@" >/dev/null
# A build step that runs a built tool under wine (the icon's export) starts the wine server of
# the tree's prefix, which would stay running: one that this build started is stopped at its end.
prefix=$(cd "$dir" && pwd)/wine-prefix
if ! WINEPREFIX=$prefix wineserver -k0 2>/dev/null; then
  trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true' EXIT
fi
cmake --build "$dir" --parallel "${MESHFOLD_JOBS:-$(nproc)}"
