#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the 32-bit Windows programs and their tests, runs the tests under wine in a wine
# prefix of the build tree, and makes meshfold-1.00-win32.zip, the installer
# meshfold-1.00-win32-setup.exe and meshfold-1.00-win32-source.zip; on the way, clang-tidy over
# the sources only Windows compiles. usage: test_windows.sh [DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build-win}
jobs=${MESHFOLD_JOBS:-$(nproc)}
"$top/scripts/deps.sh" test
"$top/scripts/build_windows.sh" "$dir"

echo "== clang-tidy over the Windows-only sources (.clang-tidy, MinGW's headers) =="
# The sources both platforms compile were tidied in the POSIX build, where there is one.
posix=${MESHFOLD_POSIX_BUILD:-$top/build}
if [ -f "$posix/compile_commands.json" ]; then
  "$top/scripts/check_tidy.sh" "$dir" "$posix"
else
  "$top/scripts/check_tidy.sh" "$dir"
fi

# One wine server for the whole run, started before the first test and stopped at the end.
prefix=$dir/wine-prefix
"$top/scripts/wine_run.sh" "$prefix" cmd /c exit >/dev/null 2>&1 || true
stop_wine() {
  local p
  for p in "$prefix" "$dir/wine-prefix-window" "$dir/wine-prefix-ntfs" "$dir/wine-prefix-unfinished" \
    "$dir/wine-prefix-power" "$dir/wine-prefix-installer" "$dir/wine-prefix-installer-window"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
}
trap stop_wine EXIT

# Each test passes only on GoogleTest's own report of it (or a script's count of its checks):
# a wine that starts nothing fails every test instead of passing it.
# Under heavy parallel load wine now and then crashes a program as it starts (seen once in
# about ten runs of the whole set, never in 40 runs of that test alone): a failed test gets one
# more run, and a real fault fails both.
ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600 --no-tests=error \
  --repeat until-pass:2
cmake --build "$dir" --target package >/dev/null
for made in "$dir"/meshfold-*-win32.zip "$dir"/meshfold-*-win32-setup.exe "$dir"/meshfold-*-win32-source.zip; do
  echo "package: $made ($(stat -c %s "$made") bytes)"
done
