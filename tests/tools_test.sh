#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# need_tools (tools.sh): a test missing a tool is skipped with the tool's name and CTest's
# skip status, unless the test command asks for every tool, where it fails; a test with all
# its tools goes on; a file that is there but cannot be run counts as missing.
# usage: tools_test.sh
set -uo pipefail
tools=$(dirname "$0")/tools.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
touch "$work/not-runnable" && chmod 644 "$work/not-runnable"

# attempt REQUIRE TOOL...: what a test script needing TOOL... prints and its exit status.
attempt() {
    local require=$1
    shift
    MESHFOLD_REQUIRE_ALL_TOOLS=$require PATH="$work:$PATH" bash -c \
        'source "$1"; shift; need_tools "$@"; echo "went on"' _ "$tools" "$@" 2>&1
}

out=$(attempt 0 bash no-such-tool-a not-runnable)
status=$?
[ "$status" = 77 ] || fail "a missing tool exits with $status, not 77"
[[ $out == *"SKIPPED: needs no-such-tool-a not-runnable,"* ]] || fail "the skip names: $out"
[[ $out != *"went on"* ]] || fail "a test missing a tool went on"

out=$(attempt 1 no-such-tool-a)
status=$?
[ "$status" = 1 ] || fail "with MESHFOLD_REQUIRE_ALL_TOOLS=1 a missing tool exits with $status"
[[ $out == *"FAILED: needs no-such-tool-a,"* ]] || fail "the failure names: $out"

out=$(attempt 1 bash sh)
status=$?
{ [ "$status" = 0 ] && [ "$out" = "went on" ]; } || fail "a test with its tools: $status, $out"

[ "$failures" -eq 0 ] || exit 1
echo "need_tools: skips, fails and goes on as asked"
