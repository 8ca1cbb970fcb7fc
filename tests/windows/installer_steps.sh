# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the installer's tests under wine: the packages made from a cross-built tree, a
# wine prefix made afresh, and the steps and looks of an install (what it left in the files and
# the registry). Expects: build (the tree), work (a scratch folder), prefix (the prefix, which
# these steps make anew), fail and pass.

export WINEPREFIX=$prefix WINEDEBUG=-all
# Without wine's menu builder, which would copy the Start-menu entry and the file types into
# this machine's own desktop menus and MIME database.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\MeshfoldII'

# The installer and the ZIP of the tree, and the files the installer was made from.
make_packages() {
    cpack -G External --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 &&
        cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/out" >>"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the packages" >&2; exit 1; }
    setup=$work/out/meshfold-1.00-win32-setup.exe
    [ -f "$setup" ] || { echo "FAIL: no meshfold-1.00-win32-setup.exe" >&2; exit 1; }
    rm -rf "$work/zip"
    unzip -q "$work/out/meshfold-1.00-win32.zip" -d "$work/zip"
    staged=$work/out/_CPack_Packages/win32/External/meshfold-1.00-win32
}

end_wine() { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }

# A new prefix whose user has a Documents folder of its own (wine links it to $HOME otherwise).
make_prefix() {  # make_prefix WINE_RUN
    end_wine
    rm -rf "$prefix" "$prefix.lock"
    "$1" "$prefix" cmd /c exit >/dev/null 2>&1 || true
    user=$(ls "$prefix/drive_c/users" | grep -vx Public | head -1)
    home=$prefix/drive_c/users/$user
    rm -f "$home/Documents" && mkdir -p "$home/Documents"
    per_user="$home/AppData/Local/Programs/Meshfold II"
    per_user_windows="C:\\users\\$user\\AppData\\Local\\Programs\\Meshfold II"
    all_users="$prefix/drive_c/Program Files (x86)/Meshfold II"
    user_link="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Meshfold II.lnk"
    all_users_link="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Meshfold II.lnk"
}

reg() { wine reg "$@" 2>/dev/null | tr -d '\r'; }
# The installer is a 32-bit program: on a 64-bit system HKLM\Software is its 32-bit view.
reg32() { wine reg "$@" /reg:32 2>/dev/null | tr -d '\r'; }

# Waits until a condition holds, two minutes at most (a busy machine slows wine).
wait_until() { for _ in $(seq 1200); do eval "$1" && return 0; sleep 0.1; done; return 1; }

# The uninstaller hands its work to a copy of itself in %TEMP% and ends at once; that copy is
# running while a process of that name is.
uninstaller_copy_running() { pgrep -f '~nsu.*\.tmp.Un_' >/dev/null; }
wait_for_uninstaller_copy() {
    sleep 0.5
    wait_until '! uninstaller_copy_running' || fail "the uninstaller's copy did not end"
}

# run_in_place FOLDER ARGUMENTS: the folder's uninstaller run in place (_?=FOLDER, NSIS's way
# to wait for it) with ARGUMENTS; its status. wine would quote the folder, which NSIS takes
# only bare, so a batch file gives the command line as it stands.
run_in_place() {  # run_in_place WINDOWS_FOLDER ARGUMENTS...
    local folder=$1
    shift
    printf '@"%s\\uninstall.exe" %s _?=%s\r\n@exit %%errorlevel%%\r\n' "$folder" "$*" "$folder" \
        >"$prefix/drive_c/uninstall-in-place.bat"
    local status=0
    wine cmd /c 'C:\uninstall-in-place.bat' >/dev/null 2>&1 || status=$?
    return "$status"
}

# What an install left: every file of Meshfold II in the prefix (the program folders, the
# Start-menu entries), with its size and checksum, and its keys in both registries.
looks() {
    (cd "$prefix/drive_c" && find . -ipath '*meshfold*' -type f ! -ipath '*/temp/*' -printf '%P\t%s\t' \
        -exec md5sum {} \; | awk -F'\t' '{ split($3, sum, " "); print $1 "  " $2 " bytes  " sum[1] }' | sort)
    local key
    for key in "HKCU\\$uninstall_key" 'HKCU\Software\Classes\MeshfoldII.Model' \
        'HKCU\Software\Classes\.obj' 'HKCU\Software\Classes\Applications\meshfold.exe'; do
        reg query "$key" /s | grep -v -e '^$' -e '^reg:' || true
    done
    for key in "HKLM\\$uninstall_key" 'HKLM\Software\Classes\MeshfoldII.Model'; do
        reg32 query "$key" /s | grep -v -e '^$' -e '^reg:' || true
    done
}

# Holds a program of FOLDER running until end_running: meshfold-cli.exe waiting for standard
# input from a pipe this script keeps open.
running_pid=
start_running_cli() {  # start_running_cli FOLDER
    rm -f "$work/input"
    mkfifo "$work/input"
    wine "$1/meshfold-cli.exe" - <"$work/input" >"$work/running.log" 2>&1 &
    running_pid=$!
    exec 7>"$work/input"
    wait_until 'pgrep -f "meshfold-cli.exe -" >/dev/null' || fail "meshfold-cli.exe did not start"
    sleep 1
}
end_running() {
    [ -n "$running_pid" ] || return 0
    kill "$running_pid" 2>/dev/null || true
    wait "$running_pid" 2>/dev/null || true
    exec 7>&-
    running_pid=
    sleep 1
}
