#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of meshfold-cli, as man shows it, holds every option that --help prints and
# each one's text, each section made from the help holds that part of the help whole (the
# exit status to the end of its sentence, nothing of it among the notes), and man finds
# nothing wrong with it.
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

# Each section made from the help holds the help's own text of it, whole and in its place: the
# synopsis, the description, the options, the exit status (to the end of its sentence, however
# many lines it takes) and the notes. Words are compared with the lines joined and the spaces
# squeezed, on a page as wide as its longest paragraph.
squeezed() { tr '\n\t' '  ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
wide=$(MANWIDTH=1000 LC_ALL=C man -l "$page" 2>/dev/null | col -bx)
section() {  # section NAME: the text under that heading of the page
    awk -v name="$1" '/^[A-Z][A-Z ]*$/ { inside = ($0 == name); next } inside' <<<"$wide" | squeezed
}
help_part() {  # help_part PART: synopsis, description, options, status or notes
    awk -v part="$1" '
        NR == 1 { if (part == "synopsis") print substr($0, 8); next }
        /^Options:$/ { block = "options"; next }
        block == "options" && /^$/ { block = "after"; next }
        block == "" { if (part == "description") print; next }
        block == "options" { if (part == "options") print; next }
        /^Exit status: / { status = 1; sub(/^Exit status: /, "") }
        status { if (part == "status") print; if (/\.$/) status = 0; next }
        part == "notes" { print }' <<<"$help" | squeezed
}
same_text() {  # same_text SECTION PART: the section is the help's part, word for word
    local shown_text help_text
    shown_text=$(section "$1")
    help_text=$(help_part "$2")
    [ -n "$help_text" ] || fail "the help has no $2 text"
    [ "$shown_text" = "$help_text" ] ||
        fail "the page's $1 is not the help's $2: page \"$shown_text\", help \"$help_text\""
}
same_text SYNOPSIS synopsis
same_text DESCRIPTION description
same_text OPTIONS options
same_text NOTES notes
status_text=$(help_part status)
[[ $status_text == *. ]] || fail "the help's exit status does not end its sentence: $status_text"
[[ $(section "EXIT STATUS") == "$status_text"* ]] ||
    fail "the page's EXIT STATUS is not the help's: page \"$(section "EXIT STATUS")\", help \"$status_text\""
for code in 0 1 2; do
    [[ $(section "EXIT STATUS") == *"$code "* ]] || fail "the page's EXIT STATUS lacks the status $code"
done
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
