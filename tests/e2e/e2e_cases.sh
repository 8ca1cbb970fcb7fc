#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end cases of the real program in a private X server, driven by real input events.
# usage: e2e_cases.sh CASE   with MESHFOLD, MESHFOLD_CLI, XDND_DROP and E2E_SCREENSHOTS set.
# Each case starts its own X server, so the cases run side by side.
set -uo pipefail
case_name=${1:?usage: e2e_cases.sh CASE}
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools Xvfb xdotool xdpyinfo xprop xwininfo import convert
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# A model with both line ends, comments before and after its groups, and both group letters.
write_model() {  # write_model FILE TAG
    mkdir -p "$(dirname "$1")"
    printf '# model %s\r\nv 1 2 3\r\ng first\nf 1 1 1\n# later note\r\nG second\n\tg kept\n' "$2" \
        >"$1"
    cp "$1" "$work/original-$(basename "$1")"
}
original() { echo "$work/original-$(basename "$1")"; }

# Click a file, click Convert, check the bytes.
convert_and_check() {  # convert_and_check ROW ROW_HEIGHT FILE [CLI OPTIONS...]
    local row=$1 height=$2 file=$3
    shift 3
    click_file_row "$row" "$height"
    click_convert
    wait_rewritten "$file" "$(original "$file")"
    expect_condensed "$file" "$(original "$file")" "$@"
}

# The height of File1's rows, from the highlight of the selected one.
file_row_height() {
    find_selected_row 1900 2760 3210 || fail "no entry of File1 is selected"
    echo "$sel_height"
}

case_convert() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$models/b.obj" b
    start_program "$models"
    convert_and_check 0 0 "$models/a.obj"
    local height
    height=$(file_row_height)
    # Unticked, "Clean File" keeps the later comments.
    click_at "$(client_x 4740)" "$(client_y 870)"
    convert_and_check 1 "$height" "$models/b.obj" --keep-comments
    exit_by_menu
    grep -q '^MainLeft=' "$(settings_file)" || fail "Exit stored no placement"
}

dir1_selection_moved_from() {
    find_selected_row 1900 480 1890 && [ "$sel_top" != "$1" ]
}

# Opens the Dir1 entry under the current folder's, by double click or by a click and Enter.
open_subfolder() {  # open_subfolder double|enter
    find_selected_row 1900 480 1890 || fail "Dir1 shows no current folder"
    local current=$sel_top
    local y=$((sel_top + sel_height + sel_height / 2))
    if [ "$1" = double ]; then
        double_click_at "$(client_x 1000)" "$y"
    else
        focus "$main_window"
        click_at "$(client_x 1000)" "$y"
        xdotool key Return
    fi
    wait_for 5 dir1_selection_moved_from "$current" || fail "Dir1 did not open the folder"
}

case_browse() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$models/c.3ds" c
    write_model "$models/sub/s.3ds" s
    write_model "$models/sub/t.obj" t
    write_model "$models/sub/deeper/d.3ds" d
    start_program "$models"
    # Combo1's arrow opens its list; Down and Enter pick "3DS".
    click_at "$(client_x 2075)" "$(client_y 2557)"
    xdotool key Down Return
    convert_and_check 0 0 "$models/c.3ds"
    cmp -s "$models/a.obj" "$(original "$models/a.obj")" || fail "a.obj changed"

    open_subfolder double
    convert_and_check 0 0 "$models/sub/s.3ds"
    open_subfolder enter
    convert_and_check 0 0 "$models/sub/deeper/d.3ds"
    cmp -s "$models/sub/t.obj" "$(original "$models/sub/t.obj")" || fail "t.obj changed"
    exit_by_menu
}

case_drop() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$work/elsewhere/dropped.obj" dropped
    write_model "$work/elsewhere/boat.3ds" boat
    printf 'not a model\n' >"$work/elsewhere/notes.txt"
    start_program "$models"
    local x y
    x=$(client_x 1000) y=$(client_y 4000)
    # A file of no type the window lists is refused with a message, never silently.
    "$XDND_DROP" "$main_window" "$x" "$y" "file://$work/elsewhere/notes.txt" ||
        fail "the text file was not even taken to be refused"
    dismiss_message "the dropped text file"
    local before
    before=$(summary_digest)
    "$XDND_DROP" "$main_window" "$x" "$y" "file://$work/elsewhere/dropped.obj" ||
        fail "the model was not taken"
    wait_for 10 summary_changed_from "$before" || fail "the dropped model was not loaded"
    click_convert
    wait_rewritten "$work/elsewhere/dropped.obj" "$(original dropped.obj)"
    expect_condensed "$work/elsewhere/dropped.obj" "$(original dropped.obj)"
    # A model of the other type, dropped while the type is OBJ: the type box follows it.
    before=$(summary_digest)
    "$XDND_DROP" "$main_window" "$x" "$y" "file://$work/elsewhere/boat.3ds" ||
        fail "the 3ds model was not taken"
    wait_for 10 summary_changed_from "$before" || fail "the dropped 3ds model was not loaded"
    click_convert
    wait_rewritten "$work/elsewhere/boat.3ds" "$(original boat.3ds)"
    expect_condensed "$work/elsewhere/boat.3ds" "$(original boat.3ds)"
    no_message_box || fail "a message was shown for the 3ds model"
    cmp -s "$models/a.obj" "$(original a.obj)" || fail "a.obj changed"
    exit_by_menu
}

about_box() { xdotool search --onlyvisible --name '^About Meshfold II 1\.00$' | head -1; }
has_about_box() { [ -n "$(about_box)" ]; }
no_about_box() { [ -z "$(about_box)" ]; }

# Opens the about box with Alt+H, A; closes it with KEY; checks it stood centred on the window.
about_round() {  # about_round KEY
    focus "$main_window"
    xdotool key --clearmodifiers alt+h
    xdotool key a
    wait_for 10 has_about_box || fail "Alt+H, A showed no about box"
    local box
    box=$(about_box)
    eval "$(xdotool getwindowgeometry --shell "$box")"
    local dx=$((2 * X + WIDTH - 2 * win_x - win_w)) dy=$((2 * Y + HEIGHT - 2 * win_y - win_h))
    if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
        fail "the about box is not centred on the window ($X,$Y ${WIDTH}x$HEIGHT)"
    fi
    xdotool mousemove --window "$box" 10 10
    xdotool windowfocus --sync "$box"
    xdotool key "$1"
    wait_for 10 no_about_box || fail "$1 did not close the about box"
}

case_about() {
    write_model "$work/models/a.obj" a
    start_program "$work/models"
    about_round Return
    about_round Escape
    # The window takes input again.
    convert_and_check 0 0 "$work/models/a.obj"
    exit_by_menu
}

geometry_is() {  # geometry_is X Y W H
    read_window_geometry "$main_window"
    [ "$win_x $win_y $win_w $win_h" = "$1 $2 $3 $4" ]
}

# Moves and sizes the window as a window manager would, and checks it took the place. A slow
# start can still be setting its first geometry when the first request comes; ask again then.
move_window() {  # move_window X Y W H
    xdotool windowmove "$main_window" "$1" "$2"
    xdotool windowsize "$main_window" "$3" "$4"
    wait_for 1 geometry_is "$@"
}

stored() { sed -n "s/^$1=//p" "$(settings_file)"; }

# The outer height of a first start: 6500 twips, or more where the menu bar would push the
# layout's lowest rows under the status bar (no window manager: no frame).
default_height() {
    local needed=$((menu_height + $(twips 6300)))
    echo $((needed > 433 ? needed : 433))
}

# Whether the row of pixels at client Y (twips) across LEFT..RIGHT (twips) is a whole dark line
# on the screen: the bottom border of a list, which the status bar would hide.
whole_border_at() {  # whole_border_at Y LEFT RIGHT
    shoot
    local y=$(($(client_y "$1") - 1)) x=$(($(client_x "$2") + 2)) width=$(($(twips $(($3 - $2))) - 4))
    local dark_count
    dark_count=$(convert "$work/shot.png" -crop "${width}x1+${x}+${y}" +repage -depth 8 rgb:- |
        od -An -v -tu1 -w3 | awk '$1 < 192 && $2 < 192 { n++ } END { print n + 0 }')
    [ "$dark_count" -ge $((width * 9 / 10)) ]
}

case_placement() {
    mkdir -p "$work/models"
    start_program "$work/models"
    # The defaults, 1000 and 6500 twips, in whole pixels; the height grown to show every row.
    geometry_is 67 67 433 "$(default_height)" || fail "first start at $win_x,$win_y ${win_w}x$win_h"
    [ $((win_y + win_h - $(twips 270))) -ge "$(client_y 5970)" ] ||
        fail "the status bar begins above the bottom of File1"
    whole_border_at 5970 120 2175 || fail "the bottom edge of File1 is not shown whole"
    whole_border_at 5805 2400 5655 || fail "the bottom edge of List2 is not shown whole"
    keep_picture default-size
    wait_for 10 move_window 200 150 600 500 || fail "the window did not move"
    exit_by_menu
    local values
    values="$(stored MainLeft) $(stored MainTop) $(stored MainWidth) $(stored MainHeight)"
    [ "$values" = "3000 2250 9000 7500" ] || fail "stored placement: $values"

    start_program "$work/models"
    geometry_is 200 150 600 500 || fail "restored at $win_x,$win_y ${win_w}x$win_h"
    exit_by_menu
}

# Run as nobody, where permissions hold: a file made unreadable after it was listed, a
# read-only one, settings that can be neither read nor written.
case_other_user() {
    [ "$(id -u)" -eq 0 ] || { echo "SKIPPED: needs root to run the program as nobody"; exit 0; }
    local models=$work/models
    write_model "$models/a-gone.obj" gone
    write_model "$models/b-readonly.obj" readonly
    write_model "$models/c-ok.obj" ok
    write_model "$models/d-late.obj" late
    chown -R nobody "$models"
    chmod 444 "$models/b-readonly.obj"
    make_home nobody
    printf '[Settings]\nMainLeft=3000\nMainTop=2250\n' >"$(settings_file)"
    chmod 600 "$(settings_file)"  # root's: nobody can neither read nor write it
    start_program "$models" nobody
    geometry_is 67 67 433 "$(default_height)" ||
        fail "unreadable settings gave $win_x,$win_y ${win_w}x$win_h"

    chmod 000 "$models/a-gone.obj"
    click_file_row 0
    dismiss_message "unreadable file"
    local height
    height=$(file_row_height)
    click_file_row 1 "$height"
    click_convert
    dismiss_message "read-only file"
    chmod 644 "$models/a-gone.obj"
    for name in a-gone b-readonly; do
        cmp -s "$models/$name.obj" "$(original $name.obj)" || fail "$name.obj changed"
    done
    convert_and_check 2 "$height" "$models/c-ok.obj"
    # Loaded, then made unreadable and unwritable before Convert: refused, left as it was.
    click_file_row 3 "$height"
    chmod 000 "$models/d-late.obj"
    click_convert
    dismiss_message "unwritable file"
    chmod 644 "$models/d-late.obj"
    cmp -s "$models/d-late.obj" "$(original d-late.obj)" || fail "d-late.obj changed"
    [ -z "$(find "$models" -name '.*meshfold*')" ] || fail "temporary files were left"
    exit_by_menu
    grep -q "placement was not saved" "$work/program.log" ||
        fail "no report of the unsaved placement: $(cat "$work/program.log")"
}

# Names with a leading dash, blanks and non-ASCII letters, through the window and the CLI.
case_names() {
    local name="-x my Grüße ✓.obj"
    write_model "$work/models/$name" names
    mkdir -p "$work/cli"
    cp "$work/models/$name" "$work/cli/$name"
    start_program "$work/models"
    convert_and_check 0 0 "$work/models/$name"
    (cd "$work/cli" && "$MESHFOLD_CLI" -- "$name") || fail "meshfold-cli -- \"$name\" failed"
    cmp -s <(sed 4d "$work/models/$name") <(sed 4d "$work/cli/$name") ||
        fail "the window and meshfold-cli wrote different files"
    exit_by_menu
}

file1_digest() { region_digest 120 2760 2055 3210; }
file1_changed_from() { [ "$(file1_digest)" != "$1" ]; }

# The warning about a type with "/" must leave the keyboard in the type box. From "3DS", the
# keys "/", "x", Home and four Deletes leave "x", which lists model.x. Had the warning taken
# the "x" alone, the box would be empty and list nothing; had it taken every key, it would
# still hold the refused "3DS/", and the list would keep showing c.3ds.
case_type_warning() {
    write_model "$work/models/model.x" x
    write_model "$work/models/c.3ds" c
    start_program "$work/models"
    focus "$main_window"
    local before
    before=$(file1_digest)
    click_at "$(client_x 1000)" "$(client_y 2557)"
    xdotool key End BackSpace BackSpace BackSpace 3 D S
    wait_for 10 file1_changed_from "$before" || fail "the type box did not take 3DS"
    xdotool key slash
    wait_for 10 has_message_box || fail "no warning for a type with a slash"
    xdotool key x Home Delete Delete Delete Delete
    dismiss_message "the type warning"
    convert_and_check 0 0 "$work/models/model.x"
    cmp -s "$work/models/c.3ds" "$(original c.3ds)" || fail "c.3ds changed"
    exit_by_menu
}

# A model of GROUPS groups and no comment, so its listings carry no date line and look the
# same at every load.
write_long_model() {  # write_long_model FILE GROUPS
    mkdir -p "$(dirname "$1")"
    local g
    for ((g = 0; g < $2; g++)); do printf 'g part%d\nv %d 0 0\nf 1 1 1\n' "$g" "$g"; done >"$1"
    cp "$1" "$work/original-$(basename "$1")"
}

list2_digest() { region_digest 2400 3600 3255 2205; }
list2_changed_from() { [ "$(list2_digest)" != "$1" ]; }
summary_is() { [ "$(summary_digest)" = "$1" ]; }

# Turns the mouse wheel over a list: wheel LIST up|down CLICKS.
wheel() {
    local x y
    if [ "$1" = List1 ]; then x=$(client_x 4000) y=$(client_y 2100); else x=$(client_x 4000) y=$(client_y 4700); fi
    xdotool mousemove "$x" "$y" click --repeat "$3" --delay 20 "$([ "$2" = up ] && echo 4 || echo 5)"
}

# Every load shows both lists from their first line, and a write-back shows the summary's last
# lines, where its two lines are.
case_list_positions() {
    local models=$work/models
    write_long_model "$models/a-long.obj" 120
    write_long_model "$models/b-short.obj" 40
    start_program "$models"
    click_file_row 0
    local height
    height=$(file_row_height)
    click_file_row 1 "$height"
    local short_summary short_output
    short_summary=$(summary_digest) short_output=$(list2_digest)

    click_file_row 0 "$height"
    local top
    top=$(list2_digest)
    wheel List2 down 15
    wait_for 10 list2_changed_from "$top" || fail "the lower list did not scroll"
    wheel List1 down 15
    click_file_row 1 "$height"
    wait_for 10 summary_is "$short_summary" || fail "the upper list did not open at its first line"
    [ "$(list2_digest)" = "$short_output" ] || fail "the lower list did not open at its first line"

    click_file_row 0 "$height"
    local before
    before=$(summary_digest)
    click_convert
    wait_rewritten "$models/a-long.obj" "$(original a-long.obj)"
    wait_for 10 summary_changed_from "$before" || fail "the summary did not move after the write"
    local shown
    shown=$(summary_digest)
    # At the end already: a turn up shows other lines, and turning down comes back to these.
    wheel List1 up 3
    wait_for 10 summary_changed_from "$shown" || fail "the summary does not show its last lines"
    wheel List1 down 40
    wait_for 10 summary_is "$shown" || fail "the summary did not show its last lines after the write"
    exit_by_menu
}

# FOLDER/NAME.obj for each NAME, of FORMAT with the name for its %s, each kept as the original.
write_models_from() {  # write_models_from FORMAT FOLDER NAME...
    local format=$1 folder=$2 name
    shift 2
    mkdir -p "$folder"
    for name in "$@"; do
        # shellcheck disable=SC2059
        printf "$format" "$name" >"$folder/$name.obj"
        cp "$folder/$name.obj" "$work/original-$name.obj"
    done
}

# Options > Fold Objects through its access keys: ticked, object lines fold like groups
# (meshfold-cli --fold-objects writes the same); ticked again, it is off.
case_fold_objects() {
    local models=$work/models
    write_models_from '# exported %s\r\nmtllib m.mtl\r\no Hull\r\nv 0 0 0\r\ng hull_paint\r\nf 1 1 1\r\no Deck\r\nv 1 1 1\r\ng deck_paint\r\nf 2 2 2\r\n' \
        "$models" a b
    start_program "$models"
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key o
    convert_and_check 0 0 "$models/a.obj" --fold-objects
    grep -q '^o ' "$models/a.obj" && fail "object lines were left in a.obj"
    local height
    height=$(file_row_height)
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key o
    convert_and_check 1 "$height" "$models/b.obj"
    [ "$(grep -c '^o ' "$models/b.obj")" -eq 2 ] || fail "Fold Objects was still on for b.obj"
    exit_by_menu
}

# An option changed after a model is loaded reads it again: Convert writes what is ticked.
case_options_after_load() {
    local models=$work/models
    write_models_from '# exported %s\r\no Hull\r\nv 0 0 0\r\n# hull note\r\ng hull_paint\r\nf 1 1 1\r\no Deck\r\nv 1 1 1\r\nf 2 2 2\r\n' \
        "$models" a b
    start_program "$models"
    click_file_row 0 0
    local before
    before=$(list2_digest)
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key o
    wait_for 10 list2_changed_from "$before" || fail "ticking Fold Objects left the listing as it was"
    click_convert
    wait_rewritten "$models/a.obj" "$(original a.obj)"
    expect_condensed "$models/a.obj" "$(original a.obj)" --fold-objects
    local height
    height=$(file_row_height)
    click_file_row 1 "$height"
    before=$(list2_digest)
    click_at "$(client_x 4740)" "$(client_y 870)"  # Clean File, unticked
    wait_for 10 list2_changed_from "$before" || fail "unticking Clean File left the listing as it was"
    click_convert
    wait_rewritten "$models/b.obj" "$(original b.obj)"
    expect_condensed "$models/b.obj" "$(original b.obj)" --fold-objects --keep-comments
    exit_by_menu
}

# `meshfold FILE` opens the lists on FILE and loads it, as the desktop entry's Exec line does
# for a file manager; a second file is refused with a message and status 2.
case_open_from_outside() {
    write_model "$work/models/start-here.obj" start
    write_model "$work/elsewhere/boat.3ds" boat
    write_model "$work/other place/ship.obj" ship
    program_args=("$work/elsewhere/boat.3ds")
    start_program "$work/models"
    no_message_box_for_a_while || fail "meshfold FILE said something"
    click_convert
    wait_rewritten "$work/elsewhere/boat.3ds" "$(original boat.3ds)"
    expect_condensed "$work/elsewhere/boat.3ds" "$(original boat.3ds)"
    exit_by_menu

    # The entry's own Exec line, its %f given the path as a file manager gives it.
    local exec
    exec=$(sed -n 's/^Exec=//p' "$(dirname "$0")/../../packaging/org.example.meshfold.desktop")
    [ "$exec" = "meshfold %f" ] || fail "the desktop entry's Exec line is \"$exec\""
    read -ra program_args <<<"${exec#meshfold }"
    program_args=("${program_args[@]/\%f/$work/other place/ship.obj}")
    start_program "$work/models"
    click_convert
    wait_rewritten "$work/other place/ship.obj" "$(original ship.obj)"
    expect_condensed "$work/other place/ship.obj" "$(original ship.obj)"
    exit_by_menu
    cmp -s "$work/models/start-here.obj" "$(original start-here.obj)" || fail "start-here.obj changed"

    main_window=  # ended: a new window may take its id, and this box is no main window's
    (cd "$work/models" && exec env HOME="$work/home" "$MESHFOLD" a.obj b.obj) \
        >"$work/refused.log" 2>&1 &
    app_pid=$!
    dismiss_message "two files on the command line"
    wait_for 10 program_ended || fail "the program did not end after refusing two files"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 2 ] || fail "two files: exit status $status"
    grep -q 'usage: meshfold \[FILE\]' "$work/refused.log" ||
        fail "two files: no usage on standard error: $(cat "$work/refused.log")"
}

# A save in place of a hard-linked MODEL by meshfold-cli, killed after the overwrite while the
# mark is still on: the model holds the new content, its earlier content lies in a copy.
stopped_save() {  # stopped_save MODEL
    command -v strace >/dev/null || { echo "SKIPPED: strace is not installed"; exit 0; }
    ln -f "$1" "$1.link"
    strace -qq -o /dev/null -e trace=fremovexattr -e inject=fremovexattr:signal=KILL:when=1 \
        "$MESHFOLD_CLI" "$1" >/dev/null 2>&1
    earlier_copy=$(find "$(dirname "$1")" -name ".$(basename "$1").meshfold-earlier-*")
    [ -n "$earlier_copy" ] || fail "killing meshfold-cli left no earlier content of $1"
}

question_box() { message_box; }

# Answers the question about a stopped save with KEYS, after a picture of it when PICTURE.
answer_question() {  # answer_question KEYS [PICTURE]
    wait_for 10 has_message_box || fail "no question about the stopped save"
    local box
    box=$(question_box)
    [ -z "${2:-}" ] || keep_picture "$2" 1280x1024+0+0
    xdotool mousemove --window "$box" 10 10
    xdotool windowfocus --sync "$box"
    xdotool key --clearmodifiers "$1"
}

# The status bar's notice as a picture's dark pixels can tell it: present or not.
case_stopped_save() {
    local models=$work/models
    for name in b c d; do write_model "$models/$name.obj" "$name"; done
    # One the preview draws, for Show Both.
    mkdir -p "$models"
    cp "$(dirname "$0")/../../examples/cube_six_groups.obj" "$models/a.obj"
    cp "$models/a.obj" "$(original a.obj)"
    start_program "$models"
    local height=0 row

    # Show Both, then Restore: the earlier content back, the copy gone, the notice says so.
    stopped_save "$models/a.obj"
    click_at "$(client_x 400)" $(($(client_y 2760) + 8))
    answer_question alt+b stopped-save-question
    wait_for 10 has_preview || fail "Show Both opened no preview"
    wait_for 10 has_message_box || fail "after Show Both the question did not come again"
    keep_picture stopped-save-show-both 1280x1024+0+0
    answer_question alt+r
    wait_for 10 no_message_box || fail "the question did not close on Alt+R"
    # The box closes before the answer is carried out: the copy goes last, once it is done.
    wait_for 10 test ! -e "$earlier_copy" || fail "the earlier content of a.obj outlived the restore"
    cmp -s "$models/a.obj" "$(original a.obj)" || fail "Restore did not put a.obj back"
    wait_for 10 notice_shown || fail "no notice after the restore"
    keep_picture stopped-save-restored
    height=$(file_row_height)

    # Keep As It Is: the new content stays, the mark and the copy go.
    stopped_save "$models/b.obj"
    cp "$models/b.obj" "$work/b-new.obj"
    click_at "$(client_x 400)" $(($(client_y 2760) + height + 8))
    answer_question alt+k
    wait_for 10 no_message_box || fail "the question did not close on Alt+K"
    wait_for 10 test ! -e "$earlier_copy" || fail "the earlier content of b.obj outlived Keep As It Is"
    cmp -s "$models/b.obj" "$work/b-new.obj" || fail "Keep As It Is changed b.obj"
    "$MESHFOLD_CLI" --dry-run "$models/b.obj" >/dev/null || fail "b.obj still carries the mark"

    # Cancel: both left alone; the question was the one message, the status bar says the rest.
    stopped_save "$models/c.obj"
    cp "$models/c.obj" "$work/c-new.obj"
    click_at "$(client_x 400)" $(($(client_y 2760) + 2 * height + 8))
    answer_question Escape
    wait_for 10 no_message_box || fail "the question did not close on Escape"
    no_message_box_for_a_while || fail "Cancel was followed by a second message"
    notice_shown || fail "no notice after Cancel"
    cmp -s "$models/c.obj" "$work/c-new.obj" || fail "Cancel changed c.obj"
    [ -e "$earlier_copy" ] || fail "Cancel removed the earlier content of c.obj"

    # The copy deleted: no Restore is offered; Alt+R does nothing, Keep As It Is works.
    stopped_save "$models/d.obj"
    rm -f "$earlier_copy"
    cp "$models/d.obj" "$work/d-new.obj"
    click_at "$(client_x 400)" $(($(client_y 2760) + 3 * height + 8))
    answer_question alt+r stopped-save-copy-gone
    has_message_box || fail "Alt+R answered a question that offers no Restore"
    xdotool key --clearmodifiers alt+k
    wait_for 10 no_message_box || fail "the question did not close on Alt+K"
    wait_for 10 "$MESHFOLD_CLI" --dry-run "$models/d.obj" >/dev/null || fail "d.obj still carries the mark"
    cmp -s "$models/d.obj" "$work/d-new.obj" || fail "Keep As It Is changed d.obj"
    exit_by_menu
}

list1_digest() { summary_digest; }

# Tab reaches LIST (File1, List1 or List2), which must look different once it has the focus.
tab_changes() {  # tab_changes LIST PICTURE
    local digest=${1,,}_digest before
    [ "$1" = File1 ] && digest=file1_digest
    before=$($digest)
    xdotool key Tab
    changed() { [ "$($digest)" != "$before" ]; }
    wait_for 5 changed || fail "Tab reached $1 and nothing on the screen changed"
    keep_picture "$2"
}

# The keyboard to the main window; under a window manager its client area is found anew
# (xdotool counts the frame twice there) and the menu bar measured.
focus_under_any() {
    take_focus
    [ -n "${wm_pid:-}" ] || return 0
    outer_rectangle "$main_window"  # sets win_x and win_y to the client area's
    measure_menu_bar
}

# Focus always shows: an empty File1, List1 and List2 show a frame when Tab reaches them, and
# File1 with rows but none selected outlines its current row.
focus_round() {  # focus_round PICTURE_PREFIX
    mkdir -p "$work/empty" "$work/models"
    write_model "$work/models/a.obj" a
    write_model "$work/models/b.obj" b
    start_program "$work/empty"
    focus_under_any
    xdotool key Tab  # Drive1 to Dir1
    tab_changes File1 "$1-file1-empty"
    xdotool key Tab Tab  # Combo1, Command1
    tab_changes List1 "$1-list1-empty"
    tab_changes List2 "$1-list2-empty"
    xdotool key --clearmodifiers alt+e
    xdotool key x
    wait_program_end

    start_program "$work/models"
    focus_under_any
    xdotool key Tab
    local summary
    summary=$(summary_digest)
    tab_changes File1 "$1-file1-rows"
    no_message_box_for_a_while
    [ "$(summary_digest)" = "$summary" ] || fail "Tab selected (and so loaded) a file"
    # Down selects (and loads) the first row, which carries the focus outline.
    xdotool key Down
    wait_for 10 summary_changed_from "$summary" || fail "Down in File1 loaded nothing"
    find_selected_row 1900 2760 3210 || fail "Down in File1 selected nothing"
    keep_picture "$1-file1-current-row"
    xdotool key --clearmodifiers alt+e
    xdotool key x
    wait_program_end
}

case_focus_visible() { focus_round focus; }
case_focus_visible_openbox() { start_window_manager; focus_round focus-openbox; }

# Keeps a picture of the window for a report when E2E_PICTURES names a folder.
keep_picture() {  # keep_picture NAME [WINDOW GEOMETRY as WxH+X+Y]
    [ -n "${E2E_PICTURES:-}" ] || return 0
    mkdir -p "$E2E_PICTURES"
    import -window root -crop "${2:-${win_w}x${win_h}+${win_x}+${win_y}}" +repage \
        "$E2E_PICTURES/$1.png"
}

# Dark pixels in the right part of the status bar, where the notice stands.
notice_dark_pixels() {
    shoot
    convert "$work/shot.png" -crop "$((win_w * 3 / 5))x14+$((win_x + win_w * 3 / 10))+$((win_y + win_h - 16))" \
        +repage -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
notice_shown() { [ "$(notice_dark_pixels)" -ge 20 ]; }
notice_empty() { [ "$(notice_dark_pixels)" -eq 0 ]; }

# After a write-back the status bar's second part tells of it, after a load it is empty again,
# and a write-back that fails tells that too.
case_save_notice() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$models/b.obj" b
    start_program "$models"
    notice_empty || fail "a notice before anything was written"
    convert_and_check 0 0 "$models/a.obj"
    wait_for 10 notice_shown || fail "no notice after the save"
    keep_picture save-notice
    local height
    height=$(file_row_height)
    click_file_row 1 "$height"
    wait_for 10 notice_empty || fail "the notice stayed after a load"
    # No entry selected: the file list read anew with F5 after its one entry went away.
    mv "$models/b.obj" "$work/b.obj"
    focus "$main_window"
    xdotool key F5
    click_convert
    dismiss_message "the write with no file selected"
    wait_for 10 notice_shown || fail "no notice after the failed save"
    keep_picture not-saved-notice
    exit_by_menu
}

# A model saved into the folder by another program appears by itself and the selected entry
# stays selected; in Dir1, typed letters move to the folder whose name starts with them.
case_follow_folder() {
    local models=$work/models
    write_model "$models/m.obj" m
    mkdir -p "$models/alpha" "$models/beta"
    write_model "$models/bravo/in_bravo.obj" in_bravo
    start_program "$models"
    click_file_row 0
    local height
    height=$(file_row_height)
    find_selected_row 1900 2760 3210 || fail "m.obj is not selected"
    local top=$sel_top
    write_model "$models/a_new.obj" a_new  # listed before m.obj
    moved_down() { find_selected_row 1900 2760 3210 && [ "$sel_top" -eq $((top + height)) ]; }
    wait_for 10 moved_down || fail "the new model did not appear above the selected m.obj"
    focus "$main_window"
    xdotool key F5
    # The click comes after F5 in the event queue: m.obj, still selected, is what it writes.
    click_convert
    wait_rewritten "$models/m.obj" "$(original m.obj)"
    expect_condensed "$models/m.obj" "$(original m.obj)"

    find_selected_row 1900 480 1890 || fail "Dir1 shows no current folder"
    click_at "$(client_x 1000)" $((sel_top + sel_height / 2))
    local file1_before
    file1_before=$(file1_digest)
    xdotool key b r
    xdotool key Return
    wait_for 10 file1_changed_from "$file1_before" ||
        fail "typing b r and Enter in Dir1 did not open bravo"
    convert_and_check 0 0 "$models/bravo/in_bravo.obj"
    exit_by_menu
}

# The type box takes what was typed: "obj" stays "obj" when the box loses the focus, so the
# file list is not read anew and the selected model is the one Convert writes.
case_type_as_typed() {
    local models=$work/models
    write_model "$models/lower.obj" lower
    start_program "$models"
    focus "$main_window"
    click_at "$(client_x 1000)" "$(client_y 2557)"
    xdotool key ctrl+a o b j
    click_file_row 0
    # The focus leaves the type box for the list below.
    click_at "$(client_x 4000)" "$(client_y 4700)"
    click_convert
    no_message_box_for_a_while || fail "Convert said: the selection was lost"
    wait_rewritten "$models/lower.obj" "$(original lower.obj)"
    expect_condensed "$models/lower.obj" "$(original lower.obj)"
    exit_by_menu
}
no_message_box_for_a_while() { ! wait_for 1 has_message_box; }

# On a 1024x768 screen, a placement that shows only a corner of the window brings it wholly
# onto the screen, Convert This File included.
case_placement_partly_off() {
    make_home ""
    printf '[Settings]\nMainLeft=12000\nMainTop=7000\n' >"$(settings_file)"
    write_model "$work/models/a.obj" a
    start_program "$work/models"
    local height
    height=$(default_height)
    geometry_is 591 $((768 - height)) 433 "$height" ||
        fail "the window stands at $win_x,$win_y ${win_w}x$win_h"
    keep_picture placement-partly-off 1024x768+0+0
    convert_and_check 0 0 "$work/models/a.obj"
    exit_by_menu
}

# Under a window manager that offers to minimize any window (openbox), the about box offers
# no maximize, and minimized it comes back at once with the main window, so the program is
# never left with nothing on the screen.
case_about_minimize() {
    start_window_manager
    write_model "$work/models/a.obj" a
    start_program "$work/models"
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+h
    xdotool key a
    wait_for 10 has_about_box || fail "Alt+H, A showed no about box"
    local box
    box=$(about_box)
    local actions
    actions=$(xprop -id "$box" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" != *MAXIMIZE* ]] || fail "the about box can be maximized: $actions"
    keep_picture about-under-openbox 700x600+0+0
    xdotool windowminimize "$box"
    both_shown() {
        xwininfo -id "$box" | grep -q IsViewable && xwininfo -id "$main_window" | grep -q IsViewable
    }
    wait_for 10 both_shown || fail "minimized, the about box did not come back with the window"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Escape
    wait_for 10 no_about_box || fail "Escape did not close the about box"
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+e
    xdotool key x
    wait_program_end
}

# Options > Keep a Backup (Alt+O, B): Convert keeps NAME.bak as meshfold-cli --backup does.
case_keep_backup() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$models/b.obj" b
    start_program "$models"
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key b
    convert_and_check 0 0 "$models/a.obj" --backup
    cmp -s "$models/a.obj.bak" "$(original a.obj)" || fail "a.obj.bak is not the old a.obj"
    local height
    height=$(file_row_height)
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key b
    convert_and_check 1 "$height" "$models/b.obj"
    [ ! -e "$models/b.obj.bak" ] || fail "unticked, Convert still kept b.obj.bak"
    exit_by_menu
}

# Convert All Listed Files: its windows are found by their captions.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window_named "$1")" ]; }

# Keys go to the window under the pointer and with the focus: a dialog gets both.
focus_dialog() {  # focus_dialog WINDOW
    read_window_geometry "$1"
    xdotool mousemove $((win_x + 10)) $((win_y + 5))
    xdotool windowfocus --sync "$1"
}

# Alt+O, A, and the question it asks; sets question.
ask_convert_all() {
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key a
    wait_for 10 has_window 'Convert All Listed Files' || fail "Alt+O, A asked nothing"
    question=$(window_named 'Convert All Listed Files')
    focus_dialog "$question"
}

# The summary's Copy (Alt+C), read back from the clipboard: its headline, then a line a model.
copied_summary() {
    local summary
    summary=$(window_named 'Convert All: Summary')
    [ -n "$summary" ] || fail "no summary window"
    focus_dialog "$summary"
    xdotool key --clearmodifiers alt+c
    sleep 0.2
    "$CLIPBOARD_TEXT"
}

unchanged() {  # unchanged FILE...
    local file
    for file in "$@"; do cmp -s "$file" "$(original "$file")" || fail "$file was changed"; done
}

# The names in a folder, hidden ones too, one a line.
names_in() { (cd "$1" && ls -A); }

case_convert_all() {
    local models=$work/models i
    for i in $(seq -w 1 20); do write_model "$models/m$i.obj" "$i"; done
    printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >"$models/picture.obj"
    cp "$models/picture.obj" "$(original picture.obj)"
    write_model "$models/locked.obj" locked
    chmod 444 "$models/locked.obj"
    write_model "$models/.hidden.obj" hidden
    write_model "$models/sub/inner.obj" inner
    start_program "$models"
    ask_convert_all
    xdotool key --clearmodifiers alt+c
    wait_for 60 has_window 'Convert All: Summary' || fail "no summary after the run"
    for i in $(seq -w 1 20); do expect_condensed "$models/m$i.obj" "$(original "m$i.obj")"; done
    unchanged "$models/picture.obj" "$models/locked.obj" "$models/.hidden.obj" "$models/sub/inner.obj"
    local left
    left=$(names_in "$models" | grep -v -x -E 'm[0-9]+\.obj|picture\.obj|locked\.obj|\.hidden\.obj|sub')
    [ -z "$left" ] || fail "left in the folder: $left"
    local copied expected
    copied=$(copied_summary)
    expected="Converted 20 of 22 models; 2 not saved.
locked.obj: not saved: the file is read-only; make it writable first"
    for i in $(seq -w 1 20); do expected+=$'\n'"m$i.obj: saved"; done
    [ "$(head -22 <<<"$copied")" = "$expected" ] ||
        fail "the summary reads: $(diff <(echo "$expected") <(head -22 <<<"$copied"))"
    tail -1 <<<"$copied" | grep -q '^picture\.obj: not saved: .*binary' ||
        fail "the binary model's row: $(tail -1 <<<"$copied")"
    exit_by_menu
}

# Ticked Keep a Backup and Include sub-folders: every model below is done with its backup,
# none in a hidden folder; a run that saved all says so and shows its rows on Show Details.
case_convert_all_options() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$models/sub/inner.obj" inner
    write_model "$models/sub/.secret/x.obj" x
    write_model "$models/.cache/y.obj" y
    start_program "$models"
    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key b
    ask_convert_all
    xdotool key --clearmodifiers alt+s
    xdotool key --clearmodifiers alt+c
    wait_for 30 has_window 'Convert All' || fail "no word after a run that saved every model"
    local file
    for file in "$models/a.obj" "$models/sub/inner.obj"; do
        expect_condensed "$file" "$(original "$file")" --backup
        cmp -s "$file.bak" "$(original "$file")" || fail "$file.bak is not the old $file"
    done
    unchanged "$models/sub/.secret/x.obj" "$models/.cache/y.obj"
    focus_dialog "$(window_named 'Convert All')"
    xdotool key --clearmodifiers alt+d
    wait_for 10 has_window 'Convert All: Summary' || fail "Show Details showed no summary"
    local copied
    copied=$(copied_summary)
    [ "$copied" = "Converted 2 of 2 models.
a.obj: saved, backup kept as a.obj.bak
sub/inner.obj: saved, backup kept as inner.obj.bak" ] || fail "the summary reads: $copied"
    exit_by_menu
}

# Cancel in the middle of a large model: it is saved whole or left as it was, nothing is left
# beside it, and the models after it are not reached.
case_convert_all_cancel() {
    local models=$work/models
    write_model "$models/a.obj" a
    local chunk=$work/chunk line
    line=$'v 1.000000 2.000000 3.000000\r'
    printf '# big\r\ng part\r\n' >"$models/big.obj"
    yes "$line" | head -c $((1 << 20)) >"$chunk"
    for _ in $(seq 1200); do cat "$chunk"; done >>"$models/big.obj"
    local size head
    size=$(stat -c %s "$models/big.obj")
    head=$(head -c 64 "$models/big.obj" | od -c)
    write_model "$models/z1.obj" z1
    write_model "$models/z2.obj" z2
    start_program "$models"
    ask_convert_all
    xdotool key --clearmodifiers alt+c
    wait_for 20 file_differs "$models/a.obj" "$(original a.obj)" || fail "a.obj was not converted"
    wait_for 10 has_window 'Converting' || fail "no progress window"
    focus_dialog "$(window_named 'Converting')"
    xdotool key Escape
    wait_for 60 has_window 'Convert All: Summary' || fail "no summary after Cancel"
    unchanged "$models/z1.obj" "$models/z2.obj"
    [ "$(names_in "$models" | tr '\n' ' ')" = "a.obj big.obj z1.obj z2.obj " ] ||
        fail "left in the folder: $(names_in "$models" | tr '\n' ' ')"
    local copied big_row
    copied=$(copied_summary)
    big_row=$(grep '^big\.obj: ' <<<"$copied")
    if [ "$(head -c 64 "$models/big.obj" | od -c)" = "$head" ]; then
        [ "$(stat -c %s "$models/big.obj")" = "$size" ] || fail "big.obj was cut"
        [ "$big_row" = "big.obj: cancelled, left as it was" ] || fail "big row: $big_row"
        echo "cancelled while big.obj was read: left as it was"
    else
        head -c 23 "$models/big.obj" | grep -q '^# Wavefront OBJ file' || fail "big.obj is half new"
        [ "$(tail -c 16 "$models/big.obj")" = $'# OBJ File End\r' ] || fail "big.obj ends half"
        [ "$big_row" = "big.obj: saved" ] || fail "big row: $big_row"
        echo "cancelled while big.obj was saved: saved whole"
    fi
    grep -q -x 'z1.obj: not reached: cancelled' <<<"$copied" || fail "the summary reads: $copied"
    grep -q -x 'Converted 1 of 4 models; 1 cancelled; 2 not reached.\|Converted 2 of 4 models; 2 not reached.' <<<"$copied" ||
        fail "the headline: $(head -1 <<<"$copied")"
    exit_by_menu
}

[ "$case_name" != placement-partly-off ] || XVFB_SCREEN=1024x768x24
case $case_name in
    preview-place-1024 | preview-place-1024-scale2) XVFB_SCREEN=1024x768x24 ;;
    preview-place-1920-right) XVFB_SCREEN=1920x1080x24 ;;
esac

preview_window() { xdotool search --onlyvisible --name '^Meshfold II - Preview$' | head -1; }
has_preview() { [ -n "$(preview_window)" ]; }

# The hues of the strongly coloured pixels of a rectangle of the last shot (ImageMagick gives
# hue in degrees), as groups of neighbouring hues: one group per part colour seen, however the
# light shades it.
hue_groups() {  # hue_groups WIDTH HEIGHT X Y
    convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -colorspace HSB -depth 8 txt:- |
        awk -F'[(),%]+' 'NR > 1 && $4 > 40 && $5 > 15 { n[int($3) % 360]++ }
            END { for (h = 0; h < 360; h++) if (n[h] >= 20 && n[(h + 359) % 360] < 20) g++
                  print g + 0 }'
}

views_drawn() {  # views_drawn WINDOW: the left view in several colours, the right in one
    read_window_geometry "$1"
    shoot
    local half=$((win_w / 2))
    left=$(hue_groups "$half" "$win_h" "$win_x" "$win_y")
    right=$(hue_groups "$half" "$win_h" "$((win_x + half))" "$win_y")
    [ "$left" -ge 3 ] && [ "$right" -eq 1 ]
}

# Gives the main window the keyboard: by hand on a bare server, through the window manager
# under one.
take_focus() {
    if [ -n "${wm_pid:-}" ]; then
        xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    else
        focus "$main_window"
    fi
}

# Starts the program on the cube of the examples, loads it (by click, or by keys under a window
# manager) and opens the preview with Alt+O, P; sets preview.
open_cube_preview() {
    mkdir -p "$work/models"
    cp "$(dirname "$0")/../../examples/cube_six_groups.obj" "$work/models/cube.obj"
    start_program "$work/models"
    [ -n "${wm_pid:-}" ] || click_file_row 0 0
    take_focus
    [ -z "${wm_pid:-}" ] || xdotool key Tab Tab Tab Down  # File1, its first model
    xdotool key --clearmodifiers alt+o
    xdotool key p
    wait_for 10 has_preview ||
        fail "Alt+O, P showed no window titled exactly \"Meshfold II - Preview\""
    preview=$(preview_window)
}

case_preview() {
    local preview
    open_cube_preview
    wait_for 10 views_drawn "$preview" ||
        fail "the views are not drawn: $left hue(s) as read, $right as written"
    # A drag turns both views; they stay drawn.
    read_window_geometry "$preview"
    xdotool mousemove $((win_x + win_w / 4)) $((win_y + win_h / 2)) mousedown 1 \
        mousemove $((win_x + win_w / 4 + 80)) $((win_y + win_h / 2 + 40)) mouseup 1
    wait_for 10 views_drawn "$preview" || fail "after a turn: $left hue(s) as read, $right as written"
    exit_by_menu
    [ -z "$(preview_window)" ] || fail "the preview outlived the main window"
}

# The outer rectangle of WINDOW, frame and title bar included: sets out_x, out_y, out_w, out_h.
# shellcheck disable=SC2034
outer_rectangle() {
    # xwininfo, not xdotool: under a reparenting window manager xdotool counts the frame twice.
    local info
    info=$(xwininfo -id "$1")
    win_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    win_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    win_w=$(sed -n 's/.*Width: *//p' <<<"$info")
    win_h=$(sed -n 's/.*Height: *//p' <<<"$info")
    local extents left=0 right=0 top=0 bottom=0
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
    [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
    out_x=$((win_x - left)) out_y=$((win_y - top))
    out_w=$((win_w + left + right)) out_h=$((win_h + top + bottom))
}

# Opens the preview with Alt+O, P and checks where it stands: titled exactly, wholly on the
# SCREEN (so its title bar can be reached), and clear of the main window when ROOM is yes.
check_preview_place() {  # check_preview_place SCREEN_W SCREEN_H ROOM PICTURE
    local preview
    open_cube_preview
    framed() { xprop -id "$preview" _NET_FRAME_EXTENTS | grep -q '='; }
    [ -z "${wm_pid:-}" ] || wait_for 5 framed || fail "the window manager did not frame the preview"
    outer_rectangle "$main_window"
    local main_x=$out_x main_y=$out_y main_w=$out_w main_h=$out_h
    outer_rectangle "$preview"
    [ "$out_x" -ge 0 ] && [ "$out_y" -ge 0 ] && [ $((out_x + out_w)) -le "$1" ] &&
        [ $((out_y + out_h)) -le "$2" ] ||
        fail "the preview's frame ${out_w}x$out_h+$out_x+$out_y is not wholly on the $1x$2 screen"
    if [ "$3" = yes ]; then
        [ $((out_x + out_w)) -le "$main_x" ] || [ "$out_x" -ge $((main_x + main_w)) ] ||
            [ $((out_y + out_h)) -le "$main_y" ] || [ "$out_y" -ge $((main_y + main_h)) ] ||
            fail "the preview ${out_w}x$out_h+$out_x+$out_y covers the main window ${main_w}x$main_h+$main_x+$main_y"
    fi
    keep_picture "$4" "$1x$2+0+0"
    # Closed and opened again, it is placed again beside the main window.
    xdotool key --window "$preview" Escape 2>/dev/null || true
}

case_preview_place_1024() { check_preview_place 1024 768 yes preview-1024x768; exit_by_menu; }

case_preview_place_1280_middle() {
    make_home ""
    printf '[Settings]\nMainLeft=6345\nMainTop=4350\n' >"$(settings_file)"
    check_preview_place 1280 1024 yes preview-1280x1024-middle
    exit_by_menu
}

case_preview_place_1920_right() {
    make_home ""
    printf '[Settings]\nMainLeft=21000\nMainTop=1500\n' >"$(settings_file)"
    check_preview_place 1920 1080 yes preview-1920x1080-right
    exit_by_menu
}

# At scale 2 a 1024x768 screen has no room beside the window: the preview covers the lists,
# its title bar on the screen, under a window manager that frames it.
case_preview_place_1024_scale2() {
    export QT_SCALE_FACTOR=2
    start_window_manager
    check_preview_place 1024 768 no preview-1024x768-scale2
    xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+e
    xdotool key x
    wait_program_end
}

start_x_server
"case_${case_name//-/_}"
