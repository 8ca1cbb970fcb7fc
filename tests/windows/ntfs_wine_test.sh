#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A stopped save in place as a reader meets it on a real NTFS volume: an image made with mkntfs,
# mounted through FUSE by ntfs-3g with Windows' stream names (FILE:STREAM is the file's named
# stream, seen through every name of the file and gone with it, not a file of its own as on
# wine's other drives), and given to wine as drive N:. Only the volume's flag for streams,
# which wine does not report, is taken as set (the test program links the stand-in for it).
# usage: ntfs_wine_test.sh WINE_RUN PREFIX -- IN_PLACE_TESTS.exe
set -euo pipefail
wine_run=$1 prefix=$2
shift 3
tests=$1
# shellcheck source=tests/tools.sh
source "$(dirname "$0")/../tools.sh"

if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: needs root to mount an NTFS image"
    exit "$meshfold_skip_status"
fi
need_tools mkntfs ntfs-3g fusermount
if [ ! -c /dev/fuse ]; then
    echo "SKIPPED: there is no /dev/fuse"
    exit "$meshfold_skip_status"
fi

work=$(mktemp -d /tmp/meshfold-ntfs.XXXXXX)
mnt=$work/ntfs
finish() {
    local status=$?
    # The prefix's wine server would hold the drive open, and it is this test's alone.
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -f "$prefix/dosdevices/n:"
    mountpoint -q "$mnt" && { fusermount -u "$mnt" 2>/dev/null || umount "$mnt"; }
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

truncate -s 64M "$work/ntfs.img"
mkntfs -F -Q -L meshfold "$work/ntfs.img" >/dev/null
mkdir "$mnt"
if ! ntfs-3g -o streams_interface=windows "$work/ntfs.img" "$mnt" >/dev/null 2>&1; then
    echo "SKIPPED: FUSE mounts are refused here (ntfs-3g)"
    exit "$meshfold_skip_status"
fi
# The streams are real: one set through one name is read through the other.
echo old >"$mnt/a" && ln "$mnt/a" "$mnt/b" && echo mark >"$mnt/a:probe"
[ "$(cat "$mnt/b:probe")" = mark ] || { echo "FAILED: ntfs-3g keeps no streams here" >&2; exit 1; }
rm "$mnt/a" "$mnt/b"

"$wine_run" "$prefix" cmd /c exit >/dev/null 2>&1 || true  # the prefix made, with its drives
ln -sfn "$mnt" "$prefix/dosdevices/n:"
# Wine keeps a file's share modes for the whole file, where NTFS keeps them for each stream, so a
# save here, which writes the mark while it holds the model, meets its own handle: the tests of
# what real streams change for a reader run here, the save's own on wine's drive C:.
out=$work/out
MESHFOLD_TEST_FOLDER='N:\' "$wine_run" "$prefix" "$tests" \
    --gtest_filter='*ThroughTheOtherName*' >"$out" 2>&1 || true
cat "$out"
grep -q '^\[  FAILED  \]' "$out" && exit 1
passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' "$out")
[ -n "$passed" ] || { echo "FAILED: the tests did not run" >&2; exit 1; }
skipped=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?,.*/\1/p' "$out")
[ -z "$skipped" ] || { echo "FAILED: $skipped skipped on NTFS" >&2; exit 1; }
echo "NTFS through ntfs-3g: $passed tests passed"
