#!/usr/bin/env bash
# Makes the Debian package of a built tree and checks it as a user and Debian would: its name
# and fields, that it holds every file a desktop application needs (and only under /usr), that
# lintian finds no error and no warning, that its desktop entry and AppStream metadata
# validate, and that its programs run from a throwaway root where it is unpacked.
# usage: deb_test.sh BUILD_DIR
set -euo pipefail
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli man ldd
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { checks=$((checks + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the package" >&2; exit 1; }
deb=$work/out/meshfold_1.00_amd64.deb
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no meshfold_1.00_amd64.deb" >&2; exit 1; }
pass

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = meshfold ] && pass || fail "Package: $(field Package)"
[ "$(field Version)" = 1.00 ] && pass || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] && pass || fail "Architecture: $(field Architecture)"
# Depends comes from the libraries the programs are linked with, not from a list kept by hand.
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $library "* ]] && pass || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/contents"
expected=(usr/bin/meshfold usr/bin/meshfold-cli usr/share/applications/meshfold.desktop
    usr/share/metainfo/org.example.meshfold.metainfo.xml usr/share/mime/packages/meshfold.xml
    usr/share/man/man1/meshfold.1.gz usr/share/man/man1/meshfold-cli.1.gz
    usr/share/doc/meshfold/copyright usr/share/doc/meshfold/changelog.gz
    usr/share/icons/hicolor/scalable/apps/meshfold.svg)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/meshfold.png")
done
for path in "${expected[@]}"; do
    grep -qx "$path" "$work/contents" && pass || fail "the package lacks $path"
done
grep -v '^usr/' "$work/contents" | grep -q . && fail "files outside usr/: $(grep -v '^usr/' "$work/contents")" || pass

# lintian: no error, no warning (its information tags are listed in the README).
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 && pass ||
    fail "lintian: $(cat "$work/lintian")"
grep -E '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings" || pass

root=$work/root
dpkg -x "$deb" "$root"
[ "$("$root/usr/bin/meshfold-cli" --version)" = 1.00 ] && pass ||
    fail "meshfold-cli --version from the unpacked package"
printf '# made by hand\r\ng one\r\nv 1 2 3\r\ng two\r\nf 1 1 1\r\n' >"$work/m.obj"
"$root/usr/bin/meshfold-cli" "$work/m.obj" && [ "$(grep -c '^g Main' "$work/m.obj")" = 1 ] && pass ||
    fail "the unpacked meshfold-cli does not condense a model"
ldd "$root/usr/bin/meshfold" "$root/usr/bin/meshfold-cli" >"$work/ldd"
grep 'not found' "$work/ldd" && fail "a library the programs need is missing" || pass
desktop-file-validate "$root/usr/share/applications/meshfold.desktop" && pass ||
    fail "the packaged desktop entry does not validate"
# A file manager offers the window for a model: the entry takes a file and names its type,
# and the type the package adds is one shared-mime-info builds a database of.
grep -qx 'Exec=meshfold %f' "$root/usr/share/applications/meshfold.desktop" && pass ||
    fail "the desktop entry does not hand a file to meshfold"
grep -qx 'MimeType=model/obj;' "$root/usr/share/applications/meshfold.desktop" && pass ||
    fail "the desktop entry names no model type"
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/meshfold.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 && grep -q '^50:model/obj:\*\.obj$' "$work/mime/globs2" &&
    pass || fail "the package's model type is not taken: $(cat "$work/mime.log")"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.meshfold.metainfo.xml" \
    >"$work/appstream" 2>&1 && pass || fail "appstreamcli: $(cat "$work/appstream")"
grep -qx '<launchable type="desktop-id">meshfold.desktop</launchable>' \
    <(sed 's/^ *//' "$root/usr/share/metainfo/org.example.meshfold.metainfo.xml") && pass ||
    fail "the metadata does not launch meshfold.desktop"

# The icons are PNG of their folder's size: width and height are the big-endian words at 16.
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/meshfold.png
    header=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
    [ "$header" = "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] &&
        pass || fail "the ${size}x${size} icon is $header"
done
grep -q '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"' \
    "$root/usr/share/icons/hicolor/scalable/apps/meshfold.svg" && pass || fail "the SVG icon"
[ "$(grep -c '<rect ' "$root/usr/share/icons/hicolor/scalable/apps/meshfold.svg")" -gt 16 ] &&
    pass || fail "the SVG icon draws almost nothing"

copyright=$root/usr/share/doc/meshfold/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
    pass || fail "the copyright file is not in the machine-readable form"
grep -qx 'License: GPL-3.0+' "$copyright" && pass || fail "the copyright file names no GPL-3.0+"
for page in meshfold meshfold-cli; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" && pass || fail "$page.1.gz is not gzip"
    MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" && pass ||
        fail "man cannot show $page.1"
done

[ "$failures" -eq 0 ] || exit 1
echo "Debian package: $checks checks passed"
