#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every link of the README and of the pages under docs/ leads somewhere: a relative link names
# a file or folder that exists, and a #anchor names a heading of its page, by the rule GitHub
# makes a heading's anchor with (lower case, punctuation dropped, spaces as dashes, a -1, -2...
# on the second and later of one text). Links to other sites are not followed. Fenced code and
# code spans hold no links.
# usage: docs_links_test.sh DIR   (DIR holds README.md and docs/: the source tree, or the
#                                  installed share/doc/meshfold)
set -euo pipefail
dir=${1:?usage: docs_links_test.sh DIR}
[ -f "$dir/README.md" ] || { echo "FAIL: $dir holds no README.md" >&2; exit 1; }
pages=("$dir/README.md")
for page in "$dir"/docs/*.md; do
    [ -f "$page" ] && pages+=("$page")
done
exec perl -CSD -Mstrict -Mwarnings -e '
use File::Basename qw(dirname);
use File::Spec;

my %anchors;   # page (canonical path) => { anchor => 1 }
my %blocks;    # page => [ [first line, text], ... ]

sub canonical { my $p = File::Spec->rel2abs(shift); 1 while $p =~ s{/[^/]+/\.\./}{/}; $p =~ s{/\./}{/}g; $p }

sub slug {
    my $text = shift;
    $text =~ s/\[([^\]]*)\]\([^)]*\)/$1/g;   # a link in a heading counts by its text
    $text = lc $text;
    $text =~ s/[^\p{L}\p{M}\p{N}\p{Pc} -]//g;
    $text =~ s/ /-/g;
    return $text;
}

sub read_page {
    my $page = shift;
    return if exists $anchors{$page};
    open my $in, "<", $page or die "cannot read $page: $!\n";
    my (%seen, %names, @blocks, $fenced, $start, $text);
    my $number = 0;
    my $close = sub { push @blocks, [$start, $text] if defined $text; undef $text; };
    while (my $line = <$in>) {
        $number++;
        chomp $line;
        if ($line =~ /^ {0,3}(```|~~~)/) { $close->(); $fenced = !$fenced; next; }
        next if $fenced;
        if ($line =~ /^ {0,3}#{1,6}\s+(.*?)(?:\s+#+)?\s*$/) {
            my $base = slug($1);
            my $name = $base;
            $name = $base . "-" . $seen{$base} if $seen{$base};
            $seen{$base}++;
            $names{$name} = 1;
            $close->();
            $start = $number; $text = $line; $close->();
            next;
        }
        if ($line =~ /^\s*$/) { $close->(); next; }
        if (defined $text) { $text .= "\n" . $line; } else { $start = $number; $text = $line; }
    }
    $close->();
    $anchors{$page} = \%names;
    $blocks{$page} = \@blocks;
}

my ($links, $failures) = (0, 0);
my $top = canonical(shift @ARGV);
my @pages = map { canonical($_) } @ARGV;
read_page($_) for @pages;
for my $page (@pages) {
    my $shown = File::Spec->abs2rel($page, $top);
    for my $block (@{ $blocks{$page} }) {
        my ($line, $text) = @$block;
        # Code spans, which may run over a line end, keep only their line ends.
        $text =~ s/(`+)(.*?)\1/"\n" x ($2 =~ tr{\n}{})/gse;
        while ($text =~ /\]\(\s*([^)\s]*)[^)]*\)/g) {
            my $target = $1;
            my $at = $line + (substr($text, 0, $-[0]) =~ tr{\n}{});
            next if $target =~ m{^[a-z][a-z0-9+.-]*:}i;   # https:, mailto:
            $links++;
            my ($path, $anchor) = $target =~ /^([^#]*)(?:#(.*))?$/;
            my $to = $page;
            if ($path ne "") {
                $to = canonical(File::Spec->catfile(dirname($page), $path));
                unless (-e $to) {
                    print STDERR "FAIL: $shown:$at: $target: no such file\n";
                    $failures++;
                    next;
                }
            }
            next unless defined $anchor;
            if ($to !~ /\.md$/ || !-f $to) {
                print STDERR "FAIL: $shown:$at: $target: an anchor into a file that is no page\n";
                $failures++;
                next;
            }
            read_page($to);
            next if $anchors{$to}{$anchor};
            print STDERR "FAIL: $shown:$at: $target: no heading of " . File::Spec->abs2rel($to, $top) .
                " has the anchor #$anchor\n";
            $failures++;
        }
    }
}
if ($links == 0) { print STDERR "FAIL: the pages hold no link at all\n"; exit 1; }
exit 1 if $failures;
print scalar(@pages) . " pages, $links links: every link resolves\n";
' "$dir" "${pages[@]}"
