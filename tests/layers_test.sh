#!/usr/bin/env bash
# Every project include names its layer from the source root, and a layer includes only the
# layers beneath it: core (the rules, standard C++ only), platform (the system seams),
# widgets (the Qt controls), ui (the windows), with cli and app at the top. System headers
# stand only in platform/, where each platform has its own files. The streaming condenser
# (core/stream/) is part of core, so it too includes only core and no system header: the
# fuzzer and the Windows build take it as it is.
# usage: layers_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

declare -A allowed=(
  [core]="core"
  [platform]="core platform"
  [widgets]="core platform widgets"
  [ui]="core platform widgets ui"
  [cli]="core platform cli"
  [app]="core platform widgets ui app"
)
system_headers='unistd|fcntl|dirent|windows|poll|pwd|grp|signal|sys/[a-z_]+'
failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

for layer in "${!allowed[@]}"; do
  while IFS= read -r -d '' file; do
    while IFS= read -r hit; do
      line=${hit%%:*}
      text=${hit#*:}
      if [[ $text =~ \#include\ \"([^\"]+)\" ]]; then
        included=${BASH_REMATCH[1]}
        top=${included%%/*}
        if [[ $included != */* || -z ${allowed[$top]+set} ]]; then
          fail "$file:$line: \"$included\" does not name its layer from the source root"
        elif [[ " ${allowed[$layer]} " != *" $top "* ]]; then
          fail "$file:$line: $layer/ may not include $top/ (\"$included\")"
        fi
      elif [[ $text =~ \#include\ \<([^>]+)\> ]]; then
        included=${BASH_REMATCH[1]}
        if [[ $layer == core && $included == Q* ]]; then
          fail "$file:$line: core/ includes Qt (<$included>)"
        elif [[ $layer != platform && $included =~ ^($system_headers)\.h$ ]]; then
          fail "$file:$line: system header <$included> outside platform/"
        fi
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$layer" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

# The streaming condenser stays in core, where the rules above hold it to core alone.
for file in condense_stream.h condense_stream.cpp plain_run.cpp write_behind.cpp; do
  [ -f "core/stream/$file" ] || fail "core/stream/$file is missing: the streaming condenser left core"
done
stray=$(find . -path ./core -prune -o -path './build*' -prune -o -type f \
  \( -name 'condense_stream.*' -o -name 'plain_run.*' -o -name 'write_behind.*' \) -print)
[ -z "$stray" ] || fail "the streaming condenser outside core/stream/: $stray"

if ((failures > 0)); then
  echo "$failures include(s) break the layering"
  exit 1
fi
echo "every include names its layer and stays within it"
