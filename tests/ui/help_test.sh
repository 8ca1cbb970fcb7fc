#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `meshfold --help` and `--version` answer on standard output and end with status 0 before
# anything of a window is made: with no display at all, and no platform plugin to fall back to.
# usage: help_test.sh MESHFOLD
set -uo pipefail
program=${1:?usage: help_test.sh MESHFOLD}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

check() {  # check EXPECTED-FIRST-LINE ARGUMENTS...
    local first=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" >"$out" 2>"$err" ||
        status=$?
    [ "$status" -eq 0 ] || { echo "FAILED: meshfold $* ended with $status: $(cat "$err")"; exit 1; }
    [ "$(head -1 "$out")" = "$first" ] || { echo "FAILED: meshfold $* printed: $(cat "$out")"; exit 1; }
    [ ! -s "$err" ] || { echo "FAILED: meshfold $* wrote on standard error: $(cat "$err")"; exit 1; }
}

check 'Usage: meshfold [FILE]' --help
check 'Usage: meshfold [FILE]' -h
check 'Usage: meshfold [FILE]' some.obj -?
check 'meshfold (Meshfold II) 1.00' --version
echo "help and version printed without a display"
