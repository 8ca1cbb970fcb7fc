#!/usr/bin/env bash
# Builds an optimised tree and runs the benchmark: meshfold-cli, the window's loader and its
# write-back against cat, cat + sync and awk on seeded inputs of about 1, 20 and 200 MB.
# The inputs are made under the build tree (build-bench/bench-data), never in the sources.
# Extra arguments go to the benchmark, e.g. --runs 5 or --sizes 1,20.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" "$top/build-bench" -DCMAKE_BUILD_TYPE=Release -DMESHFOLD_BUILD_TESTS=OFF
exec "$top/build-bench/bench/meshfold_bench" "$@"
