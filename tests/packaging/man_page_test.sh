#!/usr/bin/env bash
# The manual page of meshfold-cli, as man shows it, holds every option that --help prints and
# each one's text, and man finds nothing wrong with it.
# Both pages (meshfold-cli's and the window's) carry a date and the sections a user looks for.
# usage: man_page_test.sh MESHFOLD_CLI MAN_PAGE WINDOW_MAN_PAGE
set -euo pipefail
# shellcheck source=../tools.sh
source "$(dirname "$0")/../tools.sh"
need_tools man col
cli=$1
page=$2
window_page=$3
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
for each in "$page" "$window_page"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$each" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns of $each: $warnings"
    head -1 "$each" | grep -qE '^\.TH [A-Z-]+ 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}" ' ||
        fail "$each has no date: $(head -1 "$each")"
    sections=$(MANWIDTH=200 man -l "$each" 2>/dev/null | col -b | grep -E '^[A-Z][A-Z ]+$')
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
        grep -qx "$section" <<<"$sections" || fail "$each has no section $section"
    done
done
grep -qx EXAMPLES <<<"$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)" ||
    fail "the page of meshfold-cli has no EXAMPLES"
for name in XDG_STATE_HOME XDG_CONFIG_HOME LC_TIME SOURCE_DATE_EPOCH .bak meshfold-earlier- \
    meshfold-saving- user.meshfold.unfinished-save; do
    for each in "$page" "$window_page"; do
        grep -qF -- "$name" <<<"$(MANWIDTH=200 man -l "$each" 2>/dev/null | col -b)" ||
            fail "$each does not name $name"
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "manual page: $checks options checked"
