#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file and line, when a C++ file of the project differs from .clang-format.
# usage: check_format.sh   (clang-format-14, installed by deps.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  # A source package has no history: every C++ file outside build trees.
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
clang-format-14 --dry-run -Werror "${files[@]}"
echo "${#files[@]} C++ files match .clang-format"
