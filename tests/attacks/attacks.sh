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
    exfat_folder copy_replaced_by_folder_member
    copy_private_in_sticky_folder restore_after_remount replace_keeps_named_readers
    moved_marked_model stopped_restore_by_rename failure_words_true leftover_without_tags
    forged_mark_folder)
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
not_there() { ! grep -qF "$1" "$2"; }  # not_there TEXT FILE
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
    for image in "$work"/*.img; do
        [ -e "$image" ] && losetup -j "$image" 2>/dev/null | cut -d: -f1 | xargs -r losetup -d 2>/dev/null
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
as_outsider() {  # as_outsider USER COMMAND...: runs as that user, in no group but its own
    local uid=$1
    shift
    env -i PATH=/usr/bin:/bin HOME="$work/home-$uid" XDG_STATE_HOME="$work/home-$uid/state" \
        LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        setpriv --reuid="$uid" --regid="$uid" --groups="$uid" -- "$@"
}
as_in_group() {  # as_in_group USER GROUP COMMAND...: runs as that user, GROUP its primary one
    local uid=$1 gid=$2
    shift 2
    env -i PATH=/usr/bin:/bin HOME="$work/home-$uid" XDG_STATE_HOME="$work/home-$uid/state" \
        LANG=C.UTF-8 ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
        setpriv --reuid="$uid" --regid="$gid" --groups="$uid,$gid" -- "$@"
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
# What a file's access list lets one person read or write, as getfacl shows it (POSIX.1e: the
# owner's entry; else a named user's, limited by the mask; else what every matching group entry
# gives together, limited by the mask; else everybody else's).
acl_rights() {  # acl_rights FILE UID GID... : prints r and w as far as given, nothing else
    local file=$1 uid=$2
    shift 2
    getfacl -cn --absolute-names -p "$file" 2>/dev/null | awk -v uid="$uid" -v gids=" $* " \
        -v owner="$(stat -c %u "$file")" -v group="$(stat -c %g "$file")" -F: '
        { bits[$1 ":" $2] = $3 }
        function rw(b) { return (substr(b, 1, 1) == "r" ? "r" : "") (substr(b, 2, 1) == "w" ? "w" : "") }
        function masked(b,   m) {
            if (!("mask:" in bits)) return rw(b)
            m = bits["mask:"]
            return (substr(b, 1, 1) == "r" && substr(m, 1, 1) == "r" ? "r" : "") \
                (substr(b, 2, 1) == "w" && substr(m, 2, 1) == "w" ? "w" : "")
        }
        END {
            if (uid == owner) { print rw(bits["user:"]); exit }
            if (("user:" uid) in bits) { print masked(bits["user:" uid]); exit }
            matched = 0; r = ""; w = ""
            n = split(gids, list, " ")
            for (i = 1; i <= n; i++) {
                g = ""
                if (list[i] == group) g = g bits["group:"]
                if (("group:" list[i]) in bits) g = g bits["group:" list[i]]
                if (g == "") continue
                matched = 1
                if (g ~ /r/) r = "r"
                if (g ~ /w/) w = "w"
            }
            if (matched) { print masked((r == "" ? "-" : "r") (w == "" ? "-" : "w")); exit }
            print rw(bits["other:"])
        }'
}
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
    # B cannot look into A's state folder, so the path the mark gives is not B's to trust.
    check "B reading X is told A's copy is in A's state folder: $(cat "$work/err")" \
        grep -q "kept in the state folder of the user whose save it was" "$work/err"
    check "and no path of the mark's: $(cat "$work/err")" not_there "$state" "$work/err"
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

# ---- 19: B swaps A's copy for her own file, bound with the same value ------------------------
case_copy_replaced_by_folder_member() {
    strace_works || skip "strace cannot trace here"
    # A group folder without the sticky bit: each member may rename any name in it.
    local folder=$work/team
    install -d -m 2775 -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    install -m 644 -o $user_a -g $shared_group "$work/src.obj" "$m"
    as $user_a ln "$m" "$folder/deployed.obj"
    as $user_b sh -c "printf x >>'$m'" 2>/dev/null
    check "B may not write the model" same_bytes "$m" "$work/src.obj"
    killed_save "as $user_a" ftruncate 1 "$m"
    check "A's killed save left its mark" has_mark "$m"
    cp "$m" "$work/marked"
    local copy
    copy=$(ls -A "$folder" | grep '\.meshfold-earlier-')
    check "its copy is beside it" [ -n "$copy" ]
    # B reads the copy's binding, writes a file of the copy's size, binds it with that value
    # and renames it over the copy's name.
    local binding size
    binding=$(as $user_b getfattr --absolute-names -e hex -n user.meshfold.save-of "$folder/$copy" |
        sed -n 's/^user.meshfold.save-of=//p')
    check "B can read the copy's binding" [ -n "$binding" ]
    size=$(stat -c %s "$folder/$copy")
    as $user_b sh -c "yes 'v 6 6 6' | head -c $size >'$folder/.b-own' && chmod 644 '$folder/.b-own'" 2>/dev/null
    as $user_b setfattr -n user.meshfold.save-of -v "$binding" "$folder/.b-own"
    cp "$folder/.b-own" "$work/b-bytes"
    as $user_b mv -f "$folder/.b-own" "$folder/$copy"
    check "B's file took the copy's name" same_bytes "$folder/$copy" "$work/b-bytes"
    check "with the copy's binding" sh -c "getfattr -n user.meshfold.save-of '$folder/$copy' >/dev/null 2>&1"
    as $user_a "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "A's --restore refuses B's file: $(cat "$work/err")" [ $rc -eq 1 ]
    check "the model is unchanged" same_bytes "$m" "$work/marked"
    check "its second name too" same_bytes "$folder/deployed.obj" "$work/marked"
    check "none of B's bytes went in" sh -c "! grep -q '^v 6 6 6' '$m'"
    check "the model is still marked" has_mark "$m"
    check "B's file is left where she put it" same_bytes "$folder/$copy" "$work/b-bytes"
}

# ---- 20: a copy in a sticky folder is no wider than the model, whoever saves it -------------
# shuts_out FILE UID GID...: that person may neither read nor write the file, by its access
# list and in fact.
shuts_out() {
    local file=$1 uid=$2
    shift 2
    local groups
    groups=$(IFS=,; echo "$*")
    [ -z "$(acl_rights "$file" "$uid" "$@")" ] || {
        echo "its access list lets $uid: $(getfacl -cn --absolute-names -p "$file" | tr '\n' ' ')" >&2
        return 1
    }
    cp "$file" "$work/shut-before"
    env -i PATH=/usr/bin:/bin setpriv --reuid="$uid" --regid="$1" --groups="$uid,$groups" -- \
        cat "$file" >/dev/null 2>&1 && { echo "$uid read it" >&2; return 1; }
    env -i PATH=/usr/bin:/bin setpriv --reuid="$uid" --regid="$1" --groups="$uid,$groups" -- \
        sh -c "printf 'v 0 0 0\r\n' >>'$file'" 2>/dev/null && { echo "$uid wrote it" >&2; return 1; }
    same_bytes "$file" "$work/shut-before"
}
case_copy_private_in_sticky_folder() {
    strace_works || skip "strace cannot trace here"
    command -v setfacl >/dev/null || skip "setfacl is missing (Debian package acl)"
    make_model "$work/src.obj"
    local variant
    # A sticky setgid folder of the shared group, and a sticky folder like /tmp where the shared
    # group is A's own: either way each file A makes there has the shared group.
    for variant in "3777 as $user_a" "1777 as_in_group $user_a $shared_group"; do
        local mode=${variant%% *} runner=${variant#* }
        local folder=$work/sticky-$mode
        install -d -m "$mode" -g $shared_group "$folder"
        local m=$folder/m.obj
        # B's model, of B's own group, which A is not in; A may write it by its access list.
        install -m 660 -o $user_b -g $user_b "$work/src.obj" "$m"
        setfacl -m "u:$user_a:rw" "$m" 2>/dev/null || skip "setfacl does not work here"
        as_outsider $user_c cat "$m" >/dev/null 2>&1
        check "$mode: C, of the shared group, may not read the model" [ $? -ne 0 ]
        # Sticky and not A's: A's save is in place, and stopped at its overwrite.
        killed_save "$runner" ftruncate 1 "$m"
        check "$mode: A's killed save left its mark" has_mark "$m"
        local copy
        copy=$(ls -A "$folder" | grep '\.meshfold-earlier-')
        check "$mode: its copy is beside it" [ -n "$copy" ]
        check "$mode: with the old bytes" same_bytes "$folder/$copy" "$work/src.obj"
        check "$mode: C may neither read nor write the copy ($(stat -c '%a %U:%G' "$folder/$copy"))" \
            shuts_out "$folder/$copy" $user_c $user_c $shared_group
        check "$mode: nor may others" shuts_out "$folder/$copy" $((user_c + 5)) $((user_c + 5))
        as_outsider $user_b "$cli" --restore "$m" 2>"$work/err"
        rc=$?
        check "$mode: B, the model's owner, restores it: $(cat "$work/err")" [ $rc -eq 0 ]
        check "$mode: to the true old bytes" same_bytes "$m" "$work/src.obj"
        check "$mode: A keeps its entry" [ "$(acl_rights "$m" $user_a $user_a)" = rw ]
        check "$mode: and C stays shut out" shuts_out "$m" $user_c $user_c $shared_group
    done
}

# ---- 21: a stopped save restored after its disk came back under another device number -------
case_restore_after_remount() {
    strace_works || skip "strace cannot trace here"
    make_model "$work/src.obj"
    local image=$work/remount.img mnt=$work/mnt-remount device
    truncate -s 64M "$image" && mkfs.ext4 -q "$image" || skip "cannot make an ext4 image"
    device=$(losetup -f --show "$image" 2>/dev/null) || skip "no loop device for an ext4 image"
    mkdir "$mnt"
    mount "$device" "$mnt" 2>/dev/null || skip "cannot mount an ext4 image"
    install -d -m 755 -o $user_a "$mnt/f"
    local m=$mnt/f/M.obj
    install -m 644 -o $user_a "$work/src.obj" "$m"
    as $user_a ln "$m" "$mnt/f/deployed.obj"
    killed_save "as $user_a" ftruncate 1 "$m"
    check "the killed save left its mark" has_mark "$m"
    local first_device first_loop=$device
    first_device=$(stat -c %d "$m")
    umount "$mnt" && losetup -d "$device"
    # A spacer takes the loop device the image had: the image comes back on another one (a
    # case running beside this one may free that device again meanwhile: then once more).
    truncate -s 4M "$work/spacer.img"
    for _ in 1 2 3; do
        losetup -f "$work/spacer.img" 2>/dev/null || skip "no second loop device"
        device=$(losetup -f --show "$image" 2>/dev/null) || skip "no loop device to attach the image again"
        [ "$device" != "$first_loop" ] && break
        losetup -d "$device"
    done
    mount "$device" "$mnt" 2>/dev/null || skip "cannot mount the ext4 image again"
    check "the same files under another device number" [ "$(stat -c %d "$m")" != "$first_device" ]
    check "still marked" has_mark "$m"
    as $user_a "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "restored after the remount: $(cat "$work/err")" [ $rc -eq 0 ]
    check "to the old bytes" same_bytes "$m" "$work/src.obj"
    check "under both names" same_bytes "$mnt/f/deployed.obj" "$work/src.obj"
    check "nothing is left" only_names "$mnt/f" M.obj deployed.obj
    umount "$mnt"

    # A save stopped through a bindfs view (its own device, no birth times), restored through
    # the real path.
    if ! command -v bindfs >/dev/null; then
        echo "note: bindfs is missing (Debian package bindfs); the view is not tried"
        return
    fi
    [ -c /dev/fuse ] || { echo "note: there is no /dev/fuse; the bindfs view is not tried"; return; }
    local real=$work/real view=$work/mnt-bindfs
    install -d -m 755 -o $user_a "$real"
    mkdir "$view"
    m=$real/M.obj
    install -m 644 -o $user_a "$work/src.obj" "$m"
    as $user_a ln "$m" "$real/deployed.obj"
    if ! bindfs -o allow_other --create-as-user "$real" "$view" >/dev/null 2>&1; then
        echo "note: FUSE mounts are refused here (bindfs); the view is not tried"
        return
    fi
    check "the view shows both names" [ "$(stat -c %h "$view/M.obj")" = 2 ]
    killed_save "as $user_a" ftruncate 1 "$view/M.obj"
    check "the save killed through the view left its mark" has_mark "$m"
    umount "$view"
    as $user_a "$cli" --restore "$m" 2>"$work/err"
    rc=$?
    check "restored through the real path: $(cat "$work/err")" [ $rc -eq 0 ]
    check "to the old bytes" same_bytes "$m" "$work/src.obj"
    check "under both names" same_bytes "$real/deployed.obj" "$work/src.obj"
    check "and its copy is gone" [ "$(earlier_copies "$real")" = 0 ]
    # Through FUSE the new content had a name from the start: the next save removes it.
    as $user_a "$cli" "$m" 2>"$work/err"
    rc=$?
    check "the next save through the real path: $(cat "$work/err")" [ $rc -eq 0 ]
    check "nothing is left" only_names "$real" M.obj deployed.obj
}

# ---- 22: a replaced model whose group the saver cannot give: its named entries still work ---
case_replace_keeps_named_readers() {
    command -v setfacl >/dev/null || skip "setfacl is missing (Debian package acl)"
    local folder=$work/sgid
    install -d -m 2775 -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj" 2000
    # A's model of B's own group, which A is not in, with an entry of its own for B.
    install -m 660 -o $user_a -g $user_b "$work/src.obj" "$m"
    setfacl -m "u:$user_b:rw" "$m" 2>/dev/null || skip "setfacl does not work here"
    check "B reads and writes the model by its entry" [ "$(acl_rights "$m" $user_b $user_b)" = rw ]
    local inode
    inode=$(stat -c %i "$m")
    as $user_a "$cli" "$m" 2>"$work/err"
    rc=$?
    check "A's save: $(cat "$work/err")" [ $rc -eq 0 ]
    check "replaced: a new file" [ "$(stat -c %i "$m")" != "$inode" ]
    check "the model is condensed" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
    check "its group is one A may give ($(stat -c %g "$m"))" [ "$(stat -c %g "$m")" != $user_b ]
    local acl
    acl=$(getfacl -cn --absolute-names -p "$m" 2>/dev/null | tr '\n' ' ')
    if [ "$(acl_rights "$m" $user_b $user_b)" = rw ]; then
        check "B's entry is in effect: $acl" sh -c "getfacl -cn -e --absolute-names -p '$m' |
            grep -Eq '^user:$user_b:rw-(\\s+#effective:rw-)?\$'"
        as_outsider $user_b cat "$m" >"$work/read-by-b" 2>/dev/null
        check "B still reads the new model" same_bytes "$work/read-by-b" "$m"
        as_outsider $user_b sh -c "printf 'g b\r\n' >>'$m'" 2>/dev/null
        check "B still writes it" sh -c "tail -n 1 '$m' | grep -q '^g b'"
    else
        check "B lost access, and the message says so: $(cat "$work/err") (its list: $acl)" \
            grep -q "user $user_b may no longer" "$work/err"
    fi
    check "C, of the folder's group, gained nothing: $acl" shuts_out "$m" $user_c $user_c $shared_group
}

# ---- 23: a marked model moved to a sub-folder: its copy is found where it was kept ----------
case_moved_marked_model() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/moved
    make_model "$work/src.obj"
    local settle
    for settle in --restore --keep-as-is; do
        rm -rf "$folder"
        install -d -m 755 -o $user_a "$folder" "$folder/sub"
        install -m 644 -o $user_a "$work/src.obj" "$folder/M.obj"
        as $user_a ln "$folder/M.obj" "$folder/deployed.obj"
        killed_save "as $user_a" ftruncate 1 "$folder/M.obj"
        check "$settle: the killed save left its mark" has_mark "$folder/M.obj"
        check "$settle: and its copy" [ "$(earlier_copies "$folder")" = 1 ]
        cp "$folder/M.obj" "$work/marked"
        as $user_a mv "$folder/M.obj" "$folder/sub/M.obj"
        local m=$folder/sub/M.obj
        as $user_a "$cli" "$settle" "$m" 2>"$work/err"
        rc=$?
        check "$settle of the moved model: $(cat "$work/err")" [ $rc -eq 0 ]
        if [ "$settle" = --restore ]; then
            check "$settle: the old bytes" same_bytes "$m" "$work/src.obj"
            check "$settle: under its other name too" same_bytes "$folder/deployed.obj" "$work/src.obj"
        else
            check "$settle: the model as it was left" same_bytes "$m" "$work/marked"
        fi
        check "$settle: no mark" sh -c "! getfattr -n user.meshfold.unfinished-save '$m' >/dev/null 2>&1"
        check "$settle: no copy is left where it was kept" only_names "$folder" deployed.obj sub
        check "$settle: nor beside the model" only_names "$folder/sub" M.obj
    done
}

# ---- 24: a restore by rename stopped between its rename and its clean-up -------------------
case_stopped_restore_by_rename() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/rr
    make_model "$work/src.obj"
    local at next
    # After the rename: the new model's binding is cleared, then the folder flushed.
    for at in fremovexattr:1 fsync:2; do
        for next in replace in-place; do
            local what="killed at ${at%:*} ${at#*:}, saved $next"
            rm -rf "$folder"
            install -d -m 755 -o $user_a "$folder"
            local m=$folder/M.obj
            install -m 644 -o $user_a "$work/src.obj" "$m"
            as $user_a ln "$m" "$folder/deployed.obj"
            killed_save "as $user_a" ftruncate 1 "$m"
            check "$what: the killed save left its mark" has_mark "$m"
            # One name now, in a folder that takes new files: the restore renames.
            rm "$folder/deployed.obj"
            local inode
            inode=$(stat -c %i "$m")
            killed_save "as $user_a" "${at%:*}" "${at#*:}" --restore "$m"
            check "$what: the restore was stopped after its rename" [ "$(stat -c %i "$m")" != "$inode" ]
            check "$what: the model holds the old bytes" same_bytes "$m" "$work/src.obj"
            check "$what: and no mark" sh -c "! getfattr -n user.meshfold.unfinished-save '$m' >/dev/null 2>&1"
            [ $next = in-place ] && as $user_a ln "$m" "$folder/deployed.obj"
            as $user_a "$cli" "$m" 2>"$work/err"
            rc=$?
            check "$what: the next save: $(cat "$work/err")" [ $rc -eq 0 ]
            check "$what: the model is condensed" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
            check "$what: it carries no binding" \
                sh -c "! getfattr -n user.meshfold.save-of '$m' >/dev/null 2>&1"
            if [ $next = in-place ]; then
                check "$what: nothing is left" only_names "$folder" M.obj deployed.obj
            else
                check "$what: nothing is left" only_names "$folder" M.obj
            fi
        done
    done
}

# ---- 25: failed restores, keeps and saves say only what is true of what they left -----------
# says_unchanged_only_if ERR FILE BEFORE: "nothing was changed" only of a file as it was
says_unchanged_only_if() {
    ! grep -q "nothing was changed" "$1" || same_bytes "$2" "$3"
}
case_failure_words_true() {
    strace_works || skip "strace cannot trace here"
    local folder=$work/words
    install -d -m 755 -o $user_a "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj"
    stopped_save() {
        install -m 644 -o $user_a "$work/src.obj" "$m"
        rm -f "$folder/deployed.obj" "$folder"/.M.obj.meshfold-* && as $user_a ln "$m" "$folder/deployed.obj"
        killed_save "as $user_a" ftruncate 1 "$m"
        cp "$m" "$work/marked"
    }
    # A restore in place writes the copy's bytes over the model, cuts it to size and flushes it:
    # an error at the first write, at one halfway, at the cut and at the flush.
    local at errno_name
    for at in pwrite64:1 pwrite64:2 ftruncate:1 fsync:2; do
        for errno_name in EIO ENOSPC; do
            local what="--restore, $errno_name at ${at%:*} ${at#*:}"
            stopped_save
            check "$what: the killed save left its mark" has_mark "$m"
            as $user_a strace -qq -o /dev/null -e "trace=${at%:*}" \
                -e "inject=${at%:*}:error=$errno_name:when=${at#*:}" "$cli" --restore "$m" 2>"$work/err"
            rc=$?
            check "$what: says nothing was changed only if so: $(cat "$work/err")" \
                says_unchanged_only_if "$work/err" "$m" "$work/marked"
            if [ $rc -ne 0 ] && has_mark "$m"; then
                as $user_a "$cli" --restore "$m" 2>"$work/err"
                rc=$?
                check "$what: a later --restore: $(cat "$work/err")" [ $rc -eq 0 ]
            fi
            check "$what: the model ends with its old bytes" same_bytes "$m" "$work/src.obj"
            check "$what: nothing is left" only_names "$folder" M.obj deployed.obj
        done
    done
    # --keep-as-is removes the mark, then flushes the model: an error at that flush.
    local what="--keep-as-is, EIO at the flush of the mark's removal"
    stopped_save
    as $user_a strace -qq -o /dev/null -e trace=fsync -e inject=fsync:error=EIO:when=1 \
        "$cli" --keep-as-is "$m" 2>"$work/err"
    rc=$?
    if has_mark "$m"; then
        check "$what: the mark stays, and the words say what failed: $(cat "$work/err")" [ $rc -ne 0 ]
    else
        check "$what: the mark was removed, which the words do not deny: $(cat "$work/err")" \
            sh -c "! grep -q 'nothing was changed' '$work/err'"
    fi
    check "$what: the model as it was left" same_bytes "$m" "$work/marked"
    has_mark "$m" && as $user_a "$cli" --keep-as-is "$m" 2>/dev/null
    as $user_a "$cli" "$m" 2>"$work/err"
    rc=$?
    check "$what: the next save: $(cat "$work/err")" [ $rc -eq 0 ]
    check "$what: leaves nothing" only_names "$folder" M.obj deployed.obj

    # A model of about 3 MB that grows when condensed (LF to CR LF), on a small tmpfs: room
    # for the new content but not for the growth; then for both, but not for the copy.
    local mnt=$work/mnt-small lf=$work/lf.obj
    mkdir "$mnt"
    tr -d '\r' <"$work/src.obj" >"$lf"
    local size written
    size=$(stat -c %s "$lf")
    written=$("$cli" -o - "$lf" | wc -c)
    check "the model grows when condensed" [ "$written" -gt "$size" ]
    local room
    for room in "$((size + written + (written - size) / 2)) the growth" \
        "$((size + written + size + (written - size) / 2)) the copy"; do
        what="no room for ${room#* }"
        mount -t tmpfs -o "size=$((${room%% *} / 1024))k,mode=755,uid=$user_a" tmpfs "$mnt" 2>/dev/null ||
            skip "cannot mount a small tmpfs"
        m=$mnt/M.obj
        as $user_a cp "$lf" "$m"
        as $user_a ln "$m" "$mnt/deployed.obj"
        touch -d '2020-01-02 03:04:05.123456789' "$m"
        local before
        before=$(stat -c '%s %b %y' "$m")
        as $user_a "$cli" "$m" 2>"$work/err"
        rc=$?
        check "$what: the save fails" [ $rc -eq 1 ]
        check "$what: with a message: $(cat "$work/err")" grep -q "No space left on device" "$work/err"
        check "$what: the model is unchanged" same_bytes "$m" "$lf"
        check "$what: its size, blocks and time as before ($before; now $(stat -c '%s %b %y' "$m"))" \
            [ "$(stat -c '%s %b %y' "$m")" = "$before" ]
        check "$what: nothing is left" only_names "$mnt" M.obj deployed.obj
        umount "$mnt"
    done
}

# ---- 26: a save killed mid-write where the folder keeps no unnamed file and no tag ----------
# leaves_no_leftover FOLDER FORM: a killed save's named new content goes with the next save.
leaves_no_leftover() {
    local folder=$1 form=$2
    local m=$folder/m.obj
    make_model "$work/src.obj" 20000
    rm -f "$folder"/.m.obj.meshfold-* "$m"
    cp "$work/src.obj" "$m"
    setfattr -n user.meshfold.probe -v 1 "$m" 2>/dev/null &&
        echo "note: $form through FUSE keeps extended attributes here"
    # The new content is written on a second thread: killed at its second write, halfway.
    strace -f -qq -o /dev/null -e trace=writev -e inject=writev:signal=KILL:when=2 \
        "$cli" "$m" 2>/dev/null
    check "$form: the save was killed" [ $? -ne 0 ]
    check "$form: the model is unchanged" same_bytes "$m" "$work/src.obj"
    local leftover
    leftover=$(ls -A "$folder" | grep '^\.m\.obj\.meshfold-saving-')
    check "$form: the killed save left its named new content" [ -n "$leftover" ]
    "$cli" "$m" 2>"$work/err"
    rc=$?
    check "$form: the next save: $(cat "$work/err")" [ $rc -eq 0 ]
    check "$form: the model is condensed" sh -c "tail -n 1 '$m' | grep -q '^# OBJ File End'"
    check "$form: and the leftover is gone" only_names "$folder" m.obj
}
case_leftover_without_tags() {
    strace_works || skip "strace cannot trace here"
    [ -c /dev/fuse ] || skip "there is no /dev/fuse"
    local tried=0
    if command -v fusefat >/dev/null && command -v mkfs.vfat >/dev/null; then
        local image=$work/fat.img mnt=$work/mnt-fat
        truncate -s 64M "$image" && mkfs.vfat "$image" >/dev/null 2>&1 && mkdir "$mnt" &&
            if fusefat -o rw+ "$image" "$mnt" >/dev/null 2>&1; then
                leaves_no_leftover "$mnt" FAT
                tried=$((tried + 1))
                umount "$mnt"
            else
                echo "note: FUSE mounts are refused here (fusefat)"
            fi
    else
        echo "note: fusefat or mkfs.vfat is missing (Debian packages fusefat, dosfstools)"
    fi
    if command -v mount.exfat-fuse >/dev/null && command -v mkfs.exfat >/dev/null; then
        local image=$work/exfat.img mnt=$work/mnt-exfat device
        truncate -s 64M "$image" && mkfs.exfat "$image" >/dev/null 2>&1 && mkdir "$mnt" &&
            if device=$(losetup -f --show "$image" 2>/dev/null) &&
                mount.exfat-fuse "$device" "$mnt" >/dev/null 2>&1; then
                leaves_no_leftover "$mnt" exFAT
                tried=$((tried + 1))
                umount "$mnt" && losetup -d "$device"
            else
                echo "note: no loop device, or FUSE mounts are refused here (exfat-fuse)"
            fi
    else
        echo "note: mount.exfat-fuse or mkfs.exfat is missing (Debian packages exfat-fuse, exfatprogs)"
    fi
    [ $tried -gt 0 ] || skip "neither a FAT nor an exFAT folder could be mounted through FUSE"
}

# ---- 27: a forged mark naming a folder of the forger's choosing: no word shows that path ----
case_forged_mark_folder() {
    local folder=$work/group
    install -d -m 2775 -g $shared_group "$folder"
    local m=$folder/M.obj
    make_model "$work/src.obj" 1000
    install -m 664 -o $user_a -g $shared_group "$work/src.obj" "$m"
    # A folder of B's, holding a file of the name the mark gives, so the path looks real.
    local forged=$work/forged-by-b
    install -d -m 755 -o $user_b "$forged"
    as $user_b sh -c "printf 'g b\r\n' >'$forged/earlier-aaaaaaaaaaaa'"
    local kind
    for kind in state beside; do
        # The NUL between the name and the path cannot travel in a shell word: set it in hex.
        as $user_b setfattr -n user.meshfold.unfinished-save -v "0x$(
            printf 'meshfold unfinished save 2\n%s 1000 %s\nearlier-aaaaaaaaaaaa\0%s' \
                0123456789abcdef0123456789abcdef $kind "$forged" | od -An -v -tx1 | tr -d ' \n')" "$m"
        check "$kind: B marked A's model, naming $forged" sh -c \
            "getfattr --absolute-names --only-values -n user.meshfold.unfinished-save '$m' | grep -aq '$forged'"
        local runner options
        for runner in "as $user_a" "as $user_c" "as $user_b"; do
            for options in "--dry-run" "-o -" ""; do
                # shellcheck disable=SC2086
                $runner "$cli" $options "$m" >"$work/out" 2>&1
                rc=$?
                check "$kind, ${runner#as }, ${options:-save}: fails the marked file" [ $rc -eq 1 ]
                check "$kind, ${runner#as }, ${options:-save}: tells of the stopped save: $(cat "$work/out")" \
                    grep -q "stopped halfway" "$work/out"
                check "$kind, ${runner#as }, ${options:-save}: never shows B's path: $(cat "$work/out")" \
                    sh -c "! grep -qF '$forged' '$work/out'"
                check "$kind, ${runner#as }: the model keeps its bytes" same_bytes "$m" "$work/src.obj"
            done
        done
        as $user_a "$cli" --keep-as-is "$m" >"$work/out" 2>&1
        rc=$?
        check "$kind: --keep-as-is removes B's mark: $(cat "$work/out")" [ $rc -eq 0 ]
        check "$kind: without showing B's path" sh -c "! grep -qF '$forged' '$work/out'"
        check "$kind: B's file is left alone" [ -e "$forged/earlier-aaaaaaaaaaaa" ]
    done
}

type "case_$case_name" >/dev/null 2>&1 || fail "no case $case_name"
"case_$case_name"
echo "PASSED: $case_name ($checks checks)"
