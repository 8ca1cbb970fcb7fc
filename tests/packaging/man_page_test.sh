#!/usr/bin/env bash
# The manual page of meshfold-cli, as man shows it, holds every option that --help prints and
# each one's text, and man finds nothing wrong with it.
# usage: man_page_test.sh MESHFOLD_CLI MAN_PAGE
set -euo pipefail
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools man col
cli=$1
page=$2
help=$("$cli" --help)
shown=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b | tr -s ' ')

checks=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# An option line of the help: two spaces, the option (and its value), two spaces or more, its
# text; "-h, --help" names two.
while IFS= read -r line; do
    option=$(sed -E 's/^  (-[^ ]*( [A-Z]+)?(, -[^ ]+)?)( {2,}.*)?$/\1/' <<<"$line")
    text=$(sed -E 's/^  -[^ ]*( [A-Z]+)?(, -[^ ]+)? {2,}//' <<<"$line" | tr -s ' ')
    grep -qF -- "$option" <<<"$shown" || fail "the page lacks the option $option"
    [ "$text" = "$line" ] || grep -qF -- "$text" <<<"$shown" ||
        fail "the page lacks the text of $option: $text"
    checks=$((checks + 1))
done < <(grep -E '^  -' <<<"$help")
[ "$checks" -ge 8 ] || fail "only $checks options found in --help"
grep -qF "$(sed -n 1p <<<"$help" | sed 's/^Usage: //')" <<<"$shown" || fail "the page lacks the usage"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"

[ "$failures" -eq 0 ] || exit 1
echo "manual page: $checks options checked"
