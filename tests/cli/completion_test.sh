#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of meshfold-cli: options by prefix (one, several, none), "--output="
# followed by a path, and FILEs as the models and folders of a folder, not its other files;
# after "--" only FILEs.
# usage: completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# shellcheck disable=SC2317 # called by the completion function
compopt() { :; }  # outside a completion bash has no compopt to call
# shellcheck source=/dev/null
source "$completion"

# completions WORD...: what completing the last WORD of "meshfold-cli WORD..." offers, sorted.
completions() {
    COMP_WORDS=(meshfold-cli "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _meshfold_cli
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' '
}
expect() {  # expect WANTED WORD...
    local wanted=$1 got
    shift
    got=$(completions "$@")
    [ "$got" = "$wanted" ] || fail "meshfold-cli $*<TAB>: '$got', not '$wanted'"
}

cd "$work" || exit 1
mkdir sub
touch ship.obj Boat.OBJ crate.3ds notes.txt
expect "--dry-run " --dr
expect "--keep-as-is --keep-comments " --keep
expect "" --nothing
expect "--output= " --out
expect "Boat.OBJ crate.3ds ship.obj sub " ""
expect "ship.obj " --backup sh
expect "notes.txt " -o no
expect "notes.txt " --output = no
expect "sub " su
# After "--" a word that begins with "-" is a FILE: models and folders, no option.
touch -- -dash.obj
expect "-dash.obj " -- -
expect "-dash.obj " --backup -- -d
expect "" -- --b

[ "$failures" -eq 0 ] || exit 1
echo "completion: options and files offered as expected"
