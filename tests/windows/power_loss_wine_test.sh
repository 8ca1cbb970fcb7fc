#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A power loss under wine: the wine server and meshfold-cli.exe killed at once (kill -9) while
# a save writes its new content, so nothing closes the save's files and no delete-on-close is
# carried out: the files the save made stay under their names, each bound to the model by its
# stream (which wine keeps as a file of its own beside it). The model's next save removes them,
# and only them: replaced (the new content beside the model), and in place (a hard-linked
# model: the new content in this user's state folder, the backup beside the model).
# usage: power_loss_wine_test.sh WINE_RUN PREFIX -- MESHFOLD-CLI-STREAMS.exe
# PREFIX is a wine prefix of this test alone: its wine server is the one killed.
set -euo pipefail
wine_run=$1 prefix=$2
shift 3
cli=$1
case "$(basename "$prefix")" in
    wine-prefix-power*) ;;
    *) echo "FAILED: $prefix is not a prefix of this test" >&2; exit 1 ;;
esac
work=$(mktemp -d /tmp/meshfold-power-XXXXXX)
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

checks=0
fail() {
    echo "FAIL: $*" >&2
    tail -5 "$work/wine.log" >&2 2>/dev/null
    exit 1
}
check() {  # check WHAT COMMAND...: fails the test, saying WHAT, unless COMMAND succeeds
    local what=$1
    shift
    "$@" || fail "$what"
    checks=$((checks + 1))
}
# Wine's output goes to a log: a wine server the program starts anew after a cut lives on
# with the descriptors it was given, and ctest would wait for it on the test's own output.
run() { "$wine_run" "$prefix" "$cli" "$@" >>"$work/wine.log" 2>&1; }

"$wine_run" "$prefix" cmd /c exit >/dev/null 2>&1 || true
state=$(echo "$prefix"/drive_c/users/*/AppData/Local)/"Meshfold II/Unfinished saves"

# 6 million vertices, 180 MB: written for a second or more, long after its first 16 MB.
write_model() {  # write_model FILE
    { printf '# big\r\ng one\r\n'; head -n 6000000 < <(yes $'v 0.123456 0.654321 0.111111\r'); } >"$1"
}

# Starts a save of the model, and once its new content (FIND_ARGS...) is past 16 MB, kills the
# wine server and the program at once.
cut_power() {  # cut_power "SAVE ARGS" FIND_ARGS...
    local args=$1
    shift
    # shellcheck disable=SC2086
    run $args &
    local saver=$! seen=
    for _ in $(seq 4000); do
        [ -n "$(find "$@" -size +16M 2>/dev/null | head -1)" ] && { seen=1; break; }
        kill -0 "$saver" 2>/dev/null || break
        sleep 0.005
    done
    WINEPREFIX=$prefix wineserver -k9 2>/dev/null || true
    kill -9 "$saver" 2>/dev/null || true
    wait "$saver" 2>/dev/null || true
    [ -n "$seen" ] || fail "the save ($args) ended before the power could be cut"
}

# Replaced: the new content beside the model stays, with its binding.
mkdir "$work/replace"
cd "$work/replace"
write_model big.obj
cp big.obj big.before
cut_power big.obj . -maxdepth 1 -name '.big.obj.meshfold-saving-*' -not -name '*:*'
left=$(find . -maxdepth 1 -name '.big.obj.meshfold-saving-*' -not -name '*:*')
check "the power loss left no named new content" [ -n "$left" ]
check "the new content $left has no binding" test -s "$left:meshfold.save-of"
check "the power loss changed the model" cmp -s big.obj big.before
echo keep >.other.obj.meshfold-saving-abcdefabcdef
run big.obj || fail "the save after the power loss failed"
check "the save after the power loss did not save the model" grep -q $'^g Main\r$' big.obj
check "the save after the power loss left $(find . -name '.big.obj.meshfold-*' | tr '\n' ' ')" \
    [ -z "$(find . -maxdepth 1 -name '.big.obj.meshfold-*')" ]
check "the save removed another model's file" test -s .other.obj.meshfold-saving-abcdefabcdef

# In place, with a backup: the new content in the state folder, the backup beside the model.
mkdir "$work/in-place"
cd "$work/in-place"
write_model a.obj
ln a.obj b.obj
cp a.obj a.before
printf 'older\r\n' >a.obj.bak
cut_power "--backup a.obj" "$state" -maxdepth 1 -name 'saving-*' -not -name '*:*'
content=$(find "$state" -maxdepth 1 -name 'saving-*' -not -name '*:*')
backup=$(find . -maxdepth 1 -name '.a.obj.meshfold-backup-*' -not -name '*:*')
check "the power loss left no new content in the state folder" [ -n "$content" ]
check "the power loss left no backup beside the model" [ -n "$backup" ]
check "the new content has no binding" test -s "$content:meshfold.save-of"
check "the backup has no binding" test -s "$backup:meshfold.save-of"
check "the power loss changed the model" cmp -s b.obj a.before
check "the power loss moved the older backup" grep -q older a.obj.bak
run a.obj || fail "the save in place after the power loss failed"
check "the save in place after the power loss did not save the model" grep -q $'^g Main\r$' b.obj
check "the model's names were split" [ "$(stat -c %h a.obj)" = 2 ]
check "the save in place left $(find . -name '.a.obj.meshfold-*' | tr '\n' ' ') beside the model" \
    [ -z "$(find . -maxdepth 1 -name '.a.obj.meshfold-*')" ]
check "the save in place left $(ls -A "$state" | tr '\n' ' ') in the state folder" \
    [ -z "$(ls -A "$state")" ]
check "the save in place moved the older backup" grep -q older a.obj.bak

echo "a power loss under wine: $checks checks passed"
