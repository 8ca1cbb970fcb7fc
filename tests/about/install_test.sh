#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a fresh prefix and checks that a desktop can start the program
# from it: the programs, a valid desktop entry whose Exec and Icon resolve there, the 32 x 32
# icon; and that the Windows version record carries the product's version and the manifest
# is well-formed.
# usage: [CMAKE=cmake] install_test.sh BUILD_DIR [PROGRAM...]
set -euo pipefail
build=$1
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for program in "$@"; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as an executable"
done

desktop=$prefix/share/applications/org.example.meshfold.desktop
if [ ! -f "$desktop" ]; then
    fail "share/applications/org.example.meshfold.desktop is not installed"
else
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
    else
        echo "desktop-file-validate is not installed: the entry's syntax is not checked" >&2
    fi
    grep -qx 'Name=Meshfold II' "$desktop" || fail "the desktop entry's name is not Meshfold II"
    grep -qx 'Categories=Graphics;3DGraphics;' "$desktop" || fail "the entry's categories differ"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ "$exec_name" = meshfold ] || fail "the entry runs '$exec_name', not meshfold"
    for program in "$@"; do
        [ "$program" = "$exec_name" ] && { [ -x "$prefix/bin/$exec_name" ] || fail "Exec does not resolve"; }
    done
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    icon=$prefix/share/icons/hicolor/32x32/apps/$icon_name.png
    if [ ! -f "$icon" ]; then
        fail "the entry's icon '$icon_name' is not installed in hicolor/32x32/apps"
    else
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
        size=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
        [ "$signature" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
        [ "$size" = "0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32 (header: $size)"
    fi
fi

for program in meshfold meshfold-cli; do
    rc=$build/packaging/$program.rc
    if [ ! -f "$rc" ]; then
        fail "no Windows resource file was generated for $program"
        continue
    fi
    for line in ' FILEVERSION 1,0,0,0' ' PRODUCTVERSION 1,0,0,0' \
        '            VALUE "FileVersion", "1.00"' '            VALUE "ProductVersion", "1.00"' \
        '            VALUE "ProductName", "Meshfold II"' "            VALUE \"InternalName\", \"$program.exe\"" \
        "            VALUE \"OriginalFilename\", \"$program.exe\"" '        BLOCK "040904B0"' \
        'IDI_ICON1 ICON "'"$build"'/packaging/meshfold.ico"'; do
        grep -qxF -- "$line" "$rc" || fail "the version record of $program lacks: $line"
    done
    grep -q '^ *VALUE "CompanyName", ".\+"' "$rc" || fail "the version record has no company name"
    # A manifest Windows cannot parse stops the program from starting at all.
    manifest=$build/packaging/$program.manifest
    grep -qxF "1 24 \"$manifest\"" "$rc" || fail "the resources of $program do not hold its manifest"
    if command -v xmllint >/dev/null; then
        xmllint --noout "$manifest" || fail "the manifest of $program is not well-formed XML"
    else
        echo "xmllint is not installed: the manifests' syntax is not checked" >&2
    fi
    grep -q '^ *VALUE "FileDescription", "Meshfold II.*"' "$rc" || fail "$program has no description"
done

[ "$failures" -eq 0 ] && echo "installed and checked in $prefix"
exit $((failures > 0))
