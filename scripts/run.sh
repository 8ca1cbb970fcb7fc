#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Meshfold II and starts it in the sample models folder, so there are files to click.
# Needs only what building and running it takes (deps.sh run): a new tree is configured
# without the tests, a tree the test command made keeps its settings; only the programs are
# built.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" run
settings=()
[ -f "$top/build/CMakeCache.txt" ] || settings=(-DBUILD_TESTING=OFF)
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${settings[@]}" >/dev/null
cmake --build "$top/build" --parallel --target meshfold meshfold-cli
cd "$top/examples"
exec "$top/build/app/meshfold" "$@"
