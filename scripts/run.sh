#!/usr/bin/env bash
# Builds Meshfold II and starts it in the sample models folder, so there are files to click.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
"$top/scripts/build.sh" "$top/build"
cd "$top/examples"
exec "$top/build/app/meshfold" "$@"
