#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine in a private wine prefix. usage: wine_run.sh PREFIX PROGRAM [ARGS...]
#
# The first use makes the prefix and starts one wine server that stays running for it: without
# a running server each program start waits seconds for wine's helpers, and a build step that
# runs wine can hang. `WINEPREFIX=PREFIX wineserver -k` stops it.
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No installer dialogs for the .NET and HTML engines, which nothing here uses.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# The prefix folder itself, not only its parent: a wine server refuses a prefix that does not
# exist yet, and the first run would then make the prefix on its own, too late to map its fonts.
mkdir -p "$prefix"
(
  flock 9
  # A new server also needs wine's own services started now, with no output: started later by
  # the program below they would hold its output open (and a build step that reads it) for
  # as long as the server lives. Neither may inherit the lock either.
  if wineserver -p </dev/null >/dev/null 2>&1 9>&-; then
    if [ -f "$prefix/system.reg" ]; then
      wineboot </dev/null >/dev/null 2>&1 9>&-
    else
      wineboot -i </dev/null >/dev/null 2>&1 9>&-
    fi
  fi
  # Windows' dialog font, MS Shell Dlg, is Tahoma in wine, which this wine does not find (nor
  # the fonts-wine copy, whose thin strokes its rasterizer drops at small sizes): GDI then falls
  # back to the first face it knows, a math font whose glyph boxes are four lines tall, and a
  # line edit centres such text out of its field. DejaVu Sans draws every glyph; Liberation
  # Sans loses its capital I at 7 points. Set once, when a program has made the prefix.
  marker=$prefix/.dialog-font
  if [ -d "$prefix/drive_c/windows" ] && [ ! -e "$marker" ]; then
    set_all=1
    for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "MS Sans Serif"; do
      wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$face" /d "DejaVu Sans" /f </dev/null >/dev/null 2>&1 9>&- || set_all=
    done
    [ -z "$set_all" ] || touch "$marker"
  fi
) 9>"$prefix.lock"
exec wine "$@"
