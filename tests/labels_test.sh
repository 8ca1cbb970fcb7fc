#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test of a build tree carries one of the labels that say what it needs (tests/CMakeLists.txt),
# so that `ctest -L unit` and the others leave none out: lists those that carry none.
# usage: labels_test.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1
build=$2
labels='^(unit|e2e|packaging|root|wine|no-sanitizer)$'
all=$("$ctest" --test-dir "$build" -N) || { echo "FAIL: ctest cannot list the tests of $build" >&2; exit 1; }
grep -q '^ *Test *#' <<<"$all" || { echo "FAIL: ctest lists no test in $build" >&2; exit 1; }
unlabelled=$("$ctest" --test-dir "$build" -N -LE "$labels" | grep '^ *Test *#' || true)
if [ -n "$unlabelled" ]; then
    echo "FAIL: these tests carry none of the labels unit, e2e, packaging, root, wine:" >&2
    echo "$unlabelled" >&2
    exit 1
fi
echo "every test carries a label"
