#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# meshfold-cli.exe under wine: names from the wide command line, and standard input and output
# that pass bytes exactly. usage: cli_wine_test.sh RUNNER... -- CLI.exe EXAMPLES_DIR
# A check passes only on the program's own output, so a wine that starts nothing fails here.
set -euo pipefail
runner=()
while [ "$1" != "--" ]; do runner+=("$1"); shift; done
shift
cli=$1
examples=$2
work=$(mktemp -d /tmp/meshfold-wine-cli-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

checks=0
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { checks=$((checks + 1)); }
run() { "${runner[@]}" "$cli" "$@"; }
# The output without its date line (the fourth), which differs between two runs.
undated() { sed '4d' "$1"; }

# A name the system's code page cannot spell, in place and with -o to another such name.
ship=$'\xE8\x88\xB9.obj'    # 船.obj
out=$'\xE5\x87\xBA.obj'     # 出.obj
cp "$examples/cube_six_groups.obj" "$ship"
run -o "$out" "$ship" || fail "-o to a wide name failed"
[ -f "$out" ] || fail "no file under the wide name"; pass
cmp -s "$ship" "$examples/cube_six_groups.obj" || fail "-o changed the input"; pass
run "$ship" || fail "the wide name was not condensed in place"
[ "$(grep -c $'^g Main\r$' "$ship")" = 1 ] || fail "no single g Main line in the condensed file"; pass
tail -c 16 "$ship" | cmp -s - <(printf '# OBJ File End\r\n') || fail "the condensed file lacks its end"
pass
undated "$ship" >a; undated "$out" >b
cmp -s a b || fail "in place and -o differ"; pass

# Bytes a text-mode stream would change: CR LF (doubled CR on output) and ^Z (the end of input in
# text mode, which drops it); a ^Z as the last byte is text, and ends the output again.
printf '# model\r\ng one\r\nv 1 2 3\nv 4 5 6\r\ng two\r\nf 1 2 3\r\nvt 0.25 0.75\r\n\x1a' >binary.obj
run -o file-out.obj binary.obj || fail "-o to a file failed"
run - <binary.obj >stream-out.obj || fail "standard input to standard output failed"
[ -s stream-out.obj ] || fail "nothing came out on standard output"; pass
undated file-out.obj >a; undated stream-out.obj >b
cmp -s a b || fail "standard output differs from the file written (text mode?)"; pass
grep -q $'\r\r' stream-out.obj && fail "CR doubled on standard output"; pass
grep -q 'vt 0.25 0.75' stream-out.obj || fail "standard input lost its lines"; pass
tail -c 17 stream-out.obj | cmp -s - <(printf '# OBJ File End\r\n\x1a') ||
  fail "the ^Z at the end of standard input does not end the output"; pass
run -o - binary.obj >dash-out.obj || fail "-o - failed"
undated dash-out.obj >b
cmp -s a b || fail "-o - differs from the file written"; pass

# A ^Z with bytes after it marks binary data, read from a file or from standard input.
printf 'v 1\r\nv 4\x1a5 6\r\n' >mid.obj
run mid.obj 2>err.txt && fail "a ^Z inside a model was taken as text"
grep -q 'mid.obj: not a text model: binary data (control byte 0x1A at offset 8)' err.txt ||
  fail "the refusal of a ^Z inside a model does not say why: $(cat err.txt)"; pass
run - <mid.obj >/dev/null 2>err.txt && fail "a ^Z inside standard input was taken as text"
grep -q 'not a text model: binary data (control byte 0x1A at offset 8)' err.txt ||
  fail "the refusal of a ^Z inside standard input does not say why: $(cat err.txt)"; pass

# "/?" run at the root of a drive whose root holds one-letter text files (a drive of the test's
# own prefix, M:): the help, and not one of those files touched.
# The runner is scripts/wine_run.sh PREFIX.
prefix=${runner[1]}
[ -d "$prefix/dosdevices" ] || fail "no wine prefix at $prefix"
mkdir -p drive/work
for name in x y z; do printf '# %s\r\ng one\r\nv 1 2 3\r\n' "$name" >"drive/$name"; done
cp drive/x x.before
cp "$cli" drive/work/meshfold-cli.exe
ln -sfn "$work/drive" "$prefix/dosdevices/m:"
"${runner[@]}" cmd /c 'm: & cd \work & meshfold-cli.exe /?' >help.txt 2>&1 ||
  fail "/? at a drive's root failed: $(cat help.txt)"
rm -f "$prefix/dosdevices/m:"
grep -q '^Usage: meshfold-cli' help.txt || fail "/? printed no help: $(cat help.txt)"; pass
cmp -s drive/x x.before || fail "/? rewrote M:\\x"; pass
grep -q 'g Main' drive/y drive/z && fail "/? rewrote a one-letter file"; pass

# A model with a second name (ln beside wine, as mklink /H makes it) is never split from it:
# refused, with the reason, in a dry run too; both names still one file with the old content.
printf '# linked\r\ng one\r\nv 1 2 3\r\n' >linked.obj
ln linked.obj other-name.obj
run linked.obj 2>err.txt && fail "a hard-linked model was saved"
grep -q 'linked.obj: cannot save: the file has 2 names (hard links)' err.txt ||
  fail "the refusal of a hard-linked model does not say why: $(cat err.txt)"; pass
[ "$(stat -c %h linked.obj)" = 2 ] && [ "$(stat -c %i linked.obj)" = "$(stat -c %i other-name.obj)" ] ||
  fail "the hard link was split"; pass
grep -q 'g one' other-name.obj || fail "the other name lost the old content"; pass
run --dry-run linked.obj >dry.txt 2>&1 || fail "the dry run of a hard-linked model failed"
grep -q 'save: not saved: the file has 2 names (hard links)' dry.txt ||
  fail "the dry run does not name the refusal: $(cat dry.txt)"; pass

# Killed with kill -9 (of the wine process, as a user might) in the middle of a save of a large
# model: the model as it was, and nothing of the save left beside it.
{ printf '# big\r\ng one\r\n'; head -n 9000000 < <(yes $'v 0.123456 0.654321 0.111111\r'); } >big.obj
cp big.obj big.before
"${runner[@]}" "$cli" big.obj &
saver=$!
seen=
for _ in $(seq 2000); do
  scratch=$(find . -maxdepth 1 -name '.big.obj.meshfold-saving-*' -size +16M | head -1)
  [ -n "$scratch" ] && { seen=1; break; }
  kill -0 "$saver" 2>/dev/null || break
  sleep 0.005
done
[ -n "$seen" ] || fail "the save of big.obj ended before it could be killed"
kill -9 "$saver"
wait "$saver" 2>/dev/null || true
# The wine server closes the dead process's files a moment later.
for _ in $(seq 100); do
  [ -z "$(find . -maxdepth 1 -name '.big.obj.meshfold-*')" ] && break
  sleep 0.05
done
left=$(find . -maxdepth 1 -name '.big.obj.meshfold-*')
[ -z "$left" ] || fail "a killed save left $left"; pass
cmp -s big.obj big.before || fail "a killed save changed the model"; pass

# Standard output into a pipe whose reader has gone: the message names a broken pipe, as on
# other systems (the C runtime would say "Invalid argument").
{ run -o - big.before | head -c 10 >/dev/null || true; } 2>pipe.txt
grep -q 'big.before: could not write to standard output: Broken pipe' pipe.txt ||
  fail "a closed pipe is not a broken pipe: $(cat pipe.txt)"; pass

echo "meshfold-cli.exe under wine: $checks checks passed"
