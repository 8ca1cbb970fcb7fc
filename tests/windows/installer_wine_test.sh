#!/usr/bin/env bash
# The installer as a user runs it, silently, in a wine prefix made fresh for this test: what it
# installs (the ZIP's files, byte for byte, the Start-menu entry, "Open with", Apps & features)
# and that its uninstaller removes all of it, and the settings only when asked.
# usage: installer_wine_test.sh WINE_RUN BUILD_DIR
set -euo pipefail
wine_run=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d)
prefix=$build/wine-prefix-installer
export WINEPREFIX=$prefix WINEDEBUG=-all
# Without wine's menu builder, which would copy the Start-menu entry and the file types into
# this machine's own desktop menus and MIME database.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
end_wine() { wineserver -k 2>/dev/null || true; }
trap 'end_wine; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { checks=$((checks + 1)); }
check() { if eval "$1"; then pass; else fail "$2"; fi; }

cpack -G External --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 &&
  cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/out" >>"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the packages" >&2; exit 1; }
setup=$work/out/meshfold-1.00-win32-setup.exe
[ -f "$setup" ] || { echo "FAIL: no meshfold-1.00-win32-setup.exe" >&2; exit 1; }
unzip -q "$work/out/meshfold-1.00-win32.zip" -d "$work/zip"

end_wine
rm -rf "$prefix" "$prefix.lock"
"$wine_run" "$prefix" cmd /c exit >/dev/null 2>&1 || true
reg() { wine reg "$@" 2>/dev/null | tr -d '\r'; }
user=$(ls "$prefix/drive_c/users" | grep -vx Public | head -1)
home=$prefix/drive_c/users/$user
installed="$home/AppData/Local/Programs/Meshfold II"
link="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Meshfold II.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\MeshfoldII'
# Another program is the default of .obj: the installer must leave it so.
wine reg add 'HKCU\Software\Classes\.obj' /ve /d OtherViewer.obj /f >/dev/null 2>&1

# Waits until a condition holds, two minutes at most (the uninstaller runs on from a copy of
# itself in %TEMP%; a busy machine slows wine).
wait_for() { for _ in $(seq 1200); do eval "$1" && return 0; sleep 0.1; done; return 1; }
install() {
  wine "$setup" /S
  wait_for '[ -f "$installed/uninstall.exe" ]' || { echo "FAIL: the installer installed nothing" >&2; exit 1; }
}
uninstall() {
  wine "$installed/uninstall.exe" /S "$@"
  wait_for '[ ! -e "$installed" ] && ! reg query "$uninstall_key" >/dev/null' ||
    fail "the uninstaller did not end within two minutes"
}

install
(cd "$work/zip" && find . -type f | sed 's|^\./||' | sort) >"$work/expected"
(cd "$installed" && find . -type f | sed 's|^\./||' | grep -vx uninstall.exe | sort) >"$work/files"
check 'diff "$work/expected" "$work/files" >"$work/diff"' "installed files differ: $(cat "$work/diff")"
# Byte for byte as staged for the installer (a program's stamp differs from the ZIP's by the
# second each was stripped in).
staged=$work/out/_CPack_Packages/win32/External/meshfold-1.00-win32
while read -r file; do
  check 'cmp -s "$staged/$file" "$installed/$file"' "$file differs from the staged one"
  case $file in *.exe) ;; *) check 'cmp -s "$work/zip/$file" "$installed/$file"' "$file differs from the ZIP's" ;; esac
done <"$work/expected"
# The translations travel inside the programs: the installed tool speaks the user's language.
check 'LANG=de_DE.UTF-8 wine "$installed/meshfold-cli.exe" --help 2>/dev/null | head -1 | tr -d "\r" |
  grep -qx "Aufruf: meshfold-cli \[Optionen\] DATEI..."' "the installed meshfold-cli does not speak German"
check '[ -f "$installed/uninstall.exe" ]' "no uninstaller"
check '[ -f "$link" ]' "no Start-menu entry Meshfold II"
check 'strings -el "$link" | grep -qi "meshfold.exe"' "the Start-menu entry does not start meshfold.exe"
check 'strings -el "$link" | grep -qx "C:\\\\users\\\\$user\\\\Documents"' \
  "the Start-menu entry does not start in Documents: $(strings -el "$link" | tr '\n' ' ')"
check 'reg query "$uninstall_key" /v DisplayName | grep -q "Meshfold II"' "no Apps & features entry"
check 'reg query "$uninstall_key" /v UninstallString | grep -qF "\\Meshfold II\\uninstall.exe"' \
  "no uninstaller in the Apps & features entry"
check 'reg query "$uninstall_key" /v QuietUninstallString | grep -qF "uninstall.exe\" /S"' \
  "no silent uninstall in the Apps & features entry"
for type in .obj .3ds; do
  check 'reg query "HKCU\Software\Classes\\$type\OpenWithProgids" /v MeshfoldII.Model >/dev/null' \
    "$type has no Open with entry"
done
check 'reg query "HKCU\Software\Classes\MeshfoldII.Model\shell\open\command" /ve | grep -qF "meshfold.exe\" \"%1\""' \
  "the Open with entry does not open the file with meshfold.exe"
check 'reg query "HKCU\Software\Classes\.obj" /ve | grep -q OtherViewer.obj' "the installer took .obj's default"
reg query 'HKCU\Software\Classes\.obj' /s >"$work/obj-key" || true
reg query 'HKCU\Software\Classes\MeshfoldII.Model' /s >>"$work/obj-key" || true
(cd "$installed" && find . -type f | sort) >"$work/installed"
reg query "$uninstall_key" >"$work/uninstall-key" || true

# Removed silently: everything it installed goes, the settings stay unless asked.
wine reg add 'HKCU\Software\Meshfold\Meshfold\Settings' /v MainLeft /d 1234 /f >/dev/null 2>&1
uninstall
check '[ ! -e "$installed" ]' "the program folder is left: $(ls -A "$installed" 2>/dev/null)"
check '[ ! -e "$link" ]' "the Start-menu entry is left"
check '! reg query "$uninstall_key" >/dev/null' "the Apps & features entry is left"
check '! reg query "HKCU\Software\Classes\MeshfoldII.Model" >/dev/null' "the program ID is left"
check '! reg query "HKCU\Software\Classes\Applications\meshfold.exe" >/dev/null' "the application entry is left"
check '! reg query "HKCU\Software\Classes\.obj\OpenWithProgids" /v MeshfoldII.Model >/dev/null' \
  ".obj's Open with entry is left"
check '! reg query "HKCU\Software\Classes\.3ds" >/dev/null' "the .3ds key it made is left"
check 'reg query "HKCU\Software\Classes\.obj" /ve | grep -q OtherViewer.obj' "the uninstaller took .obj's default"
check 'reg query "HKCU\Software\Meshfold\Meshfold\Settings" /v MainLeft | grep -q 1234' \
  "the settings went without being asked"

# Asked (/REMOVESETTINGS), the settings go too, and nothing of Meshfold is left in the registry.
install
uninstall /REMOVESETTINGS
check '! reg query "HKCU\Software\Meshfold" >/dev/null' "the settings are left though asked"
wineserver -k 2>/dev/null || true
sleep 1
check '! grep -qi meshfold "$prefix/user.reg"' "the registry still names it: $(grep -i meshfold "$prefix/user.reg" | head -3)"
check '[ -z "$(find "$home" -iname "*meshfold*")" ]' "files are left: $(find "$home" -iname "*meshfold*")"

echo "--- installed in $installed:"; cat "$work/installed"
echo "--- after install: $uninstall_key"; cat "$work/uninstall-key"
echo "--- after install: .obj"; cat "$work/obj-key"
echo "--- sizes"; ls -l "$setup" "$work/out/meshfold-1.00-win32.zip" | awk '{print $5, $9}'
[ "$failures" -eq 0 ] || exit 1
echo "Windows installer: $checks checks passed"
