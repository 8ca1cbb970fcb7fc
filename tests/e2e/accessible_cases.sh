#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader is told of the real program, read through AT-SPI in a private X server
# and a session bus of its own, while real input events drive the window.
# usage: accessible_cases.sh CASE   with MESHFOLD and E2E_SCREENSHOTS set.
set -uo pipefail
case_name=${1:?usage: accessible_cases.sh CASE}
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools Xvfb xdotool xdpyinfo xprop xwininfo import convert dbus-run-session \
    /usr/libexec/at-spi-bus-launcher /usr/bin/python3
# Debian's python3, which has pyatspi; a python3 earlier on PATH may not.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    need_tools python3-pyatspi-module
fi
# The accessibility bus hangs off the session bus: each run has both to itself.
if [ -z "${MESHFOLD_OWN_SESSION_BUS:-}" ]; then
    exec env MESHFOLD_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

tree() { /usr/bin/python3 "$(dirname "$0")/accessible_tree.py" "$@"; }

bus_pid=
end_bus() { [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null; }
end_session=end_bus

# The accessibility bus, and the program told to speak on it whatever the desktop says.
start_accessibility() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$work/bus.log" 2>&1 &
    bus_pid=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

write_models() {  # write_models FOLDER
    mkdir -p "$1"
    printf '# ship model\r\nv 1 2 3\r\ng hull\r\nf 1 1 1\r\n' >"$1/a-ship.obj"
    printf '# boat model\r\nv 4 5 6\r\ng deck\r\nf 1 1 1\r\n' >"$1/b-boat.obj"
}

# Runs COMMAND while a reader listens, and waits until it has heard EVENT (focus, name) of an
# object whose name begins with NAME.
heard_after() {  # heard_after EVENT NAME COMMAND...
    local event=$1 name=$2 out=$work/listen.out
    shift 2
    : >"$out"
    tree listen Meshfold "$event" "$name" >"$out" 2>&1 &
    local listener=$!
    if ! wait_for 20 grep -q '^listening' "$out"; then
        kill "$listener" 2>/dev/null
        fail "the reader did not start listening: $(cat "$out")"
    fi
    "$@"
    wait "$listener" || { cat "$out" >&2; return 1; }
}

# Clicks the first row of a listing (its top in twips of the client area) and presses Down: the
# row below is the one a reader must hear.
step_down_in() {  # step_down_in TOP [MORE]
    click_at "$(client_x 3000)" $(($(client_y "$1") + 5))
    xdotool key --repeat "${2:-1}" Down
}

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
has_window() { [ -n "$(window_named "$1")" ]; }

# Keys go to the window under the pointer and with the focus: a dialog gets both.
focus_window() {  # focus_window TITLE
    local id
    wait_for 10 has_window "$1" || fail "no window \"$1\""
    id=$(window_named "$1")
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + 10)) $((Y + 5))
    xdotool windowfocus --sync "$id"
}

case_accessible_tree() {
    local models=$work/models
    write_models "$models"
    start_accessibility
    start_program "$models"
    tree has Meshfold 'Meshfold II' 'combo box=Drive' 'list=Folders' 'list=Files' \
        'combo box=File type' 'list=Summary' 'list=Condensed file' \
        'push button=Convert This File' 'check box=Clean File' 'status bar=Status' ||
        fail "the main window's controls are not all named"
    tree row Meshfold 'Meshfold II' 'list=Files' 0 a-ship.obj || fail "the file list's rows"
    tree row Meshfold 'Meshfold II' 'list=Folders' -1 models || fail "the folder list's rows"

    click_file_row 0
    tree row Meshfold 'Meshfold II' 'list=Summary' 0 "$models/a-ship.obj" ||
        fail "the summary's rows"
    tree row Meshfold 'Meshfold II' 'list=Condensed file' 4 'v 1 2 3' ||
        fail "the condensed file's rows"
    focus "$main_window"
    heard_after focus '# ship model' step_down_in 1200 2 ||
        fail "moving in the summary told a reader nothing"
    heard_after focus "# Converted by Quorvel's" step_down_in 3600 ||
        fail "moving in the condensed file told a reader nothing"
    heard_after name 'Saved a-ship.obj at ' click_convert || fail "the saved notice was not announced"

    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key p
    tree has Meshfold 'Meshfold II - Preview' 'image=As read' 'image=As written' ||
        fail "the preview's views are not named"

    focus "$main_window"
    xdotool key --clearmodifiers alt+o
    xdotool key a
    tree has Meshfold 'Convert All Listed Files' 'check box=Include sub-folders' \
        'push button=Convert' 'push button=Cancel' 'check box=Keep a Backup' ||
        fail "the question's controls are not named"
    focus_window 'Convert All Listed Files'
    xdotool key --clearmodifiers alt+c
    focus_window 'Convert All'
    tree has Meshfold 'Convert All' 'push button=Show Details' || fail "the word after the run"
    xdotool key --clearmodifiers alt+d
    tree row Meshfold 'Convert All: Summary' 'tree=Results' -1 b-boat.obj ||
        fail "the summary's rows cannot be read"
    tree dump Meshfold
    exit_by_menu
}

start_x_server
"case_${case_name//-/_}"
