# SPDX-License-Identifier: GPL-3.0-or-later
# What the picture scripts share, sourced by scripts/screenshot.sh and
# scripts/screenshot_languages.sh: a private X server, the program built when none is given,
# and the copy of the examples in one fixed folder, $MESHFOLD_SHOTS_FOLDER or else ~/Models,
# so the path the pictures show is the same at every run. A folder of that name that these
# scripts did not make is never touched: they stop and say so.
# The sourcing script sets `top` and `program` (empty: build it) first.
# shellcheck shell=bash disable=SC2034
shots_script=$(basename "$0")
xvfb_pid=
app_pid=
config=
models=${MESHFOLD_SHOTS_FOLDER:-$HOME/Models}
models_made=
marker=.meshfold-screenshots  # hidden: the file list does not show it

stop_program() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true
    app_pid=
    [ -n "$config" ] && rm -rf "$config"
    config=
}

cleanup() {
    stop_program
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "$models_made" ] && rm -rf "$models"
    return 0
}
trap cleanup EXIT

build_program() {
    if [ -z "$program" ]; then
        "$top/scripts/deps.sh" test
        "$top/scripts/build.sh" "$top/build"
        program=$top/build/app/meshfold
    fi
    [ -x "$program" ] || { echo "$shots_script: no program at $program" >&2; exit 1; }
    program=$(realpath "$program")
}

start_x_server() {
    local display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
    echo "$shots_script: the X server did not start" >&2
    exit 1
}

# The examples are copied to the fixed folder (a click on Convert must not touch the sources).
# A folder left by an earlier run of these scripts is taken again; anything else is not ours.
copy_examples() {
    if [ -e "$models" ] || [ -L "$models" ]; then
        if [ ! -d "$models" ] || [ -L "$models" ] || [ ! -f "$models/$marker" ]; then
            echo "$shots_script: $models exists and was not made by the picture scripts;" \
                "set MESHFOLD_SHOTS_FOLDER to a folder that does not exist" >&2
            exit 1
        fi
        rm -rf "$models"
    fi
    mkdir -p "$models"
    models_made=1
    touch "$models/$marker"
    cp "$top/examples/"* "$models/"
}

# With no window manager, keys go to the window under the pointer unless focus is set.
focus_window() {
    xdotool mousemove --window "$1" 20 20
    xdotool windowfocus --sync "$1"
    sleep 0.3
}
