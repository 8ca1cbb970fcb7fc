#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in an SPDX line near its top (GPL-3.0-or-
# later; the AppStream metadata CC0-1.0), so that the licence of a file copied out of the tree
# goes with it. Texts and data are not source files: the licences and notices, documentation,
# pictures, the sample models, the fuzzer's corpus, the translations (lupdate writes them whole), Debian's control files.
# usage: licence_lines_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    listed=$(git ls-files)
elif [ -f MANIFEST ]; then
    listed=$(cat MANIFEST)
else
    echo "no list of the source files: neither a git checkout nor a MANIFEST" >&2
    exit 2
fi
sources=$(grep -vE '^(examples/|tests/fuzz/corpus/|docs/)|\.(png|md|ts)$' <<<"$listed" |
    grep -vxE 'LICENSE|packaging/(LGPL-3\.txt|THIRD-PARTY-NOTICES\.txt|README-windows\.txt\.in)' |
    grep -vxE 'packaging/windows/BUILDING\.txt\.in|\.clang-format|\.clang-tidy|\.gitignore' |
    grep -vxE 'packaging/debian/(changelog|control|copyright|.*\.install|not-installed|source/format)')
[ -n "$sources" ] || { echo "FAIL: no source files listed" >&2; exit 1; }
failures=0
while IFS= read -r file; do
    want=GPL-3.0-or-later
    [[ $file == *.metainfo.xml ]] && want=CC0-1.0
    head -4 "$file" | grep -qE "SPDX-License-Identifier: $want( |$)" ||
        { echo "FAIL: $file has no line SPDX-License-Identifier: $want in its first lines" >&2; failures=$((failures + 1)); }
done <<<"$sources"
[ "$failures" -eq 0 ] || exit 1
echo "every source file names its licence ($(wc -l <<<"$sources") files)"
