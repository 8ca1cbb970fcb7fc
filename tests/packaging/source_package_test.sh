#!/usr/bin/env bash
# The source package holds what is needed to build and test (every file the repository tracks,
# when it is a git checkout; else the files every build needs), and no build tree, no history.
# usage: source_package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools tar gzip
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G TGZ --config "$build/CPackSourceConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the source package" >&2; exit 1; }
tarball=$work/out/meshfold-1.00-source.tar.gz
[ -f "$tarball" ] || { ls "$work/out" >&2; echo "FAIL: no meshfold-1.00-source.tar.gz" >&2; exit 1; }
tar -tzf "$tarball" | sed -n 's|^meshfold-1.00-source/||p' | grep -v '/$' | sort >"$work/listed"
[ -s "$work/listed" ] || fail "the files do not stand in a folder meshfold-1.00-source/"

if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files | sort >"$work/tracked"
else
    printf '%s\n' CMakeLists.txt LICENSE README.md scripts/test.sh >"$work/tracked"
fi
missing=$(comm -23 "$work/tracked" "$work/listed")
[ -z "$missing" ] || fail "the source package lacks: $(head -20 <<<"$missing")"
leaked=$(grep -E '(^|/)(build[^/]*|\.git|_CPack_Packages)/|(^|/)\.git$' "$work/listed" || true)
[ -z "$leaked" ] || fail "the source package holds build output or history: $(head -5 <<<"$leaked")"
for file in LICENSE packaging/LGPL-3.txt packaging/THIRD-PARTY-NOTICES.txt scripts/deps.sh; do
    grep -qx "$file" "$work/listed" || fail "the source package lacks $file"
done

[ "$failures" -eq 0 ] || exit 1
echo "source package: $(wc -l <"$work/listed") files, none from a build tree"
