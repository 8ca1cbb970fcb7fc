#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree and runs the benchmarks: meshfold-cli, the window's loader and its
# write-back against cat, cat + sync and awk on seeded inputs of about 1, 20 and 200 MB, then
# the main window's own benchmark when it is present; between them, the per-file cost of saving
# 100 small models in a folder of 100 files against one of 20,000; last, Convert All in the
# window against meshfold-cli on 10 models of 88 MB and 1,000 small ones. The inputs are made under the build tree
# (build-bench/bench-data), never in the sources. Arguments go to the first benchmark,
# e.g. --runs 5 or --sizes 1,20.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/build-bench"
"$top/scripts/deps.sh" test
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMESHFOLD_BUILD_BENCH=ON >/dev/null
targets=(meshfold_bench meshfold_folder_bench)
[ -f "$top/bench/window/CMakeLists.txt" ] && targets+=(meshfold_window_bench meshfold_convert_all_bench)
cmake --build "$dir" --parallel --target "${targets[@]}"

"$dir/bench/meshfold_bench" "$@"
echo
"$dir/bench/meshfold_folder_bench"
if [ -x "$dir/bench/window/meshfold_window_bench" ]; then
  echo
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$dir/bench/window/meshfold_window_bench"
fi
if [ -x "$dir/bench/window/meshfold_convert_all_bench" ]; then
  echo
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$dir/bench/window/meshfold_convert_all_bench"
fi
