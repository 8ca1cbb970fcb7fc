#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each function and line, when the production code breaks a check of .clang-tidy:
# a function more tangled than cognitive complexity 25, a bug-prone pattern, or a name out of
# the project's style. It reads the compile database of a configured build (CMake writes one),
# so run it after the configure.
# usage: check_tidy.sh [BUILD_DIR [TIDIED_DIR]]   (default: build; clang-tidy-14, from deps.sh)
# A cross build's database (the Windows tree) is parsed for its compiler's target, with that
# compiler's headers. TIDIED_DIR names a build whose sources were tidied already: only the
# sources BUILD_DIR compiles and it does not are checked (the Windows-only ones).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
tidied=${2:+$(cd "$2" && pwd)/compile_commands.json}
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "no compile database: $database (configure the build first)" >&2; exit 2; }
[ -z "$tidied" ] || [ -f "$tidied" ] || { echo "no compile database: $tidied" >&2; exit 2; }

# The production code: every source of the programs and their libraries that this platform
# builds; not the tests, the benchmarks or what the build generates.
layers='core|platform|widgets|ui|cli|app|packaging'
sources_of() {
  grep -o '"file": *"[^"]*"' "$1" | sed 's/"file": *"\(.*\)"/\1/' | grep -E "^$top/($layers)/" | sort -u
}
# A database older than the last removal of a source still names it: only what exists counts.
mapfile -t files < <(
  if [ -n "$tidied" ]; then comm -23 <(sources_of "$database") <(sources_of "$tidied"); else sources_of "$database"; fi |
    while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -gt 0 ] || { echo "no production sources to check in $database" >&2; exit 2; }

# clang takes its target from the compiler's name only where that name is a bare triplet, which
# Debian's i686-w64-mingw32-g++-posix is not, and it does not find that compiler's C++ library.
# So a cross compiler's target and include folders are given outright; its own intrinsics
# headers are GCC's and clang has its own.
extra=()
compiler=$(grep -m1 -o '"command": *"[^ "]*' "$database" | sed 's/"command": *"//')
target=$("$compiler" -dumpmachine)
if [ "$target" != "$(clang-14 -dumpmachine)" ] && [ "$target" != "$(gcc -dumpmachine)" ]; then
  extra+=("--extra-arg=--target=$target" --extra-arg=-nostdlibinc)
  own=$(realpath "$("$compiler" -print-file-name=include)")
  while IFS= read -r folder; do
    folder=$(realpath "$folder")
    [ "$folder" = "$own" ] || [ "$folder" = "$own-fixed" ] || extra+=("--extra-arg=-isystem$folder")
  done < <(echo | "$compiler" -x c++ -E -v - 2>&1 | sed -n '/#include <...> search starts here:/,/End of search list./p' | sed -n 's/^ //p')
fi

# Their own headers are checked too, wherever they are included.
log=$(mktemp "$build/check_tidy.XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 4 -P "${MESHFOLD_JOBS:-$(nproc)}" clang-tidy-14 -p "$build" --quiet "${extra[@]}" \
    --header-filter="^$top/($layers)/" >"$log" 2>&1 || status=$?
# One line a finding (a header's shows once for each source that includes it, so once here);
# clang-tidy-14 -p BUILD_DIR FILE gives the notes that explain it.
grep -E '^([^ ]+:[0-9]+:[0-9]+: )?(warning|error): ' "$log" | sort -u || true
if [ "$status" -ne 0 ]; then
  grep -q -E '^([^ ]+:[0-9]+:[0-9]+: )?(warning|error): ' "$log" || cat "$log" >&2
  echo "clang-tidy: the production code breaks .clang-tidy (above)" >&2
  exit 1
fi
echo "${#files[@]} production sources of $(basename "$build") ($target) pass .clang-tidy"
