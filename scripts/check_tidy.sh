#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each function and line, when the production code breaks a check of .clang-tidy:
# a function more tangled than cognitive complexity 25, or a bug-prone pattern. It reads the
# compile database of a configured build (CMake writes one), so run it after the build.
# usage: check_tidy.sh [BUILD_DIR]   (default: build; clang-tidy-14, installed by deps.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "no compile database: $database (configure the build first)" >&2; exit 2; }

# The production code: every source of the programs and their libraries that this platform
# builds; not the tests, the benchmarks or what the build generates.
layers='core|platform|widgets|ui|cli|app|packaging'
# A database older than the last removal of a source still names it: only what exists counts.
mapfile -t files < <(grep -o '"file": *"[^"]*"' "$database" | sed 's/"file": *"\(.*\)"/\1/' |
  grep -E "^$top/($layers)/" | sort -u | while IFS= read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -gt 0 ] || { echo "no production sources in $database" >&2; exit 2; }

# Their own headers are checked too, wherever they are included.
log=$(mktemp "$build/check_tidy.XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy-14 -p "$build" --quiet \
    --header-filter="^$top/($layers)/" >"$log" 2>&1 || status=$?
# One line a finding (a header's shows once for each source that includes it, so once here);
# clang-tidy-14 -p BUILD_DIR FILE gives the notes that explain it.
grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$log" | sort -u || true
if [ "$status" -ne 0 ]; then
  grep -q -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$log" || cat "$log" >&2
  echo "clang-tidy: the production code breaks .clang-tidy (above)" >&2
  exit 1
fi
echo "${#files[@]} production sources pass .clang-tidy"
