#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the line reader and loader fuzzer for a given time. usage: fuzz.sh SECONDS
# Builds its own clang tree (build-fuzz), starts from a scratch copy of the seed corpus so a run
# adds no files to the repository, prints executions and time, and fails on any finding.
set -euo pipefail
seconds=${1:?usage: fuzz.sh SECONDS}
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${MESHFOLD_FUZZ_BUILD:-$top/build-fuzz}

"$top/scripts/deps.sh" test
CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMESHFOLD_FUZZ=ON -DBUILD_TESTING=ON -DMESHFOLD_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target meshfold_fuzz

work=$(mktemp -d "${TMPDIR:-/tmp}/meshfold-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/findings"
cp "$top/tests/fuzz/corpus/"* "$work/corpus/"

echo "fuzzing for $seconds s (seed corpus: $(ls "$work/corpus" | wc -l) files)"
start=$(date +%s.%N)
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$dir/tests/fuzz/meshfold_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/findings/" \
  "$work/corpus" >"$work/log" 2>&1 || status=$?
elapsed=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')

runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
echo "fuzzer: ${runs:-?} executions in ${elapsed} s, corpus grew to $(ls "$work/corpus" | wc -l) files"
grep -E '^#[0-9]+' "$work/log" | tail -n 1 || true
grep -E '^Done [0-9]+ runs' "$work/log" || true
if [ "$status" -ne 0 ] || [ -n "$(ls "$work/findings")" ]; then
  tail -n 60 "$work/log" >&2
  keep="$top/build-fuzz-findings"
  mkdir -p "$keep"
  cp "$work/findings/"* "$keep/" 2>/dev/null || true
  echo "fuzzer FAILED (status $status); inputs kept in $keep" >&2
  exit 1
fi
