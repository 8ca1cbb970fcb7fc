#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows tests that need a console window of their own (meshfold-cli.exe double-clicked),
# run on a private X server: without a display, wine's new consoles take no input.
# usage: console_wine_test.sh WINE_RUN PREFIX -- TESTS.exe GTEST_FILTER
# PREFIX is a wine prefix of this test alone, as its wine session keeps the display it started
# with. Passes only on GoogleTest's own report that every test of the filter passed.
# shellcheck disable=SC2034,SC2154
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=("$1" "$2")
prefix=$2
shift 3
tests=$1 filter=$2
end_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
end_wine
case_name=windows-console
E2E_SCREENSHOTS=${E2E_SCREENSHOTS:-/tmp/meshfold-e2e-screenshots}
# shellcheck source=tests/e2e/x_session.sh
. "$here/../e2e/x_session.sh"
start_x_server
unset QT_QPA_PLATFORM
MESHFOLD_CONSOLE_WINDOWS=1 "${runner[@]}" "$tests" --gtest_filter="$filter" 2>&1 | tee "$work/log"
end_wine
grep -q '^\[  FAILED  \]' "$work/log" && exit 1
grep -qE '^\[  PASSED  \] [1-9][0-9]* tests?\.' "$work/log"
