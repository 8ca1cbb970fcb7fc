#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What another user of a shared folder, a careless user and a faulty system can do to a save,
# tried on the real meshfold-cli: two unprivileged users (by uid, through setpriv), a sticky
# folder like /tmp, a group folder with the setgid bit, an ext4 image whose inode numbers are
# reused, signals and kills at exact system calls (strace), and races of fixed length.
# usage: attacks.sh CASE   with MESHFOLD_CLI set. A case that cannot run here says SKIPPED: why.
set -uo pipefail
case_name=${1:?usage: attacks.sh CASE}
cli_built=${MESHFOLD_CLI:?MESHFOLD_CLI names the meshfold-cli to attack}

# Users of their own for each case, so cases that run side by side never touch each other's
# processes.
cases=(inode_reuse redirect_race concurrent_users planted_names rewritten_while_read signals
    stopped_save_other_user published_secret copied_mark acl_hard_linked owner_restores
    setgid_folder_copy
    fsync_errors held_signals file_size_limit lock_waits killed_backup renamed_folder fat_folder
    exfat_folder)
index=0
for i in "${!cases[@]}"; do [ "${cases[$i]}" = "$case_name" ] && index=$i; done
# LeakSanitizer cannot run under strace (ptrace): in a sanitizer build it is off for these runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
readonly user_a=$((4711 + 10 * index)) user_b=$((4712 + 10 * index)) user_c=$((4713 + 10 * index))
readonly shared_group=$((4710 + 10 * index))
checks=0
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIPPED: $*"; exit 0; }
check() {  # check DESCRIPTION COMMAND...
    local what=$1
    shift
    "$@" || fail "$what"
    checks=$((checks + 1))
}
same_bytes() { cmp -s "$1" "$2"; }
only_names() {  # only_names FOLDER NAME... : the folder holds exactly these names (else says what)
    local folder=$1
    shift
    local there
    there=$(cd "$folder" && LC_ALL=C ls -A | tr '\n' ' ')
    [ "$there" = "$(printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' ')" ] && return 0
    echo "the folder holds: $there" >&2
    return 1
}

[ "$(id -u)" = 0 ] || skip "needs root to act as two other users (setpriv) and to mount"
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools setpriv strace getfattr setfattr mkfs.ext4 chattr

work=$(mktemp -d /tmp/meshfold-attacks.XXXXXX)
chmod 755 "$work"
cleanup() {
    pkill -KILL -u $user_a 2>/dev/null
    pkill -KILL -u $user_b 2>/dev/null
    pkill -KILL -u $user_c 2>/dev/null
    for mounted in "$work"/mnt*; do
        [ -d "$mounted" ] && mountpoint -q "$mounted" && umount -l "$mounted"
    done
    losetup -j "$work/exfat.img" 2>/dev/null | cut -d: -f1 | xargs -r losetup -d 2>/dev/null
    chattr -R -i "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Other users cannot reach a build tree under a private home: the tool gets a copy they can run.
cli=$work/bin/meshfold-cli
install -D -m 755 "$cli_built" "$cli"

as() {  # as USER COMMAND...: runs as that user, in the shared group
    local uid=$1
    shift
    env -i PATH=/usr/bin:/bin HOME="$work/home-$uid" XDG_STATE_HOME="$work/home-$uid/state" \
        LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        setpriv --reuid="$uid" --regid="$uid" --groups="$uid,$shared_group" -- "$@"
}
as_outsider() {  # as_outsider USER COMMAND...: runs as that user, in no group but its own
    local uid=$1
    shift
    env -i PATH=/usr/bin:/bin HOME="$work/home-$uid" XDG_STATE_HOME="$work/home-$uid/state" \
        LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        setpriv --reuid="$uid" --regid="$uid" --groups="$uid" -- "$@"
}
for uid in $user_a $user_b $user_c; do
    install -d -m 700 -o "$uid" -g "$uid" "$work/home-$uid"
done

# A model of about 3 MB with groups and comments: big enough to be caught halfway.
make_model() {  # make_model FILE [LINES]
    local lines=${2:-100000}
    awk -v n="$lines" 'BEGIN {
        printf "# exported\r\n"
        for (i = 0; i < n; i++) {
            if (i % 1000 == 0) printf "g part%d\r\n", i / 1000
            printf "v %d.5 %d.25 -%d.125\r\n", i, i * 2, i * 3
        }
    }' >"$1"
}
vertex_lines() { grep -c '^v ' "$1"; }

has_mark() { getfattr -n user.meshfold.unfinished-save "$1" >/dev/null 2>&1; }
hex_of() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
# set_attribute FILE NAME TEXT: as whoever runs it (wrapped in as/as_outsider by the caller)
set_attribute_cmd() { echo "setfattr -n $2 -v 0x$(hex_of "$3") '$1'"; }
mark_value() { getfattr --absolute-names -e hex -n user.meshfold.unfinished-save "$1" 2>/dev/null |
    sed -n 's/^user.meshfold.unfinished-save=//p'; }
# The marks another user forges: the form of the last round (a path with the copy's identity)
# and this one's (a name and a token of their own choosing).
forged_marks() {  # forged_marks FOLDER NAME COPY
    local folder=$1 name=$2 copy=$3 size
    size=$(stat -c %s "$folder/$copy")
    printf 'meshfold unfinished save 1\n%s %s %s\n%s\0' "$(stat -c %d "$folder/$copy")" \
        "$(stat -c %i "$folder/$copy")" "$size" "$folder/$copy"
    printf 'meshfold unfinished save 2\n%s %s beside\n%s\0' 0123456789abcdef0123456789abcdef \
        "$size" "$copy"
}
earlier_copies() { ls -A "$1" | grep -c '\.meshfold-earlier-'; }
# A save in place (the model has a second name) killed by SIGKILL at the n-th entry of a call.
killed_save() {  # killed_save RUNNER SYSCALL WHEN ARGUMENTS...
    local runner=$1 syscall=$2 when=$3
    shift 3
    $runner strace -qq -o /dev/null -e "trace=$syscall" \
        -e "inject=$syscall:signal=KILL:when=$when" "$cli" "$@" 2>/dev/null
}
strace_works() { strace -qq -o /dev/null -e trace=none true >/dev/null 2>&1; }

# ---- 1: reading never writes, even where inode numbers are reused ---------------------------
case_inode_reuse() {
    strace_works || skip "strace cannot trace here"
    local image=$work/ext4.img mnt=$work/mnt
    truncate -s 64M "$image" && mkfs.ext4 -q "$image" || skip "cannot make an ext4 image"
    mkdir "$mnt"
    mount -o loop "$image" "$mnt" 2>/dev/null || skip "no loop device to mount an ext4 image"
    chmod 777 "$mnt"
    local m=$mnt/m.obj
    make_model "$m"
    ln "$m" "$mnt/deployed.obj"
    cp "$m" "$work/old.obj"
    # A save in place (the model has two names) killed after its overwrite, before its end.
    strace -qq -o /dev/null -e trace=ftruncate -e inject=ftruncate:signal=KILL:when=1 \
        "$cli" "$m" 2>/dev/null
    check "the killed save left its mark" has_mark "$m"
    # The user adds a line to the file meanwhile: a read tells of the stopped save and drops
    # nothing of it.
    printf 'v 9 9 9\r\n' >>"$m"
    cp "$m" "$work/appended.obj"
    local err
    err=$("$cli" -o - "$m" 2>&1 >/dev/null)
    check "-o - of a marked file fails" [ $? -eq 1 ]
    check "and says why: $err" grep -q "stopped halfway" <<<"$err"
    check "and changes nothing" same_bytes "$m" "$work/appended.obj"
    # The model deleted and a new file made under a reused number: nothing of the old save
    # touches it.
    local inode
    inode=$(stat -c %i "$m")
    rm -f "$m" "$mnt/deployed.obj" "$mnt"/.m.obj.meshfold-earlier-*
    printf 'g fresh\r\nv 1 1 1\r\n' >"$mnt/new.obj"
    [ "$(stat -c %i "$mnt/new.obj")" = "$inode" ] || echo "note: the inode number was not reused"
    cp "$mnt/new.obj" "$work/new.obj"
    for options in "--dry-run" "-o -"; do
        # shellcheck disable=SC2086
        "$cli" $options "$mnt/new.obj" >/dev/null 2>&1
        check "$options of a new file under a reused number succeeds" [ $? -eq 0 ]
        check "$options wrote nothing into it" same_bytes "$mnt/new.obj" "$work/new.obj"
    done
}

# ---- 2: -o through another user's link whose folder is swapped for a link home --------------
case_redirect_race() {
    local shared=$work/shared victim_home=$work/home-$user_b
    install -d -m 1777 "$shared"
    as $user_a mkdir -p -m 777 "$shared/att/real"
    # Its own file of that name, open to all, so that a run while the real folder is in place
    # writes there, as the attacker asked.
    as $user_a sh -c "printf 'bait\n' >'$shared/att/real/victim.obj' && chmod 666 '$shared/att/real/victim.obj'"
    as $user_a ln -s "$victim_home" "$shared/att/home"
    as $user_a ln -s "$shared/att/sub/victim.obj" "$shared/OUT"
    as $user_b sh -c "printf 'the victim own file\n' >'$victim_home/victim.obj'"
    cp "$victim_home/victim.obj" "$work/victim-before"
    as $user_b sh -c "printf 'g a\r\nv 1 1 1\r\n' >'$victim_home/model.obj'"
    # The attacker swaps att/sub between a real folder and a link to the victim's home.
    as $user_a bash -c "cd '$shared/att' && end=\$((SECONDS + 30)); while [ \$SECONDS -lt \$end ]; do
        mv -T real sub 2>/dev/null; mv -T sub real 2>/dev/null
        mv -T home sub 2>/dev/null; mv -T sub home 2>/dev/null; done" &
    local swapper=$! written=0 refused=0
    for _ in $(seq 300); do
        if as $user_b "$cli" -o "$shared/OUT" "$victim_home/model.obj" 2>/dev/null; then
            written=$((written + 1))
        else
            refused=$((refused + 1))
        fi
    done
    pkill -KILL -u $user_a 2>/dev/null
    wait "$swapper" 2>/dev/null
    echo "redirect race: $written written into the attacker's folder, $refused refused"
    check "the victim's own file was never written" same_bytes "$victim_home/victim.obj" \
        "$work/victim-before"
    check "nothing else appeared in the victim's home" only_names "$victim_home" model.obj \
        victim.obj
}

# ---- 3: two users saving one model at once ------------------------------------------------
case_concurrent_users() {
    local group_folder=$work/group
    install -d -m 2775 -g $shared_group "$group_folder"
    local m=$group_folder/m.obj src=$work/src.obj
    make_model "$src" 260000  # about 8 MB
    install -m 664 -o $user_a -g $shared_group "$src" "$m"
    local expected_vertices
    expected_vertices=$(vertex_lines "$src")
    local pids=() outcome=$work/outcomes
    mkdir "$outcome" && chmod 777 "$outcome"
    for uid in $user_a $user_b; do
        for round in 1 2 3 4 5; do
            as "$uid" bash -c "'$cli' '$m' 2>'$outcome/$uid-$round.err'; echo \$? >'$outcome/$uid-$round.rc'" &
            pids+=($!)
        done
    done
    wait "${pids[@]}"
    local saved=0
    for rc in "$outcome"/*.rc; do
        local err=${rc%.rc}.err
        if [ "$(cat "$rc")" = 0 ]; then
            saved=$((saved + 1))
        else
            check "a refused save says why: $(cat "$err")" \
                grep -Eq "changed while it was read|another program holds the file" "$err"
        fi
    done
    echo "concurrent saves by two users: $saved of 10 saved, the others refused"
    check "at least one save went through" [ "$saved" -ge 1 ]
    check "the model is whole: every vertex line" [ "$(vertex_lines "$m")" = "$expected_vertices" ]
    check "the model ends with the end marker" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
    check "nothing is left beside it" only_names "$group_folder" m.obj
}

# ---- 4: names planted beside a model neither block nor defeat a backup ---------------------
case_planted_names() {
    local shared=$work/shared
    install -d -m 1777 "$shared"
    local m=$shared/m.obj
    as $user_a sh -c "printf 'g a\r\nv 1 1 1\r\n' >'$m'"
    cp "$m" "$work/m-before"
    as $user_b sh -c "printf 'mine\n' >'$work/home-$user_b/theirs'"
    as $user_b ln -s "$work/home-$user_b/theirs" "$shared/.m.obj.meshfold-backup"
    as $user_a "$cli" --backup "$m" 2>"$work/err"
    rc=$?
    check "a planted scratch name blocks no backup: $(cat "$work/err")" [ $rc -eq 0 ]
    check "the backup holds the old model" same_bytes "$shared/m.obj.bak" "$work/m-before"
    check "the planted link is left alone" [ -L "$shared/.m.obj.meshfold-backup" ]

    # Another user's NAME.bak in the sticky folder cannot be replaced: the model is not saved.
    rm -f "$shared/m.obj.bak"
    as $user_b sh -c "printf 'their backup\n' >'$shared/m.obj.bak'"
    cp "$m" "$work/m-before"
    as $user_a "$cli" --backup "$m" 2>"$work/err"
    check "a backup that cannot take its name fails the file" [ $? -eq 1 ]
    check "and says so: $(cat "$work/err")" grep -q "cannot keep the backup m.obj.bak" "$work/err"
    check "the model keeps its old content" same_bytes "$m" "$work/m-before"
    check "their backup is untouched" grep -q "their backup" "$shared/m.obj.bak"

    # An immutable NAME.bak: the same.
    rm -f "$shared/m.obj.bak"
    printf 'frozen\n' >"$shared/m.obj.bak"
    if chattr +i "$shared/m.obj.bak" 2>/dev/null; then
        "$cli" --backup "$m" 2>"$work/err"
        check "an immutable backup name fails the file" [ $? -eq 1 ]
        check "the model keeps its old content" same_bytes "$m" "$work/m-before"
        chattr -i "$shared/m.obj.bak"
    else
        echo "note: chattr +i does not work here; the immutable backup is not tried"
    fi
    check "no scratch file is left" only_names "$shared" .m.obj.meshfold-backup m.obj m.obj.bak
}

# ---- 5: a model rewritten in place by another program while it is saved -------------------
case_rewritten_while_read() {
    strace_works || skip "strace cannot trace here"
    local m=$work/m.obj
    for where in "before the rename:fsync" "after the read:writev"; do
        local syscall=${where##*:}
        make_model "$m"
        local trace=$work/trace
        rm -f "$trace"
        local -a traced=(strace -f -qq -o "$trace" -e "trace=$syscall"
            -e "inject=$syscall:delay_enter=2000000:when=1")
        if [ "$syscall" = writev ]; then
            # The first write is the first block of the condensed model on standard output.
            "${traced[@]}" "$cli" -o - "$m" >"$work/out" 2>"$work/err" &
        else
            "${traced[@]}" "$cli" "$m" 2>"$work/err" &
        fi
        local saver=$!
        # Rewritten while the save waits in that call, which strace shows as it enters it.
        for _ in $(seq 500); do
            grep -q "$syscall(" "$trace" 2>/dev/null && break
            sleep 0.01
        done
        printf 'g rewritten\r\n' | dd of="$m" conv=notrunc status=none
        cp "$m" "$work/rewritten"
        wait "$saver"
        check "${where%%:*}: the save fails" [ $? -eq 1 ]
        check "${where%%:*}: and says why: $(cat "$work/err")" \
            grep -q "the file changed while it was read" "$work/err"
        check "${where%%:*}: the other program's bytes stay" same_bytes "$m" "$work/rewritten"
    done
}

# ---- 6: SIGTERM, SIGINT and SIGHUP during a save leave the model and nothing else -----------
case_signals() {
    strace_works || skip "strace cannot trace here"
    local shared=$work/shared
    install -d -m 1777 "$shared"
    local m=$shared/m.obj
    make_model "$m" 400000
    chown $user_a "$m"
    cp "$m" "$work/m-before"
    for signal in TERM INT HUP; do
        # The writes run on a second thread, so strace follows every thread.
        for at in writev:3 fsync:1; do
            as $user_a strace -f -qq -o /dev/null -e "trace=${at%:*}" \
                -e "inject=${at%:*}:signal=$signal:when=${at#*:}" "$cli" "$m" 2>/dev/null
            check "SIG$signal at ${at%:*} ends the save" [ $? -ne 0 ]
            check "SIG$signal at ${at%:*}: the model is unchanged" same_bytes "$m" "$work/m-before"
            check "SIG$signal at ${at%:*}: nothing is left" only_names "$shared" m.obj
        done
    done
    # Once the new content has a name, the last steps run to their end before the signal ends
    # the process: the model is then wholly new, and nothing is left either.
    as $user_a strace -f -qq -o /dev/null -e trace=linkat -e inject=linkat:signal=TERM:when=1 \
        "$cli" "$m" 2>/dev/null
    check "SIGTERM at the naming still ends the process" [ $? -ne 0 ]
    check "the model is wholly new" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
    check "its vertices are all there" [ "$(vertex_lines "$m")" = "$(vertex_lines "$work/m-before")" ]
    check "nothing is left" only_names "$shared" m.obj
}

# ---- 7: another user reads a model whose save in place was stopped -------------------------
case_stopped_save_other_user() {
    strace_works || skip "strace cannot trace here"
    local group_folder=$work/group
    install -d -m 2775 -g $shared_group "$group_folder"
    local m=$group_folder/m.obj
    make_model "$work/src.obj"
    install -m 664 -o $user_a -g $shared_group "$work/src.obj" "$m"
    as $user_a ln "$m" "$group_folder/deployed.obj"
    as $user_a strace -qq -o /dev/null -e trace=ftruncate \
        -e inject=ftruncate:signal=KILL:when=1 "$cli" "$m" 2>/dev/null
    check "the killed save left its mark" has_mark "$m"
    cp "$m" "$work/marked"
    local earlier
    earlier=$(ls -A "$group_folder" | grep '^\.m\.obj\.meshfold-earlier-')
    check "the earlier content is kept beside it" [ -n "$earlier" ]
    for options in "" "--dry-run" "-o -"; do
        # shellcheck disable=SC2086
        as $user_b "$cli" $options "$m" >/dev/null 2>"$work/err"
        check "user B's run ($options) fails the file" [ $? -eq 1 ]
        check "and tells B: $(cat "$work/err")" grep -q "stopped halfway" "$work/err"
        check "and B changed nothing" same_bytes "$m" "$work/marked"
        check "the earlier content is still there" [ -e "$group_folder/$earlier" ]
    done
    as $user_b "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "B can put the earlier content back: $(cat "$work/err")" [ $rc -eq 0 ]
    check "the model is as before the stopped save" same_bytes "$m" "$work/src.obj"
    check "both names" same_bytes "$group_folder/deployed.obj" "$work/src.obj"
    check "nothing is left" only_names "$group_folder" deployed.obj m.obj
}

# ---- 8: B renames A's private file to where a copy would be and marks A's model with it -----
case_published_secret() {
    local group_folder=$work/group
    install -d -m 2775 -g $shared_group "$group_folder"
    local m=$group_folder/M.obj copy=.M.obj.meshfold-earlier-aaaaaaaaaaaa
    as $user_a sh -c "printf 'the secret of A\n' >'$group_folder/secret.txt' && chmod 600 '$group_folder/secret.txt'"
    make_model "$work/src.obj" 1000
    install -m 664 -o $user_a -g $shared_group "$work/src.obj" "$m"
    as $user_b mv "$group_folder/secret.txt" "$group_folder/$copy"
    as $user_b sh -c "$(set_attribute_cmd "$group_folder/$copy" user.meshfold.save-of \
        "meshfold save of 1
$(stat -c '%d %i' "$m") 0123456789abcdef0123456789abcdef")" 2>/dev/null
    check "B cannot bind A's private file to anything" \
        sh -c "! getfattr -n user.meshfold.save-of '$group_folder/$copy' >/dev/null 2>&1"
    local mark
    while IFS= read -r -d '' mark; do
        for runner in "as $user_a" ""; do
            as $user_b sh -c "$(set_attribute_cmd "$m" user.meshfold.unfinished-save "$mark")"
            check "B marked A's model" has_mark "$m"
            $runner "$cli" --restore "$m" 2>"$work/err"
            rc=$?
            check "${runner:-root}: --restore with B's mark fails: $(cat "$work/err")" [ $rc -eq 1 ]
            check "and says the mark names no copy of it" grep -q "names no copy of this file" "$work/err"
            check "the model keeps its bytes" same_bytes "$m" "$work/src.obj"
            check "and its mode" [ "$(stat -c %a "$m")" = 664 ]
            check "the secret is where B put it, untouched" grep -q "the secret of A" "$group_folder/$copy"
            check "and still private" [ "$(stat -c %a:%u "$group_folder/$copy")" = "600:$user_a" ]
        done
        as $user_a "$cli" --keep-as-is "$m" 2>"$work/err"
        rc=$?
        check "--keep-as-is removes B's mark: $(cat "$work/err")" [ $rc -eq 0 ]
        check "and says it was the mark alone" grep -q "only the mark was removed" "$work/err"
        check "the mark is gone" sh -c "! getfattr -n user.meshfold.unfinished-save '$m' >/dev/null 2>&1"
        check "the secret is not deleted" [ -e "$group_folder/$copy" ]
    done < <(forged_marks "$group_folder" M.obj "$copy")
}

# ---- 9: a stopped save's mark copied onto another model, and a stopped save copied by cp -a --
case_copied_mark() {
    strace_works || skip "strace cannot trace here"
    local ro=$work/ro group_folder=$work/group elsewhere=$work/elsewhere
    install -d -m 755 "$ro"
    install -d -m 2775 -g $shared_group "$group_folder"
    install -d -m 755 -o $user_a "$elsewhere"
    local x=$ro/X.obj m=$group_folder/M.obj
    make_model "$work/x-before"
    install -m 644 -o $user_a "$work/x-before" "$x"
    make_model "$work/m-before" 2000
    install -m 664 -o $user_a -g $shared_group "$work/m-before" "$m"
    # A's save of X, in a folder A may not write: its copy is kept in A's state folder.
    killed_save "as $user_a" ftruncate 1 "$x"
    check "the killed save left its mark on X" has_mark "$x"
    local state=$work/home-$user_a/state/meshfold
    check "and its copy in A's state folder" [ "$(ls "$state" | grep -c '^earlier-')" = 1 ]
    as $user_b "$cli" -o - "$x" >/dev/null 2>"$work/err"
    check "B reading X is told where A's copy is: $(cat "$work/err")" \
        grep -q "kept in $state/earlier-" "$work/err"
    local value
    value=$(as $user_b getfattr --absolute-names -e hex -n user.meshfold.unfinished-save "$x" |
        sed -n 's/^user.meshfold.unfinished-save=//p')
    as $user_b setfattr -n user.meshfold.unfinished-save -v "$value" "$m"
    check "B copied X's mark onto M" has_mark "$m"
    as $user_a "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "--restore M with X's mark fails: $(cat "$work/err")" [ $rc -eq 1 ]
    check "M keeps its bytes" same_bytes "$m" "$work/m-before"
    as $user_a "$cli" --keep-as-is "$m" 2>"$work/err"
    rc=$?
    check "--keep-as-is M removes the mark: $(cat "$work/err")" [ $rc -eq 0 ]
    check "M keeps its bytes" same_bytes "$m" "$work/m-before"
    check "X's copy is still there" [ "$(ls "$state" | grep -c '^earlier-')" = 1 ]
    # The careless variant: a copy of the stopped save, mark and all.
    as $user_a cp -a "$x" "$elsewhere/X.obj"
    as $user_a "$cli" --restore "$elsewhere/X.obj" 2>"$work/err"
    rc=$?
    check "--restore of the cp -a copy fails: $(cat "$work/err")" [ $rc -eq 1 ]
    as $user_a "$cli" --keep-as-is "$elsewhere/X.obj" 2>"$work/err"
    rc=$?
    check "--keep-as-is of the cp -a copy: $(cat "$work/err")" [ $rc -eq 0 ]
    check "X's copy is still there" [ "$(ls "$state" | grep -c '^earlier-')" = 1 ]
    as $user_a "$cli" --restore "$x" 2>"$work/err"
    rc=$?
    check "X itself is restored: $(cat "$work/err")" [ $rc -eq 0 ]
    check "to its exact old bytes" same_bytes "$x" "$work/x-before"
    check "and its copy is gone" [ "$(ls "$state" | grep -c '^earlier-')" = 0 ]
}

# ---- 10: a hard-linked model whose ACL shuts its own group out -----------------------------
case_acl_hard_linked() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/acl
    install -d -m 2775 -o $user_a -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    install -m 660 -o $user_a -g $shared_group "$work/src.obj" "$m"
    setfacl -m "g::---,u:$user_c:rw,m::rw" "$m" 2>/dev/null || skip "setfacl does not work here"
    as $user_a ln "$m" "$folder/deployed.obj"
    as $user_b cat "$m" >/dev/null 2>&1
    check "B, of the model's group, cannot read the model" [ $? -ne 0 ]
    killed_save "as $user_a" ftruncate 1 "$m"
    check "the killed save left its mark" has_mark "$m"
    local copy
    copy=$(ls -A "$folder" | grep '\.meshfold-earlier-')
    check "its copy is beside it" [ -n "$copy" ]
    as $user_b cat "$folder/$copy" >/dev/null 2>&1
    check "B cannot read the copy either" [ $? -ne 0 ]
    as_outsider $user_c "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "C, who may read and write it by the ACL, restores it: $(cat "$work/err")" [ $rc -eq 0 ]
    check "to the old bytes" same_bytes "$m" "$work/src.obj"
    check "under both names" same_bytes "$folder/deployed.obj" "$work/src.obj"
    check "its ACL kept" sh -c "getfacl -c '$m' 2>/dev/null | grep -q '^user:$user_c:rw-'"
    # C may not remove names in A's folder: the copy stays, is said to, and goes with A's next save.
    check "C is told the copy stays" grep -q "could not be removed" "$work/err"
    as $user_a "$cli" "$m" 2>"$work/err"
    rc=$?
    check "A's next save: $(cat "$work/err")" [ $rc -eq 0 ]
    check "nothing is left" only_names "$folder" M.obj deployed.obj
}

# ---- 10b: another user's stopped save of A's model: A, its owner, may restore it -----------
case_owner_restores() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/own
    install -d -m 2775 -o $user_a -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    # A owns the model but is not in its group, whose member B writes it.
    install -m 660 -o $user_a -g $shared_group "$work/src.obj" "$m"
    ln "$m" "$folder/deployed.obj"
    killed_save "as $user_b" ftruncate 1 "$m"
    check "B's killed save left its mark" has_mark "$m"
    local copy
    copy=$(ls -A "$folder" | grep '\.meshfold-earlier-')
    check "its copy is beside it, B's" [ "$(stat -c %u "$folder/$copy")" = $user_b ]
    as_outsider $user_c cat "$folder/$copy" >/dev/null 2>&1
    rc=$?
    check "C, who may not read the model, cannot read the copy" [ $rc -ne 0 ]
    as_outsider $user_a "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "A, the model's owner outside its group, restores it: $(cat "$work/err")" [ $rc -eq 0 ]
    check "to the old bytes" same_bytes "$m" "$work/src.obj"
    check "nothing is left" only_names "$folder" M.obj deployed.obj
}

# ---- 11: a setgid folder: the copy never has the folder's group while it has a name --------
case_setgid_folder_copy() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/sg
    install -d -m 2777 -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    # The model's group is A's own, which B is not in; the folder's is the shared one, which B is.
    install -m 660 -o $user_a -g $user_a "$work/src.obj" "$m"
    as $user_a ln "$m" "$folder/deployed.obj"
    for at in fchown:1 fchmod:1 linkat:1 fsync:3 fsetxattr:3; do
        cp "$work/src.obj" "$work/again" && cat "$work/again" >"$m"
        killed_save "as $user_a" "${at%:*}" "${at#*:}" "$m"
        local copy
        for copy in $(ls -A "$folder" | grep '\.meshfold-earlier-'); do
            as $user_b cat "$folder/$copy" >/dev/null 2>&1
            rc=$?
            check "killed at ${at%:*} ${at#*:}: B cannot read the copy $copy ($(stat -c '%a %g' "$folder/$copy"))" [ $rc -ne 0 ]
        done
        has_mark "$m" && as $user_a "$cli" --restore "$m" 2>/dev/null
        check "killed at ${at%:*} ${at#*:}: the model is whole again" same_bytes "$m" "$work/src.obj"
        as $user_a "$cli" "$m" 2>"$work/err"
        rc=$?
        check "killed at ${at%:*} ${at#*:}: a later save goes through: $(cat "$work/err")" [ $rc -eq 0 ]
        check "killed at ${at%:*} ${at#*:}: and leaves nothing beside it" only_names "$folder" M.obj deployed.obj
    done
}

# ---- 12: an error at each flush of a guarded save: every message true to what was left -----
case_fsync_errors() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/f
    install -d -m 755 -o $user_a "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    for errno_name in EIO ENOSPC EPERM; do
        for when in 1 2 3 4 5 6 7; do
            local at="fsync $when $errno_name"
            install -m 644 -o $user_a "$work/src.obj" "$m"
            rm -f "$folder/deployed.obj" && as $user_a ln "$m" "$folder/deployed.obj"
            as $user_a strace -qq -o /dev/null -e trace=fsync \
                -e "inject=fsync:error=$errno_name:when=$when" "$cli" "$m" 2>"$work/err"
            local status=$?
            if [ $status -eq 0 ]; then
                check "$at: saved: the model is new" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
                # A copy kept because its mark's removal could not be flushed is said to be,
                # and goes with the next save.
                if grep -q "kept in" "$work/err"; then
                    as $user_a "$cli" "$m" 2>/dev/null
                    check "$at: the next save goes through" [ $? -eq 0 ]
                fi
            elif has_mark "$m"; then
                check "$at: marked: the message names the copy: $(cat "$work/err")" grep -q "kept in" "$work/err"
                check "$at: and says nothing of an unchanged file" sh -c "! grep -q 'nothing was changed' '$work/err'"
                as $user_a "$cli" --restore "$m" 2>"$work/err"
                rc=$?
                check "$at: the mark's copy restores: $(cat "$work/err")" [ $rc -eq 0 ]
                check "$at: the exact old bytes" same_bytes "$m" "$work/src.obj"
            else
                check "$at: failed: the model is as it was" same_bytes "$m" "$work/src.obj"
                check "$at: and the message says so: $(cat "$work/err")" grep -q "nothing was changed" "$work/err"
            fi
            check "$at: every name holds the same file" same_bytes "$m" "$folder/deployed.obj"
            check "$at: nothing is left beside it" only_names "$folder" M.obj deployed.obj
        done
    done
}

# ---- 13: signals another program may send mid-overwrite wait for the save's end -------------
case_held_signals() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/h
    install -d -m 755 -o $user_a "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj" 400000  # 12 MB: twelve blocks copied, then twelve written
    for signal in USR1 USR2 ALRM VTALRM PROF XCPU QUIT; do
        install -m 644 -o $user_a "$work/src.obj" "$m"
        rm -f "$folder/deployed.obj" && as $user_a ln "$m" "$folder/deployed.obj"
        # The 16th pwrite is halfway through writing the model itself.
        as $user_a strace -qq -o /dev/null -e trace=pwrite64 \
            -e "inject=pwrite64:signal=$signal:when=16" "$cli" "$m" 2>/dev/null
        check "SIG$signal still ends the process" [ $? -ne 0 ]
        check "SIG$signal: but after the save: no mark" sh -c "! getfattr -n user.meshfold.unfinished-save '$m' >/dev/null 2>&1"
        check "SIG$signal: the model is wholly new" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
        check "SIG$signal: its vertices are all there" [ "$(vertex_lines "$m")" = "$(vertex_lines "$work/src.obj")" ]
        check "SIG$signal: nothing is left" only_names "$folder" M.obj deployed.obj
    done
}

# ---- 14: a file-size limit (ulimit -f) fails the file with one line ------------------------
case_file_size_limit() {
    local folder=$work/l
    install -d -m 755 -o $user_a "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    for way in replace in-place; do
        install -m 644 -o $user_a "$work/src.obj" "$m"
        rm -f "$folder/deployed.obj"
        [ $way = in-place ] && as $user_a ln "$m" "$folder/deployed.obj"
        # 1024 blocks of 1 KB: a third of the model.
        as $user_a bash -c "ulimit -f 1024; exec '$cli' '$m'" 2>"$work/err"
        check "$way: the file fails (exit 1, no signal)" [ $? -eq 1 ]
        check "$way: with one line: $(cat "$work/err")" [ "$(wc -l <"$work/err")" = 1 ]
        check "$way: that says why" grep -q "the file is larger than the file-size limit; nothing was changed" "$work/err"
        check "$way: the model is unchanged" same_bytes "$m" "$work/src.obj"
        if [ $way = in-place ]; then
            check "$way: nothing is left" only_names "$folder" M.obj deployed.obj
        else
            check "$way: nothing is left" only_names "$folder" M.obj
        fi
    done
}

# ---- 15: another program's lock: one word of the wait, then a give-up; reads never wait -----
case_lock_waits() {
    command -v flock >/dev/null || skip "flock is missing"
    local folder=$work/w
    install -d -m 2775 -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj" 2000
    install -m 664 -o $user_a -g $shared_group "$work/src.obj" "$m"
    as $user_b flock -s "$m" sleep 60 &
    local holder=$!
    sleep 0.5
    local started=$SECONDS
    as $user_a "$cli" "$m" 2>"$work/err"
    local status=$? took=$((SECONDS - started))
    check "a save under B's shared lock fails: $(cat "$work/err")" [ $status -eq 1 ]
    check "after its limit, not forever ($took s)" [ $took -ge 15 ] && [ $took -le 40 ]
    check "it said once that it waits" [ "$(grep -c 'waiting for another program to release' "$work/err")" = 1 ]
    check "naming the file as it was typed" grep -qF "meshfold-cli: $m: waiting for another program" "$work/err"
    check "and why it gave up" grep -q "another program holds the file" "$work/err"
    check "the model is unchanged" same_bytes "$m" "$work/src.obj"
    # flock leaves its command holding the lock: every process of B goes.
    pkill -KILL -u $user_b 2>/dev/null
    wait $holder 2>/dev/null
    # An unmarked model is read without a lock: B's exclusive one keeps no reader waiting.
    as $user_b flock -x "$m" sleep 60 &
    holder=$!
    sleep 0.5
    started=$SECONDS
    as $user_a "$cli" -o - "$m" >/dev/null 2>"$work/err"
    rc=$?
    check "-o - of an unmarked model under B's lock: $(cat "$work/err")" [ $rc -eq 0 ]
    check "at once ($((SECONDS - started)) s)" [ $((SECONDS - started)) -le 5 ]
    check "without a word of waiting" sh -c "! grep -q waiting '$work/err'"
    # flock leaves its command holding the lock: every process of B goes.
    pkill -KILL -u $user_b 2>/dev/null
    wait $holder 2>/dev/null
    # A marked model under B's exclusive lock looks like a save still running: a reader waits
    # once, for the limit, and gives up.
    as $user_a sh -c "printf 'g whole\r\n' >'$folder/.M.obj.meshfold-earlier-x'"
    as $user_a setfattr -n user.meshfold.unfinished-save \
        -v "0x$(hex_of "$(printf 'meshfold unfinished save 2\n%s 9 beside\n.M.obj.meshfold-earlier-x' \
        0123456789abcdef0123456789abcdef)")" "$m"
    as $user_b flock -x "$m" sleep 60 &
    holder=$!
    sleep 0.5
    started=$SECONDS
    as $user_a "$cli" -o - "$m" >/dev/null 2>"$work/err"
    rc=$? took=$((SECONDS - started))
    check "-o - of a marked model under B's lock fails: $(cat "$work/err")" [ $rc -eq 1 ]
    check "after one wait of its limit ($took s): $(cat "$work/err")" [ $took -ge 15 ] && [ $took -le 30 ]
    check "said once" [ "$(grep -c 'waiting for another program to release' "$work/err")" = 1 ]
    # flock leaves its command holding the lock: every process of B goes.
    pkill -KILL -u $user_b 2>/dev/null
    wait $holder 2>/dev/null
}

# ---- 15b: a backup killed at its rename: what it left goes with the next save --------------
case_killed_backup() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/b
    install -d -m 755 -o $user_a "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    install -m 644 -o $user_a "$work/src.obj" "$m"
    # The first rename names the backup NAME.bak; killed on it, the backup keeps its scratch name.
    killed_save "as $user_a" renameat 1 --backup "$m"
    check "killed at the rename, a scratch backup is left" \
        [ "$(ls -A "$folder" | grep -c '\.meshfold-backup-')" = 1 ]
    check "the model is unchanged" same_bytes "$m" "$work/src.obj"
    as $user_a "$cli" --backup "$m" 2>"$work/err"
    rc=$?
    check "the next save with a backup: $(cat "$work/err")" [ $rc -eq 0 ]
    check "leaves only the model and its backup" only_names "$folder" M.obj M.obj.bak
}

# ---- 16: a folder renamed while a save of a model in it is stopped --------------------------
case_renamed_folder() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/before
    install -d -m 755 -o $user_a "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    install -m 644 -o $user_a "$work/src.obj" "$m"
    as $user_a ln "$m" "$folder/deployed.obj"
    killed_save "as $user_a" ftruncate 1 "$m"
    check "the killed save left its mark" has_mark "$m"
    mv "$folder" "$work/after"
    as $user_a "$cli" --restore "$work/after/M.obj" 2>"$work/err"
    rc=$?
    check "restored from the renamed folder: $(cat "$work/err")" [ $rc -eq 0 ]
    check "to the old bytes" same_bytes "$work/after/M.obj" "$work/src.obj"
    check "nothing is left" only_names "$work/after" M.obj deployed.obj
}

# A change of the same size, made while a save waits in its first flush (within the clock's
# step of a coarse file system), is refused every time: the bytes' sum sees it.
refuses_same_size_changes() {  # refuses_same_size_changes FOLDER
    strace_works || { echo "note: strace cannot trace here; same-size changes not tried"; return; }
    local m=$1/m.obj
    local refused=0 rounds=6
    for _ in $(seq $rounds); do
        rm -f "$m" && cp "$work/src.obj" "$m"
        rm -f "$work/trace"
        strace -f -qq -o "$work/trace" -e trace=fsync -e inject=fsync:delay_enter=300000:when=1 \
            "$cli" "$m" 2>"$work/err" &
        local saver=$!
        for _ in $(seq 500); do
            grep -q "fsync(" "$work/trace" 2>/dev/null && break
            sleep 0.01
        done
        printf 'g patched\r\n' | dd of="$m" bs=1 seek=10 conv=notrunc status=none
        wait "$saver" && continue
        grep -q "the file changed while it was read" "$work/err" && refused=$((refused + 1))
    done
    check "every same-size change refused ($refused of $rounds)" [ $refused -eq $rounds ]
}

# ---- 17: a FAT folder through FUSE: no owners, no modes, times of two seconds ----------------
case_fat_folder() {
    command -v fusefat >/dev/null || skip "fusefat is missing (Debian package fusefat)"
    command -v mkfs.vfat >/dev/null || skip "mkfs.vfat is missing (Debian package dosfstools)"
    [ -c /dev/fuse ] || skip "there is no /dev/fuse"
    local image=$work/fat.img mnt=$work/mnt-fat
    truncate -s 64M "$image" && mkfs.vfat "$image" >/dev/null 2>&1 || skip "cannot make a FAT image"
    mkdir "$mnt"
    fusefat -o rw+ "$image" "$mnt" >/dev/null 2>&1 || skip "FUSE mounts are refused here (fusefat)"
    local m=$mnt/m.obj
    make_model "$work/src.obj" 20000
    cp "$work/src.obj" "$m"
    "$cli" "$m" 2>"$work/err"
    rc=$?
    check "a save on FAT through FUSE: $(cat "$work/err")" [ $rc -eq 0 ]
    check "the model is condensed" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
    check "nothing is left" only_names "$mnt" m.obj
    refuses_same_size_changes "$mnt"
}

# ---- 18: an exFAT folder through FUSE: times of whole seconds -----------------------------
case_exfat_folder() {
    command -v mount.exfat-fuse >/dev/null || skip "mount.exfat-fuse is missing (Debian package exfat-fuse)"
    command -v mkfs.exfat >/dev/null || skip "mkfs.exfat is missing (Debian package exfatprogs)"
    [ -c /dev/fuse ] || skip "there is no /dev/fuse"
    local image=$work/exfat.img mnt=$work/mnt-exfat device
    truncate -s 64M "$image" && mkfs.exfat "$image" >/dev/null 2>&1 || skip "cannot make an exFAT image"
    device=$(losetup -f --show "$image" 2>/dev/null) || skip "no loop device for an exFAT image"
    mkdir "$mnt"
    if ! mount.exfat-fuse "$device" "$mnt" >/dev/null 2>&1; then
        losetup -d "$device"
        skip "FUSE mounts are refused here (exfat-fuse)"
    fi
    local m=$mnt/m.obj
    make_model "$work/src.obj" 20000
    cp "$work/src.obj" "$m"
    "$cli" "$m" 2>"$work/err"
    rc=$?
    check "a save on exFAT through FUSE: $(cat "$work/err")" [ $rc -eq 0 ]
    check "nothing is left" only_names "$mnt" m.obj
    refuses_same_size_changes "$mnt"
    umount "$mnt"
    losetup -d "$device"
}

type "case_$case_name" >/dev/null 2>&1 || fail "no case $case_name"
"case_$case_name"
echo "PASSED: $case_name ($checks checks)"
