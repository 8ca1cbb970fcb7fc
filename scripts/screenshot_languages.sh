#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the window in other languages: for each LANG given (default: de ru), the real
# program under a private X server in a copy of the examples, started in that language, with a
# model clicked (main-window-LANG.png) and the summary of a Convert All run over the copy
# (convert-all-summary-LANG.png).
# usage: screenshot_languages.sh [OUTPUT_DIR [PROGRAM [LANG...]]]   (default docs/,
#        build/app/meshfold)
#
# The menus are opened with the mouse and walked with the arrow keys, and the question's
# button is reached with Tab: access keys of another alphabet cannot be typed on the X
# server's keyboard. The copy is made as scripts/screenshot_session.sh says.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out_dir=$(realpath -m "${1:-$top/docs}")
program=${2:-}
shift $(($# < 2 ? $# : 2))
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de ru)

# shellcheck source=scripts/screenshot_session.sh
. "$top/scripts/screenshot_session.sh"

# The examples, and for Convert All three large models (so the run takes a moment) and a file
# that is no model (so the summary shows a refusal).
copy_models() {
    copy_examples
    local name
    for name in hull turret wing; do
        { printf '# %s\r\ng part\r\n' "$name"; yes $'v 1.000000 2.000000 3.000000\r' |
            head -n 200000 || true; } >"$models/$name.obj"
    done
    printf 'PK\3\4\0\0 not a model' >"$models/textures.obj"
}

# The program in LANG, with a settings folder of its own so it opens at its default place.
start_program() {  # start_program LANG
    config=$(mktemp -d)
    (cd "$models" && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=$1.UTF-8 XDG_CONFIG_HOME=$config \
        exec "$program") &
    app_pid=$!
    main_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Meshfold II$' | head -1)
}

capture_around() {  # capture_around WINDOW MARGIN NAME
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    mkdir -p "$out_dir"
    import -window root -crop "$((WIDTH + 2 * $2))x${HEIGHT}+$((X - $2))+$Y" \
        "png:$out_dir/$3.png.tmp"
    convert "png:$out_dir/$3.png.tmp" +repage -colors 64 "PNG8:$out_dir/$3.png"
    rm -f "$out_dir/$3.png.tmp"
    echo "saved $out_dir/$3.png"
}

# A click on the first model of the file list (File1: 8 and 184 pixels in, under the menu).
capture_main_window() {  # capture_main_window LANG
    focus_window "$main_window"
    xdotool mousemove --window "$main_window" 40 $((184 + 24 + 4)) click 1
    sleep 1
    capture_around "$main_window" 0 "main-window-$1"
}

# The first menu of the bar opened by a click on its title, then the second, Options, with the
# Right key, which opens it on its first item; its fourth is Convert All Listed Files.
open_convert_all() {
    focus_window "$main_window"
    xdotool mousemove --window "$main_window" 20 8
    sleep 0.3
    xdotool click 1
    sleep 0.5
    xdotool key Right
    sleep 0.3
    xdotool key Down Down Down Return
}

# A shown window of the program wider than WIDTH pixels, within 60 s: the summary, which is
# wider than the main window. Titles in another alphabet are not matched by xdotool's search.
wait_for_window_wider_than() {  # wait_for_window_wider_than WIDTH
    local window X Y WIDTH HEIGHT
    for _ in $(seq 120); do
        for window in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$window")"
            [ "$WIDTH" -gt "$1" ] && return 0
        done
        sleep 0.5
    done
    echo "screenshot_languages.sh: no summary after 60 s" >&2
    return 1
}

# The question's focus starts on Cancel; Shift+Tab goes to Convert, which Space presses.
capture_convert_all() {  # capture_convert_all LANG
    open_convert_all
    sleep 1
    xdotool key shift+Tab space
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    wait_for_window_wider_than "$WIDTH"
    sleep 0.5
    capture_around "$main_window" 30 "convert-all-summary-$1"
}

main() {
    build_program
    start_x_server
    local language
    for language in "${languages[@]}"; do
        copy_models
        start_program "$language"
        capture_main_window "$language"
        capture_convert_all "$language"
        stop_program
    done
}

main
