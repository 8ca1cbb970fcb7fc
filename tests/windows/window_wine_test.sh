#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# meshfold.exe under wine on a private X server: the window opens at the placement stored in
# wine's registry, a click on a model in File1 and one on "Convert This File" write exactly what
# meshfold-cli.exe writes (apart from the date line), and Exit stores the placement again.
# usage: window_wine_test.sh WINE_RUN PREFIX -- MESHFOLD.exe MESHFOLD-CLI.exe EXAMPLES_DIR
# PREFIX is a wine prefix of this test alone, made anew at each run: its wine desktop belongs to
# the X server of the first window it showed, and a new machine's first run is in a new prefix.
# The variables shared with x_session.sh are set and read there.
# shellcheck disable=SC2034,SC2154
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=("$1" "$2")
prefix=$2
shift 3
program=$1 cli=$2 examples=$3
end_wine() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
end_wine
case "$(basename "$prefix")" in
    wine-prefix-window*) rm -rf "$prefix" ;;
    *) echo "FAILED: $prefix is not a prefix of this test" >&2; exit 1 ;;
esac
case_name=windows-window
E2E_SCREENSHOTS=${E2E_SCREENSHOTS:-/tmp/meshfold-e2e-screenshots}
# shellcheck source=tests/e2e/x_session.sh
. "$here/../e2e/x_session.sh"
# A failed run ends its wine session too, so the next run can make the prefix anew.
end_session=end_wine

key='HKCU\Software\Meshfold\Meshfold\Settings'
reg_value() {  # reg_value NAME: the stored text
    "${runner[@]}" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_SZ *//p"
}
near() { [ $(($1 - $2)) -le 15 ] && [ $(($2 - $1)) -le 15 ]; }  # within a pixel, in twips

start_x_server
# The very first run in the new prefix already maps the dialog fonts (a window drawn in the
# fallback face would show no text in the file-type box).
fonts=$("${runner[@]}" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS Shell Dlg' 2>/dev/null | tr -d '\r')
[[ "$fonts" == *"DejaVu Sans"* ]] || fail "the first run in a new prefix left MS Shell Dlg as: $fonts"
unset QT_QPA_PLATFORM  # the Windows program has its own window system, wine's
mkdir -p "$work/models"
cp "$examples/cube_six_groups.obj" "$work/models/a_ship.obj"
cp "$work/models/a_ship.obj" "$work/original.obj"

for entry in MainLeft=3000 MainTop=2250 MainWidth=7500 MainHeight=7200; do
    "${runner[@]}" reg add "$key" /v "${entry%=*}" /d "${entry#*=}" /f >/dev/null 2>&1 ||
        fail "cannot write wine's registry"
done

# The models are the root of a drive of their own, M:, and wine's drive of the whole file system
# (Z:) is taken away, so the program can reach them only there. It starts in that root, its
# working folder: the source path then holds "M:" and two backslashes, which must name the file.
# P: holds the programs, W: the reference copy.
"${runner[@]}" cmd /c exit >/dev/null 2>&1
rm -f "$prefix/dosdevices/z:"
ln -sfn "$work/models" "$prefix/dosdevices/m:"
ln -sfn "$(dirname "$program")" "$prefix/dosdevices/p:"
ln -sfn "$work" "$prefix/dosdevices/w:"
[ "$(dirname "$cli")" = "$(dirname "$program")" ] || fail "the two programs are in different folders"
(cd "$work/models" && exec "${runner[@]}" cmd /c "M: && cd \\ && P:\\$(basename "$program")") \
    >"$work/program.log" 2>&1 &
app_pid=$!
find_window() { main_window=$(xdotool search --onlyvisible --name '^Meshfold II$' | head -1); [ -n "$main_window" ]; }
wait_for 60 find_window || fail "the window did not open: $(tail -3 "$work/program.log")"
read_window_geometry "$main_window"
measure_menu_bar
near $((win_x * 15)) 3000 || fail "the window is at x $win_x, not at MainLeft 3000 twips"
near $((win_w * 15)) 7500 || fail "the window is $win_w wide, not MainWidth 7500 twips"
echo "window at $win_x,$win_y, $win_w x $win_h, menu bar $menu_height"

# The file-type box shows its text, "OBJ": dark pixels in its edit field, inside the frame and
# left of the arrow. A line edit whose font's glyph boxes outgrow the field draws nothing there.
dark_in_type_box() {
    shoot
    convert "$work/shot.png" -crop "100x13+$(client_x 180)+$(client_y 2445)" +repage \
        -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
type_box_dark=$(dark_in_type_box)
[ "$type_box_dark" -ge 10 ] || fail "the file-type box shows no text ($type_box_dark dark pixels)"

click_file_row 0
click_convert
# The reference: meshfold-cli.exe, under the same wine, over a copy of the model.
MESHFOLD_CLI=$work/cli.sh
{ echo '#!/usr/bin/env bash'; printf 'exec'; printf ' %q' "${runner[@]}" "P:\\$(basename "$cli")"
  echo ' "$@"'; } >"$MESHFOLD_CLI"
chmod +x "$MESHFOLD_CLI"
wait_rewritten "$work/models/a_ship.obj" "$work/original.obj"
file=$work/models/a_ship.obj
cp "$work/original.obj" "$work/expected.obj"
"$MESHFOLD_CLI" 'W:\expected.obj' || fail "meshfold-cli.exe failed on a copy of the model"
cmp -s <(sed 4d "$file") <(sed 4d "$work/expected.obj") ||
    fail "the window wrote other bytes than meshfold-cli.exe: $(diff <(sed 4d "$file" | od -c) \
        <(sed 4d "$work/expected.obj" | od -c) | head -5)"
# The date line in the user's form, here wine's English one: 12/22/2026 11:46:02 AM.
sed -n 4p "$file" | grep -Eq $'^# .+ [0-9]{1,2}:[0-9]{2}:[0-9]{2}( ?[AP]M)?\r$' ||
    fail "no date line: $(sed -n 4p "$file" | od -c | head -2)"
# The picture of the window for docs/windows.md (docs/main-window-wine.png): the window alone.
if [ -n "${MESHFOLD_SCREENSHOT:-}" ]; then
    import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$MESHFOLD_SCREENSHOT"
fi

# What the registry holds at the end must be the program's own write at Exit.
"${runner[@]}" reg add "$key" /v MainLeft /d 1 /f >/dev/null 2>&1
exit_by_menu
for name in MainLeft MainTop MainWidth MainHeight; do
    value=$(reg_value "$name")
    [[ "$value" =~ ^[0-9]+$ ]] || fail "$name holds '$value' after Exit"
done
near "$(reg_value MainLeft)" 3000 || fail "MainLeft is $(reg_value MainLeft) after Exit"
near "$(reg_value MainWidth)" 7500 || fail "MainWidth is $(reg_value MainWidth) after Exit"
near "$(reg_value MainHeight)" 7200 || fail "MainHeight is $(reg_value MainHeight) after Exit"
end_wine
echo "meshfold.exe under wine: opened, converted as meshfold-cli.exe does, placement stored"
