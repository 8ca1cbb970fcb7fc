#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a private X server in a copy of the examples, clicks a model so
# both listings fill, and saves PNG pictures of the windows for the README and the manual.
# usage: screenshot.sh [OUTPUT_DIR [PROGRAM]]   (default docs/, build/app/meshfold)
#
# The copy of the examples is made as scripts/screenshot_session.sh says.
#
# Layout of this script: the helpers (the session's, then start_program and capture) come
# first; each picture is one capture_* function; main() runs them in order. To add a
# picture, write a capture_* function and call it from main().
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out_dir=$(realpath -m "${1:-$top/docs}")
program=${2:-}

# shellcheck source=scripts/screenshot_session.sh
. "$top/scripts/screenshot_session.sh"

# The program runs in the copy with a settings folder of its own, so it opens at its default
# place.
start_program() {
    config=$(mktemp -d)
    (cd "$models" && XDG_CONFIG_HOME=$config exec "$program") &
    app_pid=$!
    main_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Meshfold II$' | head -1)
}

capture() {  # capture WINDOW NAME
    mkdir -p "$out_dir"
    import -window "$1" "png:$out_dir/$2.png.tmp"
    # Few colours keep the committed picture small.
    convert "png:$out_dir/$2.png.tmp" -colors 64 "PNG8:$out_dir/$2.png"
    rm -f "$out_dir/$2.png.tmp"
    echo "saved $out_dir/$2.png"
}

# The main window after a click on the first model of the file list (File1, 120 twips in,
# 2760 down: 8 and 184 pixels at 96 dpi, plus the menu bar).
capture_main_window() {
    focus_window "$main_window"
    local menu_height=24
    xdotool mousemove --window "$main_window" 40 $((184 + menu_height + 4)) click 1
    sleep 1
    capture "$main_window" main-window
}

# The Options menu dropped down with its access key (Alt+O), then closed with Esc. The menu is
# a window of its own: the picture is the screen over the main window.
capture_options_menu() {
    focus_window "$main_window"
    xdotool key --clearmodifiers alt+o
    sleep 0.5
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$main_window")"
    mkdir -p "$out_dir"
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "png:$out_dir/options-menu.png.tmp"
    convert "png:$out_dir/options-menu.png.tmp" +repage -colors 64 "PNG8:$out_dir/options-menu.png"
    rm -f "$out_dir/options-menu.png.tmp"
    echo "saved $out_dir/options-menu.png"
    xdotool key Escape
    sleep 0.3
}

# The about box, opened from the Help menu with its access keys (Alt+H, A), then closed with
# Enter.
capture_about_box() {
    focus_window "$main_window"
    xdotool key --clearmodifiers alt+h
    sleep 0.5
    xdotool key a
    local about
    about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Meshfold II 1\.00$' | head -1)
    sleep 0.5
    capture "$about" about
    focus_window "$about"
    xdotool key Return
}

# Options > Preview (Alt+O, P) beside the main window, over the model clicked in the file list
# at ROW (rows of 12 pixels).
capture_preview() {  # capture_preview ROW NAME
    local menu_height=24
    focus_window "$main_window"
    xdotool mousemove --window "$main_window" 40 $((184 + menu_height + 4 + 12 * $1)) click 1
    sleep 1
    local preview
    preview=$(xdotool search --onlyvisible --name '^Meshfold II - Preview$' | head -1 || true)
    if [ -z "$preview" ]; then
        focus_window "$main_window"
        xdotool key --clearmodifiers alt+o
        sleep 0.5
        xdotool key p
        preview=$(timeout 10 xdotool search --sync --onlyvisible --name '^Meshfold II - Preview$' |
            head -1)
        xdotool windowsize "$preview" 600 330
        # Against the screen's right edge, clear of the file list.
        xdotool windowmove "$preview" $((1024 - 600)) 0
    fi
    sleep 1.5
    # Without dithering: the shading of a face is one flat colour.
    mkdir -p "$out_dir"
    import -window "$preview" "png:$out_dir/$2.png.tmp"
    convert "png:$out_dir/$2.png.tmp" +dither -colors 64 "PNG8:$out_dir/$2.png"
    rm -f "$out_dir/$2.png.tmp"
    echo "saved $out_dir/$2.png"
}

# A part of the screen: WINDOW's own rectangle widened by MARGIN pixels left and right, so
# the dialogs centred on it are in the picture too.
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

# Options > Convert All Listed Files (Alt+O, A) over the copy, last as it converts the models:
# the question, the progress window and the summary sorted by result. Three large models are
# added so that the progress window stays long enough to be pictured, and a file that is no
# model so that the summary shows a refusal.
capture_convert_all() {
    local name chunk=$models/.chunk
    yes $'v 1.000000 2.000000 3.000000\r' | head -c $((1 << 20)) >"$chunk" || true
    for name in hull turret wing; do
        { printf '# %s\r\ng part\r\n' "$name"; for _ in $(seq 700); do cat "$chunk"; done; } \
            >"$models/$name.obj"
    done
    rm -f "$chunk"
    printf 'PK\3\4\0\0 not a model' >"$models/textures.obj"
    # The preview is closed (Alt+O, P) and the lists read the folder again (F5).
    focus_window "$main_window"
    xdotool key --clearmodifiers alt+o
    sleep 0.5
    xdotool key p
    sleep 0.5
    focus_window "$main_window"
    xdotool key F5
    sleep 0.5
    xdotool key --clearmodifiers alt+o
    sleep 0.5
    xdotool key a
    local question
    question=$(timeout 10 xdotool search --sync --onlyvisible --name '^Convert All Listed Files$' |
        head -1)
    sleep 0.5
    capture_around "$main_window" 30 convert-all-question
    focus_window "$question"
    xdotool key --clearmodifiers alt+c
    sleep 1.2
    capture_around "$main_window" 30 convert-all-progress
    local summary X Y WIDTH HEIGHT
    summary=$(timeout 60 xdotool search --sync --onlyvisible --name '^Convert All: Summary$' |
        head -1)
    # A click on the Result column's title sorts by what became of each model.
    eval "$(xdotool getwindowgeometry --shell "$summary")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 40)) click 1
    sleep 0.5
    capture_around "$main_window" 30 convert-all-summary
}

main() {
    build_program
    start_x_server
    copy_examples
    start_program
    capture_main_window
    capture_options_menu
    capture_about_box
    capture_preview 0 preview
    capture_preview 1 preview-pyramid
    capture_convert_all
}

main "$@"
