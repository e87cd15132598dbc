#!/usr/bin/env bash
# The arguments of the scripts in tools/: a count, seed or number of seconds
# that is not such a number, an argument to a script that takes none, or a
# HOST that is no trace-decode is a usage error (exit status 2, the usage on
# standard error, nothing on standard output, nothing run); --help alone
# prints the usage and exits 0; and record-variants.sh finds a host named
# relative to the caller's folder.
#   tests/ScriptsTest.sh HOST   (HOST: a trace-decode binary)
set -uo pipefail
tools=$(cd "$(dirname "$0")/../tools" && pwd)
host=$(realpath "$1")
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run SCRIPT ARGS...: runs tools/SCRIPT into $out, $err and $status; a script
# that does not stop is ended after 60 s.
run() {
  timeout 60 "$tools/$1" "${@:2}" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out") err=$(cat "$scratch/err")
}
fail() {
  echo "FAIL: $1 (status $status)" >&2
  echo "--- stdout ---" >&2; head -5 <<<"$out" >&2
  echo "--- stderr ---" >&2; head -5 <<<"$err" >&2
  failed=1
}

# Hosts that are no trace-decode: one that prints anything but a catalogue.
printf '#!/bin/sh\necho "0x9540 not a catalogue"\n' >"$scratch/junk-host"
chmod +x "$scratch/junk-host"

# A script, then its arguments, one case a line ('' an empty argument, HOST
# the host, JUNK the host above).
while read -r line; do
  eval "args=($line)"
  args=("${args[@]/#HOST/$host}")
  args=("${args[@]/#JUNK/$scratch/junk-host}")
  run "${args[@]}"
  if [ "$status" -ne 2 ] || [ -n "$out" ] || [[ $err != *"usage: tools/${args[0]} "* ]]; then
    fail "${args[*]}: expected the usage and exit status 2"
  fi
done <<EOF
record-variants.sh HOST
record-variants.sh HOST abc
record-variants.sh HOST -1
record-variants.sh HOST 1.5
record-variants.sh HOST ''
record-variants.sh HOST 10 x
record-variants.sh HOST 10 -3
record-variants.sh HOST 10 ''
record-variants.sh HOST 10 7 1
record-variants.sh HOST --help
record-variants.sh true 10
record-variants.sh false 10
record-variants.sh JUNK 10
record-variants.sh no-such-trace-decode 10
record-variants.sh /nonexistent/trace-decode 10
fuzz.sh abc
fuzz.sh 0
fuzz.sh -5
fuzz.sh 1.5
fuzz.sh ''
fuzz.sh 10 20
fuzz.sh 2147483648
fuzz.sh 4294967298
fuzz.sh 000000000004294967296
fuzz.sh 123456789012345678901234567890
fuzz.sh --help 10
test.sh x
test.sh --help x
decode-samples.sh x
test-windows.sh --
folder-cycles.sh x
EOF

for script in record-variants.sh fuzz.sh test.sh decode-samples.sh test-windows.sh folder-cycles.sh; do
  run "$script" --help
  if [ "$status" -ne 0 ] || [[ $out != "usage: tools/$script "* ]] || [ -n "$err" ]; then
    fail "$script --help: expected the usage on standard output and exit status 0"
  fi
done

# The host as a path from the caller's folder, a scratch folder: the same
# lines as with its absolute path. (A link to it: the host follows links to
# find the plug-in beside it.)
mkdir "$scratch/caller"
ln -s "$host" "$scratch/caller/host"
cd "$scratch"
run record-variants.sh "$host" 50 7
absolute=$out
run record-variants.sh caller/host 50 7
[ "$status" -eq 0 ] && [ "$(wc -l <<<"$out")" -eq 50 ] && [ "$out" = "$absolute" ] ||
  fail "record-variants.sh caller/host 50 7: expected the 50 lines of the absolute path"
run record-variants.sh caller/host 0
[ "$status" -eq 0 ] && [ -z "$out" ] && [ -z "$err" ] || fail "record-variants.sh caller/host 0: expected no line"

[ "$failed" -eq 0 ] && echo "scripts: every argument check held"
exit "$failed"
