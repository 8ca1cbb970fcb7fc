#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build, once under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/deps.sh"

echo "== build and test =="
"$top/scripts/build.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure --parallel "$jobs" --timeout 600

echo "== build and test under address and undefined-behaviour sanitizers =="
"$top/scripts/build.sh" "$top/build-asan" -DMESHFOLD_SANITIZE=ON -DMESHFOLD_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$jobs" --timeout 900 \
  --label-exclude no-sanitizer

if [ -x "$top/scripts/fuzz.sh" ]; then
  echo "== fuzz briefly =="
  "$top/scripts/fuzz.sh" 60
fi

echo "== 32-bit Windows build (MinGW-w64), its tests under wine, the ZIP =="
"$top/scripts/test_windows.sh" "$top/build-win"
