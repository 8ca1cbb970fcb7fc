# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for driving the real program in a private X server with real input events.
# Sourced by e2e_cases.sh. Needs: MESHFOLD (the program), E2E_SCREENSHOTS (where pictures of
# failures go). Every wait polls a condition with a deadline; nothing sleeps on a guess.

work=$(mktemp -d /tmp/meshfold-e2e-XXXXXX)
chmod 755 "$work"
xvfb_pid=
app_pid=
case_name=${case_name:-e2e}

# end_session: a function that ends what a script started beside the program (a wine session),
# run once the picture of a failure is taken, so the picture still shows the program's windows.
end_session=
finish() {
    local status=$?
    # Cleaning up goes on past a step that fails, in scripts run with errexit too.
    set +e
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && [ -n "$xvfb_pid" ]; then
        keep_screenshot failed
    fi
    [ -n "$end_session" ] && "$end_session"
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

keep_screenshot() {  # keep_screenshot WHY
    mkdir -p "$E2E_SCREENSHOTS"
    local shot
    shot=$E2E_SCREENSHOTS/$case_name-$1-$(date +%H%M%S).png
    import -window root "$shot" 2>/dev/null && echo "screenshot of the screen: $shot"
}

fail() {
    echo "FAILED ($case_name): $*" >&2
    exit 1
}

# wait_for SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# A fresh X server on a display number it picks itself, of XVFB_SCREEN (1280x1024x24 unless
# told).
start_x_server() {
    local display_file=$work/display
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$display_file" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    wait_for 20 test -s "$display_file" || fail "the X server did not start"
    DISPLAY=:$(head -1 "$display_file")
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    wait_for 20 xdpyinfo >/dev/null 2>&1 || fail "the X server does not answer"
}

# The program's home and settings folder, owned by USER.
make_home() {  # make_home [USER]
    mkdir -p "$work/home/config/Meshfold"
    [ -z "${1:-}" ] || chown -R "$1" "$work/home"
}

# start_program FOLDER [USER]: the program in FOLDER with a home of its own, given the
# arguments in program_args; sets main_window.
program_args=()
start_program() {
    local folder=$1 user=${2:-}
    make_home ""
    local program=$MESHFOLD
    if [ -n "$user" ]; then
        copy_program_for "$user"
        program=$user_program
    fi
    local run=(env HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" "$program"
        "${program_args[@]}")
    if [ -n "$user" ]; then
        run=(setpriv --reuid="$user" --regid=nogroup --clear-groups env
             LSAN_OPTIONS="$(readable_lsan_options)" "${run[@]:1}")
    fi
    (cd "$folder" && exec "${run[@]}") >>"$work/program.log" 2>&1 &
    app_pid=$!
    main_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Meshfold II$' | head -1)
    [ -n "$main_window" ] || fail "the main window did not appear"
    read_window_geometry "$main_window"
    # Under a window manager the window is framed: the cases there find their way themselves.
    [ -n "${wm_pid:-}" ] || measure_menu_bar
}

# A window manager on the X server (openbox), for the cases that are about what one does. It
# is running once it names its check window on the root window and that window names itself
# (the EWMH handshake), which openbox does only after it has taken over the screen. It gets a
# home of its own, so managers of cases that run side by side share no files; one that ends
# before the handshake (as one did under load) is started once more.
wm_pid=
start_window_manager() {
    need_tools openbox
    local attempt
    for attempt in 1 2; do
        mkdir -p "$work/wm-home"
        HOME=$work/wm-home XDG_CONFIG_HOME=$work/wm-home/config XDG_CACHE_HOME=$work/wm-home/cache \
            openbox --sm-disable >>"$work/openbox.log" 2>&1 &
        wm_pid=$!
        wait_for 30 window_manager_settled
        window_manager_running && return 0
        kill -0 "$wm_pid" 2>/dev/null && break
        echo "openbox ended before it managed the screen (attempt $attempt)" >>"$work/openbox.log"
    done
    fail "the window manager did not start: $(tail -5 "$work/openbox.log" | tr '\n' ' ')"
}

window_manager_settled() { window_manager_running || ! kill -0 "$wm_pid" 2>/dev/null; }

window_manager_running() {
    local check own
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] || return 1
    own=$(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ "$own" = "$check" ]
}

# A copy of the program that USER may run, in the scratch folder (readable by all): the clone it was built in
# may lie under a folder USER cannot enter (a clone in /root, mode 700). Skips the case, saying
# why, when even the copy cannot be run by USER.
# Sets user_program.
copy_program_for() {  # copy_program_for USER
    user_program=$work/bin/$(basename "$MESHFOLD")
    if [ ! -x "$user_program" ]; then
        mkdir -p "$work/bin"
        cp "$MESHFOLD" "$user_program" && chmod 755 "$work/bin" "$user_program"
    fi
    if ! setpriv --reuid="$1" --regid=nogroup --clear-groups test -x "$user_program"; then
        echo "SKIPPED: $1 cannot run even a copy of the program in $work/bin"
        exit 0
    fi
}

# LSAN_OPTIONS with the suppressions file copied where another user can read it.
readable_lsan_options() {
    local options=${LSAN_OPTIONS:-} file
    file=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<<"$options")
    if [ -n "$file" ] && [ -r "$file" ]; then
        cp "$file" "$work/lsan.supp" && chmod 644 "$work/lsan.supp"
        options=${options//$file/$work/lsan.supp}
    fi
    echo "$options"
}

settings_file() { echo "$work/home/config/Meshfold/Meshfold.conf"; }

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

wait_program_end() {
    wait_for 10 program_ended || fail "the program did not end"
    wait "$app_pid" || fail "the program ended with status $?"
    app_pid=
    # The X server hands an ended client's window numbers to the next one: a stale number
    # would hide the next program's first window from message_box.
    main_window=
}

# Sets win_x, win_y, win_w, win_h of WINDOW (no window manager: no frame around it); the
# cases read them.
# shellcheck disable=SC2034
read_window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT
}

shoot() { import -window root "png:$work/shot.png"; }

# The colours of a column of pixels of the last shot: one "RRGGBB" per line, from Y down.
pixel_column() {  # pixel_column X Y COUNT
    convert "$work/shot.png" -crop "1x$3+$1+$2" +repage -depth 8 rgb:- | od -An -v -tx1 -w3 |
        tr -d ' '
}

dark() { [ $((16#${1:0:2})) -lt 192 ] && [ $((16#${1:2:2})) -lt 192 ]; }
black() { [ $((16#${1:0:2})) -lt 64 ] && [ $((16#${1:2:2})) -lt 64 ] && [ $((16#${1:4:2})) -lt 64 ]; }
# The selection colour of the lists: strongly blue.
selected() { [ $((16#${1:0:2})) -lt 128 ] && [ $((16#${1:4:2})) -gt 160 ]; }

# The layout places Command1 8 pixels below the top of the client area, 41 high and 233 wide;
# the client area starts under the menu bar. The menu bar's height is found as the one offset
# at which both of the button's borders are seen as whole lines across the button, 40 pixels
# apart: no caption in any font draws a straight line that long, so the fonts a machine has
# cannot fool it. The rows are read from the window's own position and the layout alone.
find_convert_button() {
    shoot
    local left=$((win_x + $(twips 2280) + 4)) width=$(($(twips 3495) - 8)) rows=120
    local y
    y=$(convert "$work/shot.png" -crop "${width}x${rows}+${left}+${win_y}" +repage -depth 8 rgb:- |
        od -An -v -tu1 -w3 | awk -v width="$width" '
            { whole[int((NR - 1) / width)] += ($1 < 192 && $2 < 192) }
            END {
                for (y = 8; y + 40 < '"$rows"'; y++)
                    if (whole[y] == width && whole[y + 40] == width && whole[y + 20] < width) {
                        print y; exit
                    }
            }')
    [ -n "$y" ] || return 1
    menu_height=$((y - 8))
}

# A window just mapped may not be painted yet: look again until the button shows.
measure_menu_bar() {
    wait_for 10 find_convert_button || fail "Convert This File was not found under the menu bar"
}

twips() { echo $(($1 / 15)); }  # twips to pixels at 96 dpi

# Screen position of a point of the layout, in twips of the client area.
client_x() { echo $((win_x + $(twips "$1"))); }
client_y() { echo $((win_y + menu_height + $(twips "$1"))); }

click_at() { xdotool mousemove "$1" "$2" click 1; }
double_click_at() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 60 1; }

# Keys go to the focused window; with no window manager the focus is set by hand.
focus() {
    xdotool mousemove "$(client_x 5000)" "$(client_y 6100)"
    xdotool windowfocus --sync "$1"
}

# A digest of a rectangle of the screen, in twips of the client area.
region_digest() {  # region_digest LEFT TOP WIDTH HEIGHT
    shoot
    convert "$work/shot.png" -crop "$(twips "$3")x$(twips "$4")+$(client_x "$1")+$(client_y "$2")" \
        +repage rgb:- | md5sum
}

summary_digest() { region_digest 2400 1200 3255 1815; }

summary_changed_from() { [ "$(summary_digest)" != "$1" ]; }

# Clicks in File1 at ROW (0 the first), ROW_HEIGHT pixels a row, and waits for the load to
# show in the summary list.
click_file_row() {  # click_file_row ROW [ROW_HEIGHT]
    local before
    before=$(summary_digest)
    local y=$(($(client_y 2760) + 2 + ${2:-0} * $1 + 6))
    click_at "$(client_x 400)" "$y"
    wait_for 10 summary_changed_from "$before" || fail "a click in File1 loaded nothing"
}

click_convert() { click_at "$(client_x 3000)" "$(client_y 400)"; }

# The selected row of a list box, from its highlight: sets sel_top and sel_height (pixels).
find_selected_row() {  # find_selected_row LEFT TOP HEIGHT (twips; LEFT is a column inside)
    shoot
    mapfile -t column < <(pixel_column "$(client_x "$1")" "$(client_y "$2")" "$(twips "$3")")
    sel_top='' sel_height=0
    local y
    for ((y = 0; y < ${#column[@]}; y++)); do
        if in_selected_row "$y"; then
            [ -z "$sel_top" ] && sel_top=$(($(client_y "$2") + y))
            sel_height=$((sel_height + 1))
        elif [ -n "$sel_top" ]; then
            return 0
        fi
    done
    [ -n "$sel_top" ]
}

# Whether pixel Y of `column` belongs to the selected row: its highlight, or the focus outline
# drawn over its edges in the text colour (black next to the highlight).
in_selected_row() {
    selected "${column[$1]}" && return 0
    black "${column[$1]}" || return 1
    local near
    for near in $(($1 - 3)) $(($1 - 2)) $(($1 - 1)) $(($1 + 1)) $(($1 + 2)) $(($1 + 3)); do
        [ "$near" -ge 0 ] && [ "$near" -lt ${#column[@]} ] && selected "${column[near]}" && return 0
    done
    return 1
}

file_differs() { ! cmp -s "$1" "$2"; }

# Waits until FILE is no longer byte-equal to REFERENCE.
wait_rewritten() {  # wait_rewritten FILE REFERENCE
    wait_for 10 file_differs "$1" "$2" || fail "$1 was not written"
}

# Expected content: meshfold-cli over a copy. The date line (the 4th) is compared apart.
expect_condensed() {  # expect_condensed FILE ORIGINAL [CLI OPTIONS...]
    local file=$1 original=$2
    shift 2
    cp "$original" "$work/expected.obj"
    "$MESHFOLD_CLI" "$@" "$work/expected.obj" || fail "meshfold-cli failed on a copy of $file"
    cmp -s <(sed 4d "$file") <(sed 4d "$work/expected.obj") ||
        fail "$file differs from what meshfold-cli $* writes: $(diff <(sed 4d "$file" | od -c) \
            <(sed 4d "$work/expected.obj" | od -c) | head -5)"
    sed -n 4p "$file" | grep -Eq $'^# .+ [0-9]{1,2}:[0-9]{2}:[0-9]{2}\r$' ||
        fail "$file has no date line: $(sed -n 4p "$file" | od -c | head -2)"
}

# The message box the window shows for a failure: another window named like the main one.
message_box() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Meshfold II$'); do
        [ "$id" != "$main_window" ] && echo "$id" && return 0
    done
    return 1
}

has_message_box() { message_box >/dev/null; }
no_message_box() { ! message_box >/dev/null; }

# Waits for a message box and closes it with Enter.
dismiss_message() {  # dismiss_message WHY
    wait_for 10 has_message_box || fail "no message was shown: $1"
    local box
    box=$(message_box)
    xdotool mousemove --window "$box" 10 10
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for 10 no_message_box || fail "the message box did not close"
}

exit_by_menu() {
    focus "$main_window"
    xdotool key --clearmodifiers alt+e
    xdotool key x
    wait_program_end
}
