#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# meshfold.exe under wine on a private X server, started on a hard-linked model whose save in
# place was killed: it asks about the stopped save, Restore is chosen with the keyboard, and the
# model is then its earlier content byte for byte under both names, still one file, with neither
# its mark nor its kept copy left, and the window shows it loaded.
# usage: window_unfinished_wine_test.sh WINE_RUN PREFIX -- MESHFOLD-STREAMS.exe MESHFOLD-CLI-STREAMS.exe
# Both programs take wine's drives for ones that keep named streams (streams_assumed_win.cpp):
# wine keeps a stream NAME:STREAM as a file of that name beside NAME, so the mark and the copy's
# binding are seen from here as files. PREFIX is a wine prefix of this test alone, made anew at
# each run, so every kept copy in its state folder is this run's. MESHFOLD_SCREENSHOT=FILE keeps
# a picture of the question (docs/window-unfinished-wine.png).
# The variables shared with x_session.sh are set and read there.
# shellcheck disable=SC2034,SC2154
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/tools.sh
. "$here/../tools.sh"
need_tools Xvfb xdotool xdpyinfo xprop xwininfo import convert compare awk
runner=("$1" "$2")
prefix=$2
shift 3
program=$1 cli=$2
end_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
end_wine
case "$(basename "$prefix")" in
    wine-prefix-unfinished*) rm -rf "$prefix" ;;
    *) echo "FAILED: $prefix is not a prefix of this test" >&2; exit 1 ;;
esac
case_name=windows-window-unfinished
E2E_SCREENSHOTS=${E2E_SCREENSHOTS:-/tmp/meshfold-e2e-screenshots}
# shellcheck source=tests/e2e/x_session.sh
. "$here/../e2e/x_session.sh"
# A failed run ends its wine session too, so the next run can make the prefix anew.
end_session=end_wine

checks=0
check() {  # check WHAT COMMAND...: fails the test, saying WHAT, unless COMMAND succeeds
    local what=$1
    shift
    "$@" || fail "$what"
    checks=$((checks + 1))
}

# The model: 64 groups of 32768 vertices, CR LF, 65 MB. The save writes it into the model for
# some tens of milliseconds after it sets the mark, far longer than this script takes to see the
# mark and kill the save; the 32-bit window still loads it in a second or two.
write_model() {  # write_model FILE
    awk 'BEGIN {
        for (g = 0; g < 64; g++) {
            printf "g part%d\r\n", g
            for (v = 0; v < 32768; v++) printf "v 0.123456 0.654321 0.111111\r\n"
        }
    }' >"$1"
}

# The drive M: holds the models' folder; both programs name the model by the same path, so the
# copy's binding and the window's look at the model see the same volume.
drive=$work/drive
models=$drive/models
model='M:\models\a.obj'
a=$models/a.obj b=$models/b.obj
mark=$a:meshfold.unfinished-save
mkdir -p "$models"
write_model "$a"
ln "$a" "$b"
cp "$a" "$work/original.obj"
inode=$(stat -c %i "$a")

start_x_server
unset QT_QPA_PLATFORM  # the Windows programs have their own window system, wine's
"${runner[@]}" cmd /c exit >/dev/null 2>&1
ln -sfn "$drive" "$prefix/dosdevices/m:"
state_folder() { echo "$prefix"/drive_c/users/*/AppData/Local/"Meshfold II/Unfinished saves"; }

# meshfold-cli.exe saving the model, killed the moment its mark is there: it is written whole
# before any byte of the model changes, so the kill lands while the model is marked. Watched
# without a pause, as the window between the mark and the save's end is short.
kill_once_marked() {  # kill_once_marked PID
    local deadline=$((SECONDS + 60))
    until [ -s "$mark" ]; do
        kill -0 "$1" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
    done
    kill -9 "$1"
}
"${runner[@]}" "$cli" "$model" >"$work/cli.log" 2>&1 &
cli_pid=$!
kill_once_marked "$cli_pid" ||
    fail "meshfold-cli.exe was not seen marking the model: $(tail -3 "$work/cli.log")"
status=0
wait "$cli_pid" || status=$?
check "meshfold-cli.exe ended with $status, not by the kill" [ "$status" -eq 137 ]
check "the killed save left no mark on the model" test -s "$mark"
# The wine server closes the dead process's files a moment later: the new content it wrote in
# the state folder, and its binding (a file of its own on wine's drives), go then.
for _ in $(seq 100); do
    [ -z "$(cd "$(state_folder)" && ls -A | grep '^saving-')" ] && break
    sleep 0.05
done
mapfile -t kept < <(cd "$(state_folder)" && ls -A)
one_copy_and_its_binding() { [ ${#kept[@]} -eq 2 ] && [ "${kept[1]}" = "${kept[0]}:meshfold.save-of" ]; }
check "the state folder holds ${kept[*]:-nothing}, not one copy and its binding" \
    one_copy_and_its_binding
earlier=$(state_folder)/${kept[0]}
check "the kept copy ${kept[0]} is not the model's earlier content" cmp -s "$earlier" "$work/original.obj"

# The kill most often lands before the first byte of the new content is written: that first
# piece is written here through the other name, as the save would have, so the model is half
# new and Restore has bytes to put back.
printf '# Condensed by Meshfold II\r\ng Main\r\n' | dd of="$b" conv=notrunc status=none
check "the model is still its earlier content" file_differs "$a" "$work/original.obj"

# The question's rectangle of the last shot, as a picture FILE.
question_rectangle() { convert "$work/shot.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$1"; }

# The dark pixels of a rectangle of the last shot.
dark_pixels() {  # dark_pixels WIDTH HEIGHT LEFT TOP
    convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -colorspace gray -threshold 50% -negate \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The window started on the model, as "Open with" starts it: the question is a dialog of the
# window, named like it; its owner is the main window.
"${runner[@]}" "$program" "$model" >"$work/program.log" 2>&1 &
app_pid=$!
find_question() {
    local id owner
    for id in $(xdotool search --onlyvisible --name '^Meshfold II$'); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
        owner=$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
        [ -n "$owner" ] || continue
        question=$id main_window=$((owner))
        return 0
    done
    return 1
}
wait_for 60 find_question || fail "no question about the stopped save: $(tail -3 "$work/program.log")"
read_window_geometry "$question"
# Painted once its text shows: dark pixels in the box.
question_painted() {
    shoot
    [ "$(dark_pixels "$win_w" "$win_h" "$win_x" "$win_y")" -ge 500 ]
}
wait_for 10 question_painted || fail "the question shows no text"
question_rectangle "$work/question.png"
if [ -n "${MESHFOLD_SCREENSHOT:-}" ]; then
    convert "$work/shot.png" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage -colors 64 \
        "PNG8:$MESHFOLD_SCREENSHOT"
fi

# Restore Earlier Content, by its access key; a question that offers no Restore stays open.
xdotool mousemove --window "$question" 10 10
xdotool windowfocus --sync "$question"
xdotool key --clearmodifiers alt+r
question_closed() { ! xwininfo -id "$question" 2>/dev/null | grep -q 'IsViewable'; }
wait_for 30 question_closed || fail "Alt+R did not close the question"

# The window puts the earlier content back before it repaints: until then the closed
# question's pixels stay on the screen, text and all, and would pass for the model's groups.
# So the window counts as drawn anew only once most of the question's rectangle has changed
# (the pressed button alone changes a little of it).
drawn_anew() {
    shoot
    question_rectangle "$work/now.png"
    local changed
    changed=$(compare -metric AE -fuzz 10% "$work/question.png" "$work/now.png" null: 2>&1 || true)
    [ "${changed%%.*}" -gt $((win_w * win_h / 10)) ]
}
wait_for 120 drawn_anew || fail "the window was not drawn again after Restore"

# The window loads the model once the stopped save is settled: its groups show in the summary
# list (Simple File Information) below the file's name, rows that stay empty until a model is
# read.
read_window_geometry "$main_window"
measure_menu_bar
summary_lists_groups() {
    shoot
    [ "$(dark_pixels "$(twips 900)" "$(twips 900)" "$(client_x 2450)" "$(client_y 1900)")" -ge 50 ]
}
wait_for 60 summary_lists_groups || fail "the window shows no model after Restore"
check "the window shows a message: $(message_box || true)" no_message_box

check "a.obj is not its content from before the save" cmp -s "$a" "$work/original.obj"
check "b.obj is not its content from before the save" cmp -s "$b" "$work/original.obj"
check "a.obj is another file now (inode $(stat -c %i "$a"), was $inode)" \
    [ "$(stat -c %i "$a")" = "$inode" ]
check "b.obj is not a.obj any more" [ "$(stat -c %i "$b")" = "$inode" ]
check "the model has $(stat -c %h "$a") names, not 2" [ "$(stat -c %h "$a")" = 2 ]
check "the mark is still there" [ ! -e "$mark" ]
check "the kept copy is still there" [ ! -e "$earlier" ]
check "the kept copy's binding is still there" [ ! -e "$earlier:meshfold.save-of" ]
check "the state folder still holds $(ls -A "$(state_folder)")" \
    [ -z "$(ls -A "$(state_folder)")" ]

exit_by_menu
end_wine
echo "$checks checks passed"
