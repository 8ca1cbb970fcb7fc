#!/usr/bin/env bash
# Makes the Windows ZIP of a cross-built tree and checks what a user unpacks: the two programs
# (stripped, each still with its manifest), the licences and notices, the sample models byte for
# byte, and a README.txt with Windows line ends that tells a user what they need to know.
# usage: zip_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { checks=$((checks + 1)); }

cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the ZIP" >&2; exit 1; }
zip=$work/out/meshfold-1.00-win32.zip
[ -f "$zip" ] || { echo "FAIL: no meshfold-1.00-win32.zip" >&2; exit 1; }
unzip -q "$zip" -d "$work/z"
(cd "$work/z" && find . -type f | sed 's|^\./||' | sort) >"$work/files"
(cd "$source" && find examples -type f | sort) >"$work/examples"
sort - "$work/examples" >"$work/expected" <<'LIST'
LICENSE-LGPL-3.txt
LICENSE.txt
README.txt
THIRD-PARTY-NOTICES.txt
meshfold-cli.exe
meshfold.exe
LIST
sort -o "$work/expected" "$work/expected"
diff "$work/expected" "$work/files" >"$work/diff" && pass || fail "the ZIP holds other files: $(cat "$work/diff")"
while read -r model; do
    cmp -s "$source/$model" "$work/z/$model" && pass || fail "$model differs from the source"
done <"$work/examples"

for program in meshfold meshfold-cli; do
    exe=$work/z/$program.exe
    grep -qa 'level="asInvoker"' "$exe" && pass || fail "$program.exe has no asInvoker manifest"
    grep -qa 'longPathAware' "$exe" && pass || fail "$program.exe is not long-path aware"
done
grep -qa 'PerMonitorV2' "$work/z/meshfold.exe" && pass || fail "the window is not DPI aware per monitor"

for text in README.txt LICENSE.txt LICENSE-LGPL-3.txt THIRD-PARTY-NOTICES.txt; do
    lines=$(wc -l <"$work/z/$text")
    crlf=$(grep -c $'\r$' "$work/z/$text" || true)
    [ "$lines" -gt 0 ] && [ "$crlf" = "$lines" ] && pass || fail "$text: $crlf of $lines lines end in CR LF"
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/z/LICENSE.txt" && pass || fail "LICENSE.txt is not the GPL"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$work/z/LICENSE-LGPL-3.txt" && pass || fail "no LGPL text"
for library in 'Qt 6.4.2' "Qt 6.4.2's translations" zlib PCRE2 double-conversion FreeType HarfBuzz libpng libjpeg-turbo MD4C \
    TinyCBOR Unicode MinGW-w64 winpthreads 'GCC runtime'; do
    grep -q "^$library" "$work/z/THIRD-PARTY-NOTICES.txt" && pass || fail "no notice of $library"
done
readme=$(tr -d '\r' <"$work/z/README.txt")
for phrase in 'Windows 10 and Windows 11, 64-bit, and 32-bit Windows 10' 'double-click meshfold.exe' \
    'SmartScreen' 'Run anyway' 'full path' 'PATH' 'reg delete HKCU\Software\Meshfold /f' \
    'HKEY_CURRENT_USER\Software\Meshfold\Meshfold\Settings' 'meshfold-1.00-win32-source.zip' \
    'meshfold-cli *.obj' '-o NUL' 'examples' 'Keep a' 'Backup' '--backup' \
    'rundll32 sysdm.cpl,EditEnvironmentVariables' 'meshfold-1.00-win32-setup.exe' '/?' \
    'the file is open in another program' '--restore' '--keep-as-is' 'Unfinished saves' \
    'Brazilian Portuguese'; do
    grep -qF -- "$phrase" <<<"$readme" && pass || fail "README.txt does not say: $phrase"
done
# What it must no longer say: setx truncates PATH; the address receives no mail; saves leave
# nothing behind.
for phrase in 'setx PATH' '@example.org' 'There is no undo'; do
    grep -qF -- "$phrase" <<<"$readme" && fail "README.txt still says: $phrase" || pass
done

[ "$failures" -eq 0 ] || exit 1
echo "Windows ZIP: $checks checks passed"
