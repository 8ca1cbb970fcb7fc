#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a user runs it, silently, in a wine prefix made fresh for this test: what it
# installs (the ZIP's files, byte for byte, the programs too, the Start-menu entry, "Open with",
# Apps & features) and that its uninstaller removes all of it, and the settings only when asked;
# an upgrade goes where the last install went, and one into another folder moves it there;
# nothing is changed, and the status says so, while meshfold-cli.exe runs from the folder; and
# the install for all users (/AllUsers) goes to Program Files, HKLM and the Start menu of all
# users. Prints what each step left, before and after.
# usage: installer_wine_test.sh WINE_RUN BUILD_DIR
set -euo pipefail
wine_run=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
prefix=$build/wine-prefix-installer
checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { checks=$((checks + 1)); }
check() { if eval "$1"; then pass; else fail "$2"; fi; }
# shellcheck source=installer_steps.sh
source "$(dirname "$0")/installer_steps.sh"
trap 'end_running; end_wine; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

make_packages
# The installer installs the very programs of the ZIP: both are stripped at packing, dated by
# the source, not by the moment.
for program in meshfold.exe meshfold-cli.exe; do
    check 'cmp -s "$work/zip/$program" "$staged/$program"' "the installer's $program differs from the ZIP's"
done
make_prefix "$wine_run"
installed=$per_user
link=$user_link
# Another program is the default of .obj: the installer must leave it so.
wine reg add 'HKCU\Software\Classes\.obj' /ve /d OtherViewer.obj /f >/dev/null 2>&1

install() {  # install [ARGUMENTS]: setup.exe /S ARGUMENTS, which must succeed
    local status=0
    wine "$setup" /S "$@" || status=$?
    [ "$status" = 0 ] || fail "setup /S $* ended with $status"
}
uninstall() {  # uninstall FOLDER [ARGUMENTS]: its uninstaller /S, until it is gone
    local folder=$1
    shift
    wine "$folder/uninstall.exe" /S "$@"
    wait_until '[ ! -e "$folder/uninstall.exe" ]' || fail "the uninstaller did not end within two minutes"
    wait_for_uninstaller_copy
}
show() {  # show TITLE FILE
    echo "--- $1:"
    sed 's/^/    /' "$2"
}

: >"$work/diff"
looks >"$work/looks-empty"
install
check '[ -f "$installed/uninstall.exe" ]' "no uninstaller in $installed"
(cd "$work/zip" && find . -type f | sed 's|^\./||' | sort) >"$work/expected"
(cd "$installed" && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | sort) >"$work/files"
check 'diff "$work/expected" "$work/files" >"$work/diff"' "installed files differ: $(cat "$work/diff")"
# Byte for byte as the ZIP has them, the programs too.
while read -r file; do
    check 'cmp -s "$work/zip/$file" "$installed/$file"' "$file differs from the ZIP's"
done <"$work/expected"
# The translations travel inside the programs: the installed tool speaks the user's language.
check 'LANG=de_DE.UTF-8 wine "$installed/meshfold-cli.exe" --help 2>/dev/null | head -1 | tr -d "\r" |
  grep -qx "Aufruf: meshfold-cli \[Optionen\] DATEI..."' "the installed meshfold-cli does not speak German"
check '[ -f "$link" ]' "no Start-menu entry Meshfold II"
check 'strings -el "$link" | grep -qi "meshfold.exe"' "the Start-menu entry does not start meshfold.exe"
check 'strings -el "$link" | grep -qx "C:\\\\users\\\\$user\\\\Documents"' \
    "the Start-menu entry does not start in Documents: $(strings -el "$link" | tr '\n' ' ')"
check 'reg query "HKCU\\$uninstall_key" /v DisplayName | grep -q "Meshfold II"' "no Apps & features entry"
check 'reg query "HKCU\\$uninstall_key" /v UninstallString | grep -qF "\\Meshfold II\\uninstall.exe"' \
    "no uninstaller in the Apps & features entry"
check 'reg query "HKCU\\$uninstall_key" /v QuietUninstallString | grep -qF "uninstall.exe\" /S"' \
    "no silent uninstall in the Apps & features entry"
check 'reg query "HKCU\\$uninstall_key" /v InstallLocation | grep -qF "$per_user_windows"' \
    "the Apps & features entry does not name the folder"
for type in .obj .3ds; do
    check 'reg query "HKCU\Software\Classes\\$type\OpenWithProgids" /v MeshfoldII.Model >/dev/null' \
        "$type has no Open with entry"
done
check 'reg query "HKCU\Software\Classes\MeshfoldII.Model\shell\open\command" /ve | grep -qF "meshfold.exe\" \"%1\""' \
    "the Open with entry does not open the file with meshfold.exe"
check 'reg query "HKCU\Software\Classes\.obj" /ve | grep -q OtherViewer.obj' "the installer took .obj's default"
looks >"$work/looks-installed"

# Removed silently: everything it installed goes, the settings stay unless asked.
wine reg add 'HKCU\Software\Meshfold\Meshfold\Settings' /v MainLeft /d 1234 /f >/dev/null 2>&1
uninstall "$installed"
check '[ ! -e "$installed" ]' "the program folder is left: $(ls -A "$installed" 2>/dev/null)"
check '[ ! -e "$link" ]' "the Start-menu entry is left"
check '! reg query "HKCU\\$uninstall_key" >/dev/null' "the Apps & features entry is left"
check '! reg query "HKCU\Software\Classes\MeshfoldII.Model" >/dev/null' "the program ID is left"
check '! reg query "HKCU\Software\Classes\Applications\meshfold.exe" >/dev/null' "the application entry is left"
check '! reg query "HKCU\Software\Classes\.obj\OpenWithProgids" /v MeshfoldII.Model >/dev/null' \
    ".obj's Open with entry is left"
check '! reg query "HKCU\Software\Classes\.3ds" >/dev/null' "the .3ds key it made is left"
check 'reg query "HKCU\Software\Classes\.obj" /ve | grep -q OtherViewer.obj' "the uninstaller took .obj's default"
check 'reg query "HKCU\Software\Meshfold\Meshfold\Settings" /v MainLeft | grep -q 1234' \
    "the settings went without being asked"

# An upgrade goes where the last install went: installed into C:\Tools\Meshfold, the next
# setup without /D replaces the files there (a damaged one is whole again) and makes no second
# copy in the default folder.
tools="$prefix/drive_c/Tools/Meshfold"
install /D='C:\Tools\Meshfold'
check '[ -f "$tools/uninstall.exe" ] && [ ! -e "$installed" ]' "/D=C:\\Tools\\Meshfold did not install there alone"
echo "damaged" >"$tools/README.txt"
looks >"$work/looks-before-upgrade"
install
looks >"$work/looks-after-upgrade"
check 'cmp -s "$work/zip/README.txt" "$tools/README.txt"' "the upgrade did not replace the files in C:\\Tools\\Meshfold"
check '[ ! -e "$installed" ]' "the upgrade made a second copy in $installed"
check 'reg query "HKCU\\$uninstall_key" /v InstallLocation | grep -qF "C:\\Tools\\Meshfold"' \
    "after the upgrade Apps & features names another folder"
check 'strings -el "$link" | grep -qiF "C:\\Tools\\Meshfold\\meshfold.exe"' "the Start-menu entry starts another copy"

# Installed into another folder, the install moves: the earlier folder's files go.
install /D='C:\Moved\Meshfold'
moved="$prefix/drive_c/Moved/Meshfold"
looks >"$work/looks-after-move"
check '[ -f "$moved/meshfold.exe" ]' "nothing was installed in C:\\Moved\\Meshfold"
check '[ ! -e "$tools" ]' "the earlier folder is left: $(ls -A "$tools" 2>/dev/null | tr '\n' ' ')"
check 'reg query "HKCU\\$uninstall_key" /v InstallLocation | grep -qF "C:\\Moved\\Meshfold"' \
    "after the move Apps & features names another folder"

# While meshfold-cli.exe runs from the folder, neither an upgrade nor the uninstaller touches
# a file or a key; their status says so (the uninstaller's own when run in place, as its first
# process only hands over to a copy of itself and ends at once).
start_running_cli "$moved"
looks >"$work/looks-running"
status=0
wine "$setup" /S || status=$?
check '[ "$status" = 2 ]' "setup /S over a running meshfold-cli.exe ended with $status, not 2"
looks >"$work/looks-running-after-setup"
check 'diff "$work/looks-running" "$work/looks-running-after-setup" >"$work/diff"' \
    "setup /S changed things while meshfold-cli.exe ran: $(cat "$work/diff")"
status=0
run_in_place 'C:\Moved\Meshfold' /S || status=$?
check '[ "$status" = 2 ]' "the uninstaller /S in place over a running meshfold-cli.exe ended with $status, not 2"
wine "$moved/uninstall.exe" /S
wait_for_uninstaller_copy
looks >"$work/looks-running-after-uninstall"
check 'diff "$work/looks-running" "$work/looks-running-after-uninstall" >"$work/diff"' \
    "the uninstaller changed things while meshfold-cli.exe ran: $(cat "$work/diff")"
end_running
uninstall "$moved"
check '[ ! -e "$moved" ] && ! reg query "HKCU\\$uninstall_key" >/dev/null' "once it ended, the uninstaller left things"

# For all users (an administrator's, as wine's user is): Program Files, HKLM, the Start menu
# of all users, whose entry starts in each user's own Documents; removed in full by its
# uninstaller, which finds by itself that it is that install's.
install /AllUsers
looks >"$work/looks-all-users"
check '[ -f "$all_users/meshfold.exe" ] && [ ! -e "$installed" ]' "/AllUsers did not install into Program Files"
check '[ -f "$all_users_link" ]' "/AllUsers made no Start-menu entry for all users"
check 'strings -el "$all_users_link" | grep -qxF "%USERPROFILE%\\Documents"' \
    "the entry for all users does not start in each one's Documents: $(strings -el "$all_users_link" | tr '\n' ' ')"
check 'reg32 query "HKLM\\$uninstall_key" /v InstallLocation | grep -qF "C:\\Program Files (x86)\\Meshfold II"' \
    "no Apps & features entry in HKLM"
check 'reg32 query "HKLM\Software\Classes\.obj\OpenWithProgids" /v MeshfoldII.Model >/dev/null' \
    "no Open with entry for all users"
check '! reg query "HKCU\\$uninstall_key" >/dev/null' "/AllUsers wrote a per-user entry"
install /AllUsers
check '[ ! -e "$prefix/drive_c/Program Files (x86)/Meshfold II/Meshfold II" ] && [ -f "$all_users/meshfold.exe" ]' \
    "a second /AllUsers went elsewhere"
uninstall "$all_users"
looks >"$work/looks-all-users-removed"
check '[ ! -e "$all_users" ] && [ ! -e "$all_users_link" ]' "the uninstaller left the install for all users"
check '! reg32 query "HKLM\\$uninstall_key" >/dev/null' "the uninstaller left the HKLM entry"
check '! reg32 query "HKLM\Software\Classes\MeshfoldII.Model" >/dev/null' "the uninstaller left the HKLM program ID"

# Asked (/REMOVESETTINGS), the settings go too, and nothing of Meshfold is left in the registry.
install
uninstall "$installed" /REMOVESETTINGS
check '! reg query "HKCU\Software\Meshfold" >/dev/null' "the settings are left though asked"
end_wine
check '! grep -qi meshfold "$prefix/user.reg"' "the registry still names it: $(grep -i meshfold "$prefix/user.reg" | head -3)"
check '! grep -qi meshfold "$prefix/system.reg"' "the machine's registry still names it: $(grep -i meshfold "$prefix/system.reg" | head -3)"
check '[ -z "$(find "$prefix/drive_c" -iname "*meshfold*" ! -ipath "*/temp/*")" ]' \
    "files are left: $(find "$prefix/drive_c" -iname "*meshfold*" ! -ipath "*/temp/*")"

show "installed (per user)" "$work/looks-installed"
show "installed in C:\\Tools\\Meshfold, README.txt damaged, before the upgrade" "$work/looks-before-upgrade"
show "after the upgrade (setup /S, no /D)" "$work/looks-after-upgrade"
show "after setup /S /D=C:\\Moved\\Meshfold" "$work/looks-after-move"
show "meshfold-cli.exe running from C:\\Moved\\Meshfold, before setup /S and uninstall /S" "$work/looks-running"
show "after both (status 2, nothing changed)" "$work/looks-running-after-uninstall"
show "installed for all users (/AllUsers)" "$work/looks-all-users"
show "after its uninstaller" "$work/looks-all-users-removed"
echo "--- sizes"; ls -l "$setup" "$work/out/meshfold-1.00-win32.zip" | awk '{print $5, $9}'
[ "$failures" -eq 0 ] || exit 1
echo "Windows installer: $checks checks passed"
