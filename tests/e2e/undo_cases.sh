#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Undo and the options a run leaves for the next, in the real program in a private X server,
# driven by real input events.
# usage: undo_cases.sh CASE   with MESHFOLD, MESHFOLD_CLI and E2E_SCREENSHOTS set.
set -uo pipefail
case_name=${1:?usage: undo_cases.sh CASE}
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools Xvfb xdotool xdpyinfo xprop xwininfo import convert
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# A model with both line ends, comments around its groups and a final ^Z, kept as the original.
write_model() {  # write_model FILE TAG
    mkdir -p "$(dirname "$1")"
    printf '# model %s\r\nv 1 2 3\r\ng first\nf 1 1 1\n# later note\r\nG second\r\no part\n\x1a' \
        "$2" >"$1"
    cp "$1" "$work/original-$(basename "$1")"
}
original() { echo "$work/original-$(basename "$1")"; }
same_as_original() { cmp -s "$1" "$(original "$1")"; }

keys() { focus "$main_window"; xdotool key --clearmodifiers "$@"; }

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window_named "$1")" ]; }
focus_window() {  # focus_window TITLE
    wait_for 10 has_window "$1" || fail "no window \"$1\""
    eval "$(xdotool getwindowgeometry --shell "$(window_named "$1")")"
    xdotool mousemove $((X + 10)) $((Y + 5))
    xdotool windowfocus --sync "$(window_named "$1")"
}

# Ctrl+S converts, Ctrl+Z (and Alt+E, U) puts back the very bytes; a model written since is
# left as it is, with a message.
case_undo() {
    local models=$work/models
    write_model "$models/a.obj" a
    write_model "$models/b.obj" b
    start_program "$models"
    click_file_row 0
    keys ctrl+s
    wait_rewritten "$models/a.obj" "$(original a.obj)"
    expect_condensed "$models/a.obj" "$(original a.obj)"
    keys ctrl+z
    wait_for 10 same_as_original "$models/a.obj" || fail "Ctrl+Z did not put a.obj back"
    no_message_box || fail "a message after an undo that worked"

    # Two conversions, undone in turn through the menu's access keys.
    local height
    find_selected_row 1900 2760 3210 || fail "no entry of File1 is selected"
    height=$sel_height
    click_file_row 1 "$height"
    click_convert
    wait_rewritten "$models/b.obj" "$(original b.obj)"
    click_file_row 0 "$height"
    click_convert
    wait_rewritten "$models/a.obj" "$(original a.obj)"
    keys alt+e
    xdotool key u
    wait_for 10 same_as_original "$models/a.obj" || fail "Alt+E, U did not put a.obj back"
    same_as_original "$models/b.obj" && fail "one undo put back two conversions"
    keys alt+e
    xdotool key u
    wait_for 10 same_as_original "$models/b.obj" || fail "the second undo did not put b.obj back"

    # Converted, then written by another program: the undo leaves it and says so.
    click_file_row 0 "$height"
    click_convert
    wait_rewritten "$models/a.obj" "$(original a.obj)"
    printf 'v 9 9 9\r\n' >"$models/a.obj"
    keys ctrl+z
    dismiss_message "an undo of a model written since"
    [ "$(cat "$models/a.obj")" = $'v 9 9 9\r' ] || fail "the undo overwrote a model written since"
    exit_by_menu
    [ -z "$(find "$work/home" -path '*undo*' -type f)" ] || fail "kept copies outlived the window"
}

# Undo All on the word after a Convert All run puts every model back.
case_undo_all() {
    local models=$work/models i
    for i in 1 2 3; do write_model "$models/m$i.obj" "$i"; done
    start_program "$models"
    keys alt+o
    xdotool key a
    focus_window 'Convert All Listed Files'
    xdotool key --clearmodifiers alt+c
    focus_window 'Convert All'
    for i in 1 2 3; do same_as_original "$models/m$i.obj" && fail "m$i.obj was not converted"; done
    xdotool key --clearmodifiers alt+u
    all_back() { for i in 1 2 3; do same_as_original "$models/m$i.obj" || return 1; done; }
    wait_for 20 all_back || fail "Undo All did not put every model back"
    exit_by_menu
}

# Keep a Backup and Fold Objects stay as the last run left them; Clean File is ticked again.
case_options_remembered() {
    local models=$work/models
    write_model "$models/a.obj" a
    start_program "$models"
    keys alt+o
    xdotool key b
    keys alt+o
    xdotool key o
    click_at "$(client_x 4740)" "$(client_y 870)"  # Clean File, unticked
    exit_by_menu
    grep -q '^KeepBackup=1' "$(settings_file)" || fail "Keep a Backup was not stored"
    grep -q '^FoldObjects=1' "$(settings_file)" || fail "Fold Objects was not stored"

    start_program "$models"
    click_file_row 0
    click_convert
    wait_rewritten "$models/a.obj" "$(original a.obj)"
    expect_condensed "$models/a.obj" "$(original a.obj)" --fold-objects --backup
    cmp -s "$models/a.obj.bak" "$(original a.obj)" || fail "no backup: Keep a Backup was forgotten"
    exit_by_menu
}

start_x_server
"case_${case_name//-/_}"
