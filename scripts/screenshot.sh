#!/usr/bin/env bash
# Starts the real program under a private X server in the examples folder, clicks a model so
# both listings fill, and saves PNG pictures of the windows for the README.
# usage: screenshot.sh [OUTPUT_DIR [PROGRAM]]   (default docs/, build/app/meshfold)
#
# Layout of this script: the helpers (start_x_server, start_program, focus_window, capture)
# come first; each picture is one capture_* function; main() runs them in order. To add a
# picture, write a capture_* function and call it from main().
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out_dir=$(realpath -m "${1:-$top/docs}")
program=${2:-}

xvfb_pid=
app_pid=
config=

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "$config" ] && rm -rf "$config"
}
trap cleanup EXIT

build_program() {
    if [ -z "$program" ]; then
        "$top/scripts/deps.sh"
        "$top/scripts/build.sh" "$top/build"
        program=$top/build/app/meshfold
    fi
    [ -x "$program" ] || { echo "screenshot.sh: no program at $program" >&2; exit 1; }
    program=$(realpath "$program")
}

start_x_server() {
    local display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
    echo "screenshot.sh: the X server did not start" >&2
    exit 1
}

# The program runs from a copy of the examples (a click on Convert must not touch the
# sources) with a settings folder of its own, so it opens at its default place.
start_program() {
    config=$(mktemp -d)
    mkdir -p "$config/examples"
    cp "$top/examples/"* "$config/examples/"
    (cd "$config/examples" && XDG_CONFIG_HOME=$config exec "$program") &
    app_pid=$!
    main_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Meshfold II$' | head -1)
}

# With no window manager, keys go to the window under the pointer unless focus is set.
focus_window() {
    xdotool mousemove --window "$1" 20 20
    xdotool windowfocus --sync "$1"
    sleep 0.3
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

# The about box, opened from the Help menu with its access keys (Alt+H, A), then closed with
# Enter.
capture_about_box() {
    focus_window "$main_window"
    xdotool key --clearmodifiers alt+h
    sleep 0.5
    xdotool key a
    local about
    about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About Meshfold II$' | head -1)
    sleep 0.5
    capture "$about" about
    focus_window "$about"
    xdotool key Return
}

main() {
    build_program
    start_x_server
    start_program
    capture_main_window
    capture_about_box
}

main "$@"
