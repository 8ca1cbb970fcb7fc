#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source package holds the tracked files alone (git's list in a checkout, the MANIFEST in
# the source package itself), under meshfold-1.00/, whatever the folders above the tree are
# called; it gives the same bytes from the same source; and with no list of files, or an empty
# one, it fails loudly instead of packing nothing; a malformed SOURCE_DATE_EPOCH stops it.
# usage: source_package_test.sh CMAKE SOURCE_DIR
set -euo pipefail
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools tar gzip
cmake=$1
source=$2
script=$source/packaging/source_package.cmake
top=meshfold-1.00
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# pack DIR OUTPUT: the source package of DIR, at a fixed date.
pack() {
    SOURCE_DATE_EPOCH=1700000000 "$cmake" -DSOURCE_DIR="$1" -DOUTPUT="$2" -DTOP=$top \
        -P "$script" >"$work/pack.log" 2>&1
}
# members TARBALL: its files, without the top folder, sorted.
members() { tar -tzf "$1" | sed -n "s|^$top/||p" | grep -v '/$' | LC_ALL=C sort; }
is_checkout() { [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$1" && pwd -P)" ]; }

if is_checkout "$source"; then
    # A clone under a folder whose name once matched the ignore patterns, holding a file git
    # does not track and a build tree: neither is packed, and nothing tracked is missing.
    checkout=$work/buildarea/build/meshfold
    git clone -q --no-hardlinks "$source" "$checkout"
    echo stray >"$checkout/untracked.txt"
    mkdir -p "$checkout/obj-x86_64-linux-gnu" && touch "$checkout/obj-x86_64-linux-gnu/CMakeCache.txt"
    pack "$checkout" "$work/checkout.tar.gz" || fail "packing a checkout: $(cat "$work/pack.log")"
    git -C "$checkout" ls-files | LC_ALL=C sort >"$work/tracked"
    (echo MANIFEST && cat "$work/tracked") | LC_ALL=C sort >"$work/expected"
    members "$work/checkout.tar.gz" >"$work/listed"
    [ -s "$work/listed" ] || fail "no files under $top/ in the package of a checkout in buildarea/build/"
    difference=$(diff "$work/expected" "$work/listed" || true)
    [ -z "$difference" ] || fail "the package of a checkout differs from its tracked files: $(head -5 <<<"$difference")"
    tar -xzOf "$work/checkout.tar.gz" $top/MANIFEST | cmp -s - "$work/tracked" ||
        fail "the MANIFEST does not list the tracked files"
    { pack "$checkout" "$work/again.tar.gz" && cmp -s "$work/checkout.tar.gz" "$work/again.tar.gz"; } ||
        fail "two packages of one checkout differ"
    tarball=$work/checkout.tar.gz
else
    pack "$source" "$work/source.tar.gz" || fail "packing the source package: $(cat "$work/pack.log")"
    tarball=$work/source.tar.gz
fi

# The package unpacked has no git: it is packed again from its MANIFEST, to the same bytes.
mkdir "$work/unpacked"
tar -xzf "$tarball" -C "$work/unpacked"
pack "$work/unpacked/$top" "$work/repacked.tar.gz" || fail "packing the unpacked package: $(cat "$work/pack.log")"
cmp -s "$tarball" "$work/repacked.tar.gz" || fail "the package packed again from its MANIFEST differs"
for file in LICENSE packaging/LGPL-3.txt packaging/THIRD-PARTY-NOTICES.txt scripts/deps.sh CMakeLists.txt; do
    [ -f "$work/unpacked/$top/$file" ] || fail "the source package lacks $file"
done

# No list, or an empty one: a failure that says so, and no package.
mkdir -p "$work/nothing" "$work/empty"
: >"$work/empty/MANIFEST"
for dir in nothing empty; do
    if pack "$work/$dir" "$work/$dir.tar.gz"; then
        fail "a tree with $dir to pack made a package"
    fi
    grep -qE "no list of its source files|no source files found" "$work/pack.log" ||
        fail "packing $dir failed without saying why: $(cat "$work/pack.log")"
    [ ! -e "$work/$dir.tar.gz" ] || fail "packing $dir left a package"
done

# A SOURCE_DATE_EPOCH that is no number of seconds stops the packing, naming it, rather than
# being replaced by another date.
for epoch in abc -1 1e9; do
    if SOURCE_DATE_EPOCH=$epoch "$cmake" -DSOURCE_DIR="$work/unpacked/$top" -DOUTPUT="$work/bad.tar.gz" \
        -DTOP=$top -P "$script" >"$work/pack.log" 2>&1; then
        fail "SOURCE_DATE_EPOCH=$epoch made a package"
    fi
    grep -qF "SOURCE_DATE_EPOCH is \"$epoch\", not a number of seconds" "$work/pack.log" ||
        fail "SOURCE_DATE_EPOCH=$epoch failed without saying why: $(cat "$work/pack.log")"
    [ ! -e "$work/bad.tar.gz" ] || fail "SOURCE_DATE_EPOCH=$epoch left a package"
done

[ "$failures" -eq 0 ] || exit 1
echo "source package: $(members "$tarball" | wc -l) files under $top/, none from a build tree"
