#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file matches .clang-format, then builds everything and runs every test:
# once in a normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer; the
# command line's and the stream's tests, whose streaming writes on a second thread, also under
# ThreadSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# Everything runs here: a test whose tool is missing fails rather than skips.
export MESHFOLD_REQUIRE_ALL_TOOLS=1
"$top/scripts/deps.sh" test

echo "== formatting (.clang-format) =="
"$top/scripts/check_format.sh"

echo "== build (Debian's flags, warnings as errors, the benchmarks too) and test =="
# As Debian builds the packages (packaging/debian/rules): hardening in full and
# -Werror=format-security from dpkg-buildflags, which every build on Debian takes by itself
# (cmake/BuildFlags.cmake) but a Debug or sanitizer build.
"$top/scripts/build.sh" "$top/build" -DBUILD_TESTING=ON -DMESHFOLD_BUILD_BENCH=ON \
  -DMESHFOLD_WERROR=ON -DMESHFOLD_DEBIAN_FLAGS=ON
ctest --test-dir "$top/build" --output-on-failure --parallel "$jobs" --timeout 600
echo "== clang-tidy over the production code (.clang-tidy) =="; "$top/scripts/check_tidy.sh" "$top/build"

echo "== the programs in a Release build, warnings as errors =="
# GCC's flow warnings (-Wrestrict, -Warray-bounds, -Wstringop-overflow) see only what is
# inlined, and -O3 inlines more than the -O2 above. The programs only: the tests ran already.
"$top/scripts/build.sh" "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DMESHFOLD_WERROR=ON \
  -DBUILD_TESTING=OFF -DMESHFOLD_BUILD_BENCH=OFF

echo "== build and test under address and undefined-behaviour sanitizers =="
"$top/scripts/build.sh" "$top/build-asan" -DBUILD_TESTING=ON -DMESHFOLD_SANITIZE=ON -DMESHFOLD_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$jobs" --timeout 900 \
  --label-exclude no-sanitizer

echo "== the command line's and the stream's tests under the thread sanitizer =="
cmake -S "$top" -B "$top/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DMESHFOLD_SANITIZE_THREADS=ON -DMESHFOLD_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build-tsan" --parallel --target cli_tests stream_tests meshfold-cli
# Without address-space randomisation: ThreadSanitizer's fixed memory layout does not survive
# the higher randomisation some kernels are set to.
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 setarch "$(uname -m)" -R \
  ctest --test-dir "$top/build-tsan" --output-on-failure --parallel "$jobs" --timeout 900 \
  -R '^(cli|stream)\.' --label-exclude no-sanitizer

if [ -x "$top/scripts/fuzz.sh" ]; then
  echo "== fuzz briefly =="
  "$top/scripts/fuzz.sh" 60
fi

echo "== 32-bit Windows build (MinGW-w64), its tests under wine, the ZIP =="
"$top/scripts/test_windows.sh" "$top/build-win"
