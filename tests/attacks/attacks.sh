#!/usr/bin/env bash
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
    stopped_save_other_user)
index=0
for i in "${!cases[@]}"; do [ "${cases[$i]}" = "$case_name" ] && index=$i; done
# LeakSanitizer cannot run under strace (ptrace): in a sanitizer build it is off for these runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
readonly user_a=$((4711 + 10 * index)) user_b=$((4712 + 10 * index)) shared_group=$((4710 + 10 * index))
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
only_names() {  # only_names FOLDER NAME... : the folder holds exactly these names
    local folder=$1
    shift
    [ "$(cd "$folder" && LC_ALL=C ls -A | tr '\n' ' ')" = "$(printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' ')" ]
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
    for mounted in "$work"/mnt*; do
        [ -d "$mounted" ] && mountpoint -q "$mounted" && umount -l "$mounted"
    done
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
for uid in $user_a $user_b; do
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
                grep -Eq "changed while it was read|another save of this file" "$err"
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
    check "a planted scratch name blocks no backup: $(cat "$work/err")" [ $? -eq 0 ]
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
    check "B can put the earlier content back: $(cat "$work/err")" [ $? -eq 0 ]
    check "the model is as before the stopped save" same_bytes "$m" "$work/src.obj"
    check "both names" same_bytes "$group_folder/deployed.obj" "$work/src.obj"
    check "nothing is left" only_names "$group_folder" deployed.obj m.obj
}

type "case_$case_name" >/dev/null 2>&1 || fail "no case $case_name"
"case_$case_name"
echo "PASSED: $case_name ($checks checks)"
