#!/usr/bin/env bash
# Memory running out anywhere in a run of the host: the host is run over two
# records files once for every allocation it makes, with that one allocation
# failing (FAILING_NEW, preloaded, fails the N-th operator new). Every run
# must end by itself with exit status 0, 1 or 2, never abort: status 0 with
# the whole output and nothing on standard error; 1 or 2 with one message on
# standard error that memory ran out, and, when any record was decoded, every
# record of the first file in the output.
#   tests/OutOfMemoryTest.sh HOST FAILING_NEW FILE1 FILE2
set -uo pipefail
host=$1 failing_new=$2 first=$3 second=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

MORVIK_COUNT_NEW=1 LD_PRELOAD=$failing_new "$host" "$first" "$second" >"$scratch/whole.out" 2>"$scratch/count"
calls=$(sed -n 's/^operator new calls: //p' "$scratch/count")
if ! [[ $calls =~ ^[0-9]+$ ]] || [ "$calls" -eq 0 ]; then
  echo "FAIL: the run without a failing allocation counted none:" >&2
  cat "$scratch/count" >&2
  exit 1
fi
# The lines of the first file's records, as their headings name them.
first_lines() { sed -n "s|^=== record [0-9]* (\\($first, line [0-9]*\\)).*|\\1|p" "$1" | sort; }
first_lines "$scratch/whole.out" >"$scratch/first.lines"

failed=0 aborted=0
for ((n = 1; n <= calls; n++)); do
  {  # (the shell's own report of an abort dropped)
    MORVIK_FAIL_NEW=$n LD_PRELOAD=$failing_new "$host" "$first" "$second" >"$scratch/out" 2>"$scratch/err"
    status=$?
  } 2>/dev/null
  why=""
  case $status in
  0)
    cmp -s "$scratch/out" "$scratch/whole.out" && [ ! -s "$scratch/err" ] ||
      why="exit status 0 without the whole output, or with a message"
    ;;
  1 | 2)
    if [ "$(wc -l <"$scratch/err")" -ne 1 ] || ! grep -q "out of memory" "$scratch/err"; then
      why="not one message that memory ran out"
    elif grep -q "^=== record " "$scratch/out"; then
      # Every record of the first file, but the one whose line could not be
      # read (named in the message).
      missing=$(first_lines "$scratch/out" | comm -23 "$scratch/first.lines" -)
      named=$(sed -n "s|^\\($first\\):\\([0-9]*\\): out of memory reading the line$|\\1, line \\2|p" "$scratch/err")
      [ -z "$missing" ] || [ "$missing" = "$named" ] || why="records decoded, but not every record of $first"
    fi
    ;;
  *)
    why="exit status $status"
    aborted=$((aborted + 1))
    ;;
  esac
  if [ -n "$why" ]; then
    failed=$((failed + 1))
    if [ "$failed" -le 10 ]; then
      echo "FAIL: allocation $n failing: $why; standard error:" >&2
      head -3 "$scratch/err" >&2
    fi
  fi
done
echo "out of memory: $calls runs, each with one failing allocation; $failed wrong, $aborted of them ended abnormally"
[ "$failed" -eq 0 ]
