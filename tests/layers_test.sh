#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every project include names its layer from the source root, and a layer includes only the
# layers beneath it: core (the rules, standard C++ only), platform (the system seams),
# widgets (the Qt controls), ui (the windows), with cli and app at the top. System headers
# stand only in platform/, where each platform has its own files. The streaming condenser
# (core/stream/), the preview's model reader (core/preview/) and the one job of a model file
# that both programs run (core/batch/) are part of core, so they too include only core and no
# system header, and their libraries link only the core (the job: the core and the stream):
# the fuzzer and the Windows build take them as they are.
# Beside the layers: the benchmarks may use every library they measure, and system headers,
# since they measure the POSIX back end; each packaging program includes only the one layer
# it writes out, and a new one has to be given its layer here.
# usage: layers_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# The source files alone, wherever a build tree stands and whatever it is called: in a git
# checkout those git knows (tracked, or new and not ignored) outside any build tree in it; in
# the source package the list it was made from (MANIFEST).
source_files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    local listed build_trees
    listed=$(git ls-files --cached --others --exclude-standard)
    build_trees=$(sed -n 's|/CMakeCache\.txt$|/|p' <<<"$listed")
    if [ -n "$build_trees" ]; then
      grep -v -F -f <(printf '%s\n' "$build_trees") <<<"$listed" | grep -vx 'CMakeCache\.txt'
    else
      printf '%s\n' "$listed"
    fi
  elif [ -f MANIFEST ]; then
    cat MANIFEST
  else
    echo "no list of the source files: neither a git checkout nor a MANIFEST" >&2
    return 1
  fi
}
all_files=$(source_files) || exit 2
[ -n "$all_files" ] || { echo "the list of source files is empty"; exit 2; }
# files_under FOLDER: the C++ files of the list under FOLDER/.
files_under() { grep -E "^$1/.*\.(h|cpp)\$" <<<"$all_files"; }

declare -A allowed=(
  [core]="core"
  [platform]="core platform"
  [widgets]="core platform widgets"
  [ui]="core platform widgets ui"
  [cli]="core platform cli"
  [app]="core platform widgets ui app"
  [bench]="core platform widgets ui cli bench"
)
# The layer each packaging program writes out from: the manual page from the command line's
# options, the icon files from the icon.
declare -A packaging_uses=(
  [packaging/cli_man_page.cpp]="cli"
  [packaging/icon_export.cpp]="widgets"
)
system_headers_allowed=" platform bench "
system_headers='unistd|fcntl|dirent|windows|poll|pwd|grp|signal|sys/[a-z_]+'
failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

# check_file FILE LAYER USES: each include of FILE (in LAYER) names one of the layers USES.
check_file() {
  local file=$1 layer=$2 uses=$3 hit line text included top
  while IFS= read -r hit; do
    line=${hit%%:*}
    text=${hit#*:}
    if [[ $text =~ \#include\ \"([^\"]+)\" ]]; then
      included=${BASH_REMATCH[1]}
      top=${included%%/*}
      if [[ $included != */* || -z ${allowed[$top]+set} ]]; then
        fail "$file:$line: \"$included\" does not name its layer from the source root"
      elif [[ " $uses " != *" $top "* ]]; then
        fail "$file:$line: $layer/ may not include $top/ (\"$included\")"
      fi
    elif [[ $text =~ \#include\ \<([^>]+)\> ]]; then
      included=${BASH_REMATCH[1]}
      if [[ $layer == core && $included == Q* ]]; then
        fail "$file:$line: core/ includes Qt (<$included>)"
      elif [[ $system_headers_allowed != *" $layer "* && $included =~ ^($system_headers)\.h$ ]]; then
        fail "$file:$line: system header <$included> outside platform/"
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
}

for layer in "${!allowed[@]}"; do
  while IFS= read -r file; do
    [ -n "$file" ] && check_file "$file" "$layer" "${allowed[$layer]}"
  done < <(files_under "$layer")
done

while IFS= read -r file; do
  [ -n "$file" ] || continue
  if [[ -z ${packaging_uses[$file]+set} ]]; then
    fail "$file: a packaging program without its layer in packaging_uses"
  else
    check_file "$file" packaging "${packaging_uses[$file]}"
  fi
done < <(files_under packaging)

# stays_in_core FOLDER WHAT FILE...: the files stand in core/FOLDER, where the rules above hold
# them to core alone, and no file of those names stands outside core.
stays_in_core() {
  local folder=$1 what=$2 file stray
  shift 2
  local names=()
  for file in "$@"; do
    [ -f "core/$folder/$file" ] || fail "core/$folder/$file is missing: $what left core"
    names+=("${file%.*}")
  done
  stray=$(grep -v '^core/' <<<"$all_files" |
    grep -E "(^|/)($(IFS='|'; echo "${names[*]}"))\.[^/]*\$")
  [ -z "$stray" ] || fail "$what outside core/$folder/: $stray"
}
stays_in_core stream "the streaming condenser" condense_stream.h condense_stream.cpp \
  gathered_output.h gathered_output.cpp plain_run.cpp \
  write_behind.cpp
stays_in_core batch "the job of one model file" job.h job.cpp watched_source.cpp same_file.cpp \
  batch_run.cpp
stays_in_core preview "the preview's reader" model_reader.h model_reader.cpp chunk_reader.cpp \
  part_rules.cpp

# Their libraries link the core alone (and the thread library; the job the stream too), never a
# library above it.
for target in meshfold_stream meshfold_preview meshfold_batch; do
  links=$(cat core/CMakeLists.txt core/stream/CMakeLists.txt core/batch/CMakeLists.txt | tr '\n' ' ' |
    grep -o "target_link_libraries($target [^)]*)" | tr -s ' ()' '\n' |
    grep -v -x -E "target_link_libraries|$target|PUBLIC|PRIVATE|INTERFACE|")
  bad=$(grep -v -x -E 'meshfold_core|meshfold_stream|meshfold_warnings|Threads::Threads' <<<"$links")
  [ -n "$links" ] || fail "$target: no target_link_libraries found in core/"
  [ -z "$bad" ] || fail "$target links more than the core: $(tr '\n' ' ' <<<"$bad")"
done

if ((failures > 0)); then
  echo "$failures include(s) break the layering"
  exit 1
fi
echo "every include names its layer and stays within it"
