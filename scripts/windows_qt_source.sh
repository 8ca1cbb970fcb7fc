#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Provides Debian's qt6-base source package, the exact source of the static Qt the Windows
# programs are linked with, and prints the folder that holds its files (.dsc, .orig.tar.xz,
# .debian.tar.xz). Kept in a cache outside every build tree, so a machine downloads it once:
#   ${MESHFOLD_CACHE:-~/.cache/meshfold}/qt6-base-source
# MESHFOLD_QT_SOURCE names a folder that already holds those files (a source ZIP's qt folder).
set -euo pipefail
if [ -n "${MESHFOLD_QT_SOURCE:-}" ]; then
  ls "$MESHFOLD_QT_SOURCE"/qt6-base_*.dsc >/dev/null
  echo "$MESHFOLD_QT_SOURCE"
  exit 0
fi
cache=${MESHFOLD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/meshfold}
dest=$cache/qt6-base-source
if ls "$dest"/qt6-base_*.dsc >/dev/null 2>&1; then
  echo "$dest"
  exit 0
fi
mkdir -p "$cache"
if ! apt-get source --print-uris qt6-base 2>/dev/null | grep -qF .dsc; then
  # The same archive and key as the binary packages, in the form Debian 12 writes its own.
  src_list=/etc/apt/sources.list.d/meshfold-src.sources
  src_entry='Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt has no source entries; as root write these lines to $src_list and run apt-get update:" >&2
    echo "$src_entry" >&2
    exit 1
  fi
  echo "$src_entry" >"$src_list"
  apt-get update -qq
fi
# Into a scratch folder first, so an interrupted download leaves no half cache.
scratch=$(mktemp -d "$cache/.qt-source-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
echo "Downloading Debian's qt6-base source package (about 46 MB, once per machine)" >&2
(cd "$scratch" && apt-get source --download-only qt6-base >/dev/null)
mv "$scratch" "$dest"
trap - EXIT
echo "$dest"
