#!/usr/bin/env bash
# Memory running out anywhere in a run of the host: the host is run once for
# every allocation it makes, with that one allocation failing (FAILING_NEW,
# preloaded, fails the N-th operator new), over two records files and for
# its catalogue. Every run must end by itself with exit status 0, 1 or 2,
# never abort: status 0 with the whole output and nothing on standard error;
# 1 or 2 with one message on standard error that memory ran out, and, when
# any record was decoded, every record of the first file in the output (but
# one whose line could not be read, which the message names).
#   tests/OutOfMemoryTest.sh HOST FAILING_NEW FILE1 FILE2
set -uo pipefail
host=$1 failing_new=$2 first=$3 second=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# The lines of the first file's records, as their headings name them.
first_lines() { sed -n "s|^=== record [0-9]* (\\($first, line [0-9]*\\)).*|\\1|p" "$1" | sort; }

# each_failing_allocation ARGS...: runs the host with ARGS once without a
# failing allocation, counting them, then once with each failing.
each_failing_allocation() {
  MORVIK_COUNT_NEW=1 LD_PRELOAD=$failing_new "$host" "$@" >"$scratch/whole.out" 2>"$scratch/count"
  local calls
  calls=$(sed -n 's/^operator new calls: //p' "$scratch/count")
  if ! [[ $calls =~ ^[0-9]+$ ]] || [ "$calls" -eq 0 ]; then
    echo "FAIL: $*: the run without a failing allocation counted none:" >&2
    cat "$scratch/count" >&2
    failed=$((failed + 1))
    return
  fi
  first_lines "$scratch/whole.out" >"$scratch/first.lines"
  local n status why missing named wrong=0 aborted=0
  for ((n = 1; n <= calls; n++)); do
    {  # (the shell's own report of an abort dropped)
      MORVIK_FAIL_NEW=$n LD_PRELOAD=$failing_new "$host" "$@" >"$scratch/out" 2>"$scratch/err"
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
      wrong=$((wrong + 1))
      if [ "$wrong" -le 10 ]; then
        echo "FAIL: $*, allocation $n failing: $why; standard error:" >&2
        head -3 "$scratch/err" >&2
      fi
    fi
  done
  echo "$*: $calls runs, each with one allocation failing; $wrong wrong, $aborted of them ended abnormally"
  failed=$((failed + wrong))
}

each_failing_allocation "$first" "$second"
each_failing_allocation --catalogue
[ "$failed" -eq 0 ]
