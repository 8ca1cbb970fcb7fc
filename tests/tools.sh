# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the test scripts. need_tools TOOL...: a test whose tools are not all installed is
# skipped (exit 77, the tests' SKIP_RETURN_CODE) with the name of each one missing, so a
# machine without an X server or lintian still runs the rest; with MESHFOLD_REQUIRE_ALL_TOOLS=1
# (the test command, which must run everything) it fails instead.
readonly meshfold_skip_status=77

need_tools() {
    local missing=() tool found
    for tool in "$@"; do
        # command -v also names a file that is there but cannot be run.
        found=$(command -v "$tool" 2>/dev/null) && [ -x "$found" ] || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "${MESHFOLD_REQUIRE_ALL_TOOLS:-0}" = 1 ]; then
        echo "FAILED: needs ${missing[*]}, which this machine lacks (scripts/deps.sh test installs it)" >&2
        exit 1
    fi
    echo "SKIPPED: needs ${missing[*]}, which this machine lacks (scripts/deps.sh test installs it)"
    exit "$meshfold_skip_status"
}
