#!/usr/bin/env bash
# The translations of translations/*.ts against the texts of the sources.
#   translations.sh update   brings every .ts file up to date: texts new in the sources come
#                            in unfinished, for a translator; texts gone from them go
#   translations.sh check    fails, naming each text, where a .ts file lacks a text of the
#                            sources, keeps one they no longer have, or leaves one unfinished
#                            or empty; it runs lupdate on copies and changes nothing
# lupdate (Debian's qt6-l10n-tools) reads the core's markers by their names (core/translation.h).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate) || {
  echo "no lupdate: install Debian's qt6-l10n-tools" >&2
  exit 2
}

# run_lupdate TS...: the texts of the program's sources into each TS. Without line numbers,
# so that a .ts file changes only where a text does.
run_lupdate() {
  (cd "$top" && "$lupdate" -silent -I . -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=MESHFOLD_TRANSLATE_NOOP,translate+=translated \
    "${extra[@]}" core platform widgets ui cli app -ts "$@")
}

# faults TS: one line for each message of TS that is not finished, or no longer in the sources.
faults() {
  awk -v file="$(basename "$1")" '
    /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { text = $0; sub(/.*<source>/, "", text); sub(/<\/source>.*/, "", text) }
    function fault(why) { printf "%s: %s: \"%s\": %s\n", file, context, text, why; bad = 1 }
    /<translation[^>]*type="unfinished"/ { fault("unfinished") }
    /<translation[^>]*type="(vanished|obsolete)"/ { fault("no longer in the sources") }
    /<translation><\/translation>|<numerusform><\/numerusform>/ { fault("empty") }
  ' "$1"
}

case $mode in
  update)
    extra=(-no-obsolete)
    run_lupdate "$top"/translations/meshfold_*.ts
    ;;
  check)
    extra=()
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$top"/translations/meshfold_*.ts "$work"/
    run_lupdate "$work"/meshfold_*.ts
    count=0 found=""
    for ts in "$work"/meshfold_*.ts; do
      found+=$(faults "$ts")
      count=$((count + 1))
    done
    if [ -n "$found" ]; then
      printf '%s\n' "$found"
      echo "$(grep -c . <<<"$found") text(s) to translate or remove: run scripts/translations.sh update, then translate"
      exit 1
    fi
    [ "$count" -ge 6 ] || { echo "only $count translations found in translations/"; exit 1; }
    echo "every text of the sources is translated in all $count languages"
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
