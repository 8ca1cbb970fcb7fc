#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2015 # pass never fails, so "check && pass || fail" is an if
# Makes the Debian packages of a built tree and checks them as a user and Debian would: the
# window's package (meshfold) and the command line's (meshfold-cli, Qt Core alone), their names
# and fields, that they hold every file a desktop application needs (and only under /usr),
# that lintian finds no error and no warning (nor, in a tree built with Debian's hardening, a
# hardening tag), that the desktop entry and AppStream metadata validate, that two packings
# give the same bytes, and that the programs run from a throwaway root where both are unpacked.
# usage: deb_test.sh BUILD_DIR
set -euo pipefail
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli man ldd ar readelf \
    strings hardening-check
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { checks=$((checks + 1)); }

pack() {  # pack DIR
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the packages" >&2; exit 1; }
}
pack "$work/out"
window=$work/out/meshfold_1.00_amd64.deb
cli=$work/out/meshfold-cli_1.00_amd64.deb
for deb in "$window" "$cli"; do
    [ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }
done
pass

# Two packings of one tree are the same bytes (their files dated by SOURCE_DATE_EPOCH or the
# last commit, never by the clock), whatever the umask of the one who packs: the first was
# packed under the umask the test was given, this one under the other common one.
sleep 1
if [ "$(umask)" = 0002 ]; then other=022; else other=002; fi
(umask "$other" && pack "$work/again")
for deb in "$window" "$cli"; do
    cmp -s "$deb" "$work/again/$(basename "$deb")" && pass ||
        fail "two packings of $(basename "$deb") differ (umasks $(umask) and $other)"
done
# The modes Debian wants: the archive's members 0644, folders 0755, programs 0755, the rest 0644.
for deb in "$window" "$cli"; do
    ar tv "$deb" | awk '$1 != "rw-r--r--" { bad = 1; print } END { exit bad }' >"$work/ar-modes" && pass ||
        fail "$(basename "$deb")'s members have other modes: $(cat "$work/ar-modes")"
    dpkg-deb -c "$deb" | awk '
        $1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1; print }
        $1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { bad = 1; print }
        $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { bad = 1; print }
        END { exit bad }' >"$work/modes" && pass || fail "$(basename "$deb") has other modes: $(cat "$work/modes")"
done

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$window" Package)" = meshfold ] && pass || fail "Package: $(field "$window" Package)"
[ "$(field "$cli" Package)" = meshfold-cli ] && pass || fail "Package: $(field "$cli" Package)"
for deb in "$window" "$cli"; do
    [ "$(field "$deb" Version)" = 1.00 ] && pass || fail "Version: $(field "$deb" Version)"
    [ "$(field "$deb" Architecture)" = amd64 ] && pass || fail "Architecture: $(field "$deb" Architecture)"
    [ -n "$(field "$deb" Homepage)" ] && pass || fail "$(basename "$deb") has no Homepage"
done
# Depends comes from the libraries the programs are linked with, not from a list kept by hand:
# the window's on the whole of Qt it uses and on meshfold-cli, the command line's on Qt Core.
has_depends() {  # has_depends DEB PACKAGE...
    local deb=$1 depends library
    depends=$(field "$deb" Depends)
    shift
    for library in "$@"; do
        [[ ", $depends," == *", $library "* ]] && pass || fail "$(basename "$deb") lacks $library: $depends"
    done
}
has_depends "$window" meshfold-cli libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6
has_depends "$cli" libc6 libstdc++6 libqt6core6
[[ "$(field "$cli" Depends)" != *libqt6gui6* ]] && pass || fail "meshfold-cli depends on Qt Gui"
# Qt's own translations give the window's standard buttons the user's language.
[[ "$(field "$window" Recommends)" == *qt6-translations-l10n* ]] && pass ||
    fail "meshfold does not recommend Qt's translations"

contents() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./||'; }
contents "$window" >"$work/window.contents"
contents "$cli" >"$work/cli.contents"
window_files=(usr/bin/meshfold usr/share/applications/org.example.meshfold.desktop
    usr/share/metainfo/org.example.meshfold.metainfo.xml
    usr/share/man/man1/meshfold.1.gz
    usr/share/doc/meshfold/copyright usr/share/doc/meshfold/changelog.gz
    usr/share/doc/meshfold/README.md usr/share/icons/hicolor/scalable/apps/meshfold.svg)
for size in 16 22 24 32 48 64 128 256; do
    window_files+=("usr/share/icons/hicolor/${size}x${size}/apps/meshfold.png")
done
cli_files=(usr/bin/meshfold-cli usr/share/man/man1/meshfold-cli.1.gz
    usr/share/bash-completion/completions/meshfold-cli usr/share/doc/meshfold-cli/copyright
    usr/share/doc/meshfold-cli/changelog.gz)
for path in "${window_files[@]}"; do
    grep -qx "$path" "$work/window.contents" && pass || fail "meshfold lacks $path"
done
for path in "${cli_files[@]}"; do
    grep -qx "$path" "$work/cli.contents" && pass || fail "meshfold-cli lacks $path"
done
grep -qx usr/bin/meshfold-cli "$work/window.contents" && fail "meshfold holds meshfold-cli too" || pass
cat "$work/window.contents" "$work/cli.contents" | grep -v '^usr/' | grep -q . &&
    fail "files outside usr/: $(cat "$work/window.contents" "$work/cli.contents" | grep -v '^usr/')" || pass

# lintian: no error, no warning (its information tags are listed in docs/install.md); built with
# Debian's flags, no hardening tag either.
mkdir "$work/tmp"  # lintian leaves files of its own in $TMPDIR
TMPDIR=$work/tmp lintian -I --pedantic --fail-on error,warning "$window" "$cli" >"$work/lintian" 2>&1 && pass ||
    fail "lintian: $(cat "$work/lintian")"
grep -E '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings" || pass
debian_flags=false
grep -q '^MESHFOLD_DEBIAN_FLAGS:BOOL=ON$' "$build/CMakeCache.txt" && debian_flags=true
if $debian_flags; then
    grep -E 'hardening-' "$work/lintian" && fail "a tree built with Debian's flags lacks hardening" || pass
fi

root=$work/root
dpkg -x "$window" "$root"
dpkg -x "$cli" "$root"
[ "$("$root/usr/bin/meshfold-cli" --version | head -1)" = "meshfold-cli (Meshfold II) 1.00" ] && pass ||
    fail "meshfold-cli --version from the unpacked package"
# The translations travel inside the programs: the unpacked tool speaks the system's language.
LANG=de_DE.UTF-8 "$root/usr/bin/meshfold-cli" --help | head -1 | grep -qx 'Aufruf: meshfold-cli \[Optionen\] DATEI...' &&
    pass || fail "the unpacked meshfold-cli does not speak German"
printf '# made by hand\r\ng one\r\nv 1 2 3\r\ng two\r\nf 1 1 1\r\n' >"$work/m.obj"
"$root/usr/bin/meshfold-cli" "$work/m.obj" && [ "$(grep -c '^g Main' "$work/m.obj")" = 1 ] && pass ||
    fail "the unpacked meshfold-cli does not condense a model"
ldd "$root/usr/bin/meshfold" "$root/usr/bin/meshfold-cli" >"$work/ldd"
grep 'not found' "$work/ldd" && fail "a library the programs need is missing" || pass
# Built with Debian's flags, every hardening Debian 12 gives by default is there (control-flow
# integrity it does not give); no program carries a library search path of its own; and the
# folders of the build never reach the programs (the debugging information names the source
# and the build by fixed names), so another build folder gives the same bytes.
if $debian_flags; then
    hardening-check --nocfprotection "$root/usr/bin/meshfold" "$root/usr/bin/meshfold-cli" \
        >"$work/hardening" 2>&1 && pass || fail "hardening-check: $(cat "$work/hardening")"
fi
for program in meshfold meshfold-cli; do
    readelf -d "$root/usr/bin/$program" | grep -E 'R(UN)?PATH' && fail "$program has a search path" || pass
done
build_real=$(cd "$build" && pwd -P)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for program in cli/meshfold-cli app/meshfold; do
    for folder in "$build_real" "$source_dir"; do
        strings -a "$build/$program" | grep -qF "$folder/" && fail "$program names the folder $folder" || pass
    done
done
desktop=$root/usr/share/applications/org.example.meshfold.desktop
desktop-file-validate "$desktop" && pass ||
    fail "the packaged desktop entry does not validate"
# A file manager offers the window for a model: the entry takes a file and names its type,
# and the type the package adds is one shared-mime-info builds a database of.
grep -qx 'Exec=meshfold %f' "$desktop" && pass ||
    fail "the desktop entry does not hand a file to meshfold"
grep -qx 'MimeType=model/obj;' "$desktop" && pass ||
    fail "the desktop entry names no model type"
# That type is shared-mime-info's own (2.2 on, as in Debian 12): the package recommends it and
# does not repeat it.
grep -q '^usr/share/mime/' "$work/window.contents" && fail "the package repeats a MIME type" || pass
[[ "$(field "$window" Recommends)" == *"shared-mime-info (>= 2.2)"* ]] && pass ||
    fail "the window's package does not recommend shared-mime-info 2.2: $(field "$window" Recommends)"
if [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
    grep -q '<mime-type type="model/obj">' /usr/share/mime/packages/freedesktop.org.xml && pass ||
        fail "this system's shared-mime-info has no model/obj"
fi
# Software centres match the desktop entry to the metadata by the id.
for package in meshfold meshfold-cli; do
    [ "$package" = meshfold ] && contents=$work/window.contents || contents=$work/cli.contents
    grep '^usr/share/applications/.*\.desktop$' "$contents" | grep -vx 'usr/share/applications/org.example.meshfold.desktop' &&
        fail "$package holds a desktop entry not named by the AppStream id" || pass
done
metainfo=$root/usr/share/metainfo/org.example.meshfold.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream" 2>&1 && pass ||
    fail "appstreamcli: $(cat "$work/appstream")"
for line in '<launchable type="desktop-id">org.example.meshfold.desktop</launchable>' \
    '<mediatype>model/obj</mediatype>' '<url type="homepage">https://meshfold.example.org/</url>'; do
    grep -qxF "$line" <(sed 's/^ *//' "$metainfo") && pass || fail "the metadata lacks $line"
done
grep -q '<image type="source"[^>]*>https://.*/docs/main-window.png</image>' "$metainfo" && pass ||
    fail "the metadata shows no screenshot of the window"
# The window's package provides its own program only: meshfold-cli is the other package's.
binaries=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo" | tr '\n' ' ')
[ "$binaries" = "meshfold " ] && pass || fail "the metadata provides the programs $binaries"
# Every picture and page the installed README links to is installed beside it.
readme_dir=$root/usr/share/doc/meshfold
links=$(grep -o '](docs/[^)]*)' "$readme_dir/README.md" | sed 's/^](//; s/)$//; s/#.*//' | sort -u)
[ -n "$links" ] && pass || fail "the installed README links to nothing under docs/"
for link in $links; do
    [ -f "$readme_dir/$link" ] && pass || fail "the installed README links to $link, which is not installed"
done
# The manual and the other pages are installed with it, and every link of the installed
# README and pages leads to a file installed beside them and to a heading there.
[ -f "$readme_dir/docs/manual.md" ] && pass || fail "the package lacks the manual, docs/manual.md"
bash "$(dirname "$0")/../docs_links_test.sh" "$readme_dir" >"$work/docs-links" 2>&1 && pass ||
    fail "the installed pages: $(cat "$work/docs-links")"
# The metadata's licence is the one the copyright file gives that file.
license=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
copyright=$root/usr/share/doc/meshfold/copyright
awk -v RS= '/Files: packaging\/org.example.meshfold.metainfo.xml/' "$copyright" |
    grep -qx "License: $license" && pass ||
    fail "the copyright file does not give the metadata the licence $license"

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

for package in meshfold meshfold-cli; do
    copyright=$root/usr/share/doc/$package/copyright
    head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
        pass || fail "the copyright file of $package is not in the machine-readable form"
    grep -qx 'License: GPL-3.0+' "$copyright" && pass || fail "the copyright file of $package names no GPL-3.0+"
done
# The texts of others in the source (the licences, the third-party notices) are not under the
# project's licence: each has a stanza of its own, with its holders, and every licence a
# stanza names is written out.
copyright=$root/usr/share/doc/meshfold/copyright
for text in LICENSE packaging/LGPL-3.txt packaging/THIRD-PARTY-NOTICES.txt; do
    stanza=$(awk -v RS= -v text="$text" '$0 ~ "^Files:" { split($0, line, "\n"); n = split(line[1], named, " ");
        for (i = 2; i <= n; i++) if (named[i] == text) print }' "$copyright")
    [ -n "$stanza" ] && ! grep -q '^License: GPL-3.0+$' <<<"$stanza" && grep -q '^Copyright: ' <<<"$stanza" &&
        pass || fail "the copyright file gives $text no stanza of its own holders and licence"
done
for license in $(sed -n 's/^License: //p' "$copyright" | sort -u); do
    awk -v l="License: $license" 'previous == l && /^ / { found = 1 } { previous = $0 } END { exit !found }' \
        "$copyright" && pass || fail "the copyright file names the licence $license without its text"
done
for page in meshfold meshfold-cli; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" && pass || fail "$page.1.gz is not gzip"
    MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" && pass ||
        fail "man cannot show $page.1"
done

[ "$failures" -eq 0 ] || exit 1
echo "Debian packages: $checks checks passed"
