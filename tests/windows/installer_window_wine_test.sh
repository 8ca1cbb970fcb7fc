#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer and the uninstaller over a running window, on a private X server under wine, as
# a user meets them: silently (/S) neither changes a file or a key, and the status says so;
# interactively each asks "Close Meshfold II and press Retry", changes nothing when cancelled,
# and, once the window is closed and Retry pressed, goes on to the end. The installer's finish
# page starts the window in the user's Documents. Prints what each step left, before and after.
# usage: installer_window_wine_test.sh WINE_RUN BUILD_DIR
# shellcheck disable=SC2034,SC2154 # variables shared with x_session.sh and installer_steps.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../tools.sh
source "$here/../tools.sh"
need_tools Xvfb xdotool xdpyinfo import
wine_run=$1
build=$(cd "$2" && pwd)
prefix=$build/wine-prefix-installer-window
case_name=windows-installer-window
E2E_SCREENSHOTS=${E2E_SCREENSHOTS:-/tmp/meshfold-e2e-screenshots}
# shellcheck source=../e2e/x_session.sh
. "$here/../e2e/x_session.sh"
checks=0
pass() { checks=$((checks + 1)); }
check() { if eval "$1"; then pass; else fail "$2"; fi; }
# shellcheck source=installer_steps.sh
source "$here/installer_steps.sh"
end_session=end_wine

make_packages
# The prefix is made on the X server, whose display its wine session keeps.
start_x_server
unset QT_QPA_PLATFORM  # the Windows program has its own window system, wine's
make_prefix "$wine_run"
wine "$setup" /S || fail "the first install failed"
wait_until '[ -f "$per_user/uninstall.exe" ]' || fail "the first install installed nothing"

# The window running from the install folder, as the Start menu starts it.
window_pid=
start_window() {
    (cd "$home/Documents" && exec wine "$per_user/meshfold.exe") >>"$work/window.log" 2>&1 &
    window_pid=$!
    wait_for 60 xdotool search --onlyvisible --name '^Meshfold II$' >/dev/null ||
        fail "the window did not open: $(tail -3 "$work/window.log")"
}
close_window() {
    kill "$window_pid" 2>/dev/null || true
    wait "$window_pid" 2>/dev/null || true
    window_pid=
    wait_for 30 sh -c '! xdotool search --onlyvisible --name "^Meshfold II\$" >/dev/null' ||
        fail "the window did not close"
}

# The newest visible window of that title (a message box comes after the window it belongs to).
# (NSIS ends the title of its own window with a space, not that of a message box.)
newest() { xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null | tail -1; }
shown() { [ "$(xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null | wc -l)" = "$2" ]; }
# on_page TITLE KEY...: keys for the program's own window, once no message box of its is shown;
# on_question TITLE KEY...: keys for its message box, once one is.
on_page() {
    local title=$1
    shift
    wait_for 60 shown "$title" 1 || fail "$title still shows a message box"
    sleep 0.5
    press "$(newest "$title")" "$@"
}
on_question() {
    local title=$1
    shift
    wait_for 60 shown "$title" 2 || fail "$title shows no message box"
    sleep 0.5
    press "$(newest "$title")" "$@"
}
press() {  # press WINDOW KEY...: keys go to the window under the pointer, without a manager
    local window=$1
    shift
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # (--sync would wait in vain where the pointer is already there.)
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) sleep 0.2
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 "$@"
}
# The question, as wine's message box shows it (its trace of the text), asked COUNT times.
asked() {  # asked LOG COUNT
    [ "$(grep -ac 'Close Meshfold II and press Retry\.' "$1" 2>/dev/null)" -ge "$2" ]
}

: >"$work/diff"
start_window
looks >"$work/looks-running"

# Silently: nothing changed, status 2 (the uninstaller's when run in place: its first process
# only hands over to a copy of itself).
status=0
wine "$setup" /S || status=$?
check '[ "$status" = 2 ]' "setup /S over the running window ended with $status, not 2"
status=0
run_in_place "$per_user_windows" /S || status=$?
check '[ "$status" = 2 ]' "uninstall /S in place over the running window ended with $status, not 2"
wine "$per_user/uninstall.exe" /S
wait_for_uninstaller_copy
looks >"$work/looks-running-after-silent"
check 'diff "$work/looks-running" "$work/looks-running-after-silent" >"$work/diff"' \
    "a silent setup or uninstall changed things while the window ran: $(cat "$work/diff")"

# Interactively: the directory page's Install, then the question; Cancel changes nothing.
setup_log=$work/setup-trace.log
run_setup() {
    (status=0; WINEDEBUG=trace+msgbox wine "$setup" 2>>"$setup_log" || status=$?
        echo "$status" >"$work/setup-status") &
    wait_for 60 sh -c "xdotool search --onlyvisible --name '^Meshfold II Setup ?\$' >/dev/null" ||
        fail "the setup's window did not open"
    on_page 'Meshfold II Setup' Return
}
setup_ended() { [ -s "$work/setup-status" ]; }
rm -f "$work/setup-status"
run_setup
wait_for 60 asked "$setup_log" 1 || fail "the setup did not ask to close Meshfold II"
on_question 'Meshfold II Setup' Escape
on_page 'Meshfold II Setup' Return  # the page "Installation Aborted": Cancel ends it
wait_for 60 setup_ended || fail "the cancelled setup did not end"
check '[ "$(cat "$work/setup-status")" = 2 ]' "the cancelled setup ended with $(cat "$work/setup-status"), not 2"
looks >"$work/looks-after-cancel"
check 'diff "$work/looks-running" "$work/looks-after-cancel" >"$work/diff"' \
    "a cancelled setup changed things: $(cat "$work/diff")"

# Asked again, the window is closed and Retry pressed: the install goes on (a damaged file is
# whole again), and the finish page's Start (Show Readme left out) starts the window in the
# user's Documents.
echo damaged >"$per_user/README.txt"
rm -f "$work/setup-status"
run_setup
wait_for 60 asked "$setup_log" 2 || fail "the second setup did not ask to close Meshfold II"
close_window
on_question 'Meshfold II Setup' Return
wait_for 60 cmp -s "$work/zip/README.txt" "$per_user/README.txt" || fail "Retry did not install"
sleep 2
on_page 'Meshfold II Setup' Tab space Return
wait_for 60 setup_ended || fail "the setup did not end at its finish page"
check '[ "$(cat "$work/setup-status")" = 0 ]' "the finished setup ended with $(cat "$work/setup-status")"
wait_for 60 pgrep -f 'meshfold\.exe' >/dev/null || fail "the finish page started no window"
started=$(pgrep -f 'meshfold\.exe' | head -1)
check '[ "$(readlink -f "/proc/$started/cwd")" = "$(readlink -f "$home/Documents")" ]' \
    "the finish page started the window in $(readlink -f "/proc/$started/cwd"), not in Documents"
window_pid=$started
looks >"$work/looks-after-retry"

# The uninstaller, interactively, while the window runs: its confirmation, then the question;
# once the window is closed, Retry removes everything.
uninstall_log=$work/uninstall-trace.log
(WINEDEBUG=trace+msgbox exec wine "$per_user/uninstall.exe" 2>>"$uninstall_log") &
wait_for 60 sh -c "xdotool search --onlyvisible --name '^Meshfold II Uninstall ?\$' >/dev/null" ||
    fail "the uninstaller's window did not open"
on_page 'Meshfold II Uninstall' Return
wait_for 60 asked "$uninstall_log" 1 || fail "the uninstaller did not ask to close Meshfold II"
looks >"$work/looks-uninstall-asks"
check 'diff "$work/looks-after-retry" "$work/looks-uninstall-asks" >"$work/diff"' \
    "the uninstaller changed things before the window closed: $(cat "$work/diff")"
kill "$window_pid" 2>/dev/null || true
wait_for 30 sh -c '! pgrep -f "meshfold\.exe" >/dev/null' || fail "the window did not close"
on_question 'Meshfold II Uninstall' Return
wait_for 60 test ! -e "$per_user/uninstall.exe" || fail "Retry did not uninstall"
on_question 'Meshfold II Uninstall' Return  # the question of the settings: No
on_page 'Meshfold II Uninstall' Return  # Close
wait_for_uninstaller_copy
looks >"$work/looks-uninstalled"
check '[ ! -e "$per_user" ]' "the uninstaller left $(ls -A "$per_user" 2>/dev/null | tr '\n' ' ')"
check '! reg query "HKCU\\$uninstall_key" >/dev/null' "the uninstaller left the Apps & features entry"

show() { echo "--- $1:"; sed 's/^/    /' "$2"; }
show "the window running from the per-user install" "$work/looks-running"
show "after setup /S, uninstall /S (status 2) and a cancelled setup: the same" "$work/looks-after-cancel"
show "after the window was closed and Retry pressed" "$work/looks-after-retry"
show "the uninstaller asking while the window runs again" "$work/looks-uninstall-asks"
show "after the window was closed and Retry pressed" "$work/looks-uninstalled"
echo "installer over a running window: $checks checks passed"
