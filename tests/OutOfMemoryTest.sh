#!/usr/bin/env bash
# Memory running out anywhere in a run of the host: the host is run once for
# every allocation it makes, with that one allocation failing (SHIM,
# preloaded, fails the N-th one), over two records files and for its
# catalogue. KIND is what fails: "new", each call of operator new; "malloc",
# each call of malloc, calloc or realloc made by anything but operator new
# (the C library's, the dynamic loader's, the C++ runtime's). Every run must
# end by itself with exit status 0, 1 or 2, never abort: status 0 with the
# whole output and nothing on standard error; 1 or 2 with one message on
# standard error that memory ran out (never that the plug-in registers no
# record type or gives no catalogue), and, when any record was decoded, every
# record of the first file in the output (but one whose line could not be
# read, which the message names).
# A failed malloc is told in the C library's words too: "Cannot allocate
# memory" (a records file not opened, and then none of its records is
# expected), and, when loading the plug-in fails (status 2), in the dynamic
# loader's own, which need not name memory at all ("cannot create shared
# object descriptor"; "No such file or directory" when it had no memory for
# the path it was trying): that message only has to say that the plug-in
# could not be loaded.
#   tests/OutOfMemoryTest.sh KIND HOST SHIM FILE1 FILE2
set -uo pipefail
kind=$1 host=$2 shim=$3 first=$4 second=$5
case $kind in
new) fail_var=MORVIK_FAIL_NEW count_var=MORVIK_COUNT_NEW counted="operator new calls" ;;
malloc) fail_var=MORVIK_FAIL_MALLOC count_var=MORVIK_COUNT_MALLOC counted="malloc calls" ;;
*)
  echo "usage: tests/OutOfMemoryTest.sh new|malloc HOST SHIM FILE1 FILE2" >&2
  exit 2
  ;;
esac
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# The lines of the first file's records, as their headings name them.
first_lines() { sed -n "s|^=== record [0-9]* (\\($first, line [0-9]*\\)).*|\\1|p" "$1" | sort; }

# Whether standard error ($scratch/err) is one message that memory ran out,
# as a run that ended with status $1 may tell it.
tells_out_of_memory() {
  [ "$(wc -l <"$scratch/err")" -eq 1 ] || return 1
  grep -q "out of memory" "$scratch/err" && return 0
  [ "$kind" = malloc ] || return 1
  grep -q "Cannot allocate memory" "$scratch/err" ||
    { [ "$1" -eq 2 ] && grep -q "^trace-decode: cannot load the plug-in " "$scratch/err"; }
}

# each_failing_allocation ARGS...: runs the host with ARGS once without a
# failing allocation, counting them, then once with each failing.
each_failing_allocation() {
  env "$count_var=1" LD_PRELOAD="$shim" "$host" "$@" >"$scratch/whole.out" 2>"$scratch/count"
  local calls
  calls=$(sed -n "s/^$counted: //p" "$scratch/count")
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
      env "$fail_var=$n" LD_PRELOAD="$shim" "$host" "$@" >"$scratch/out" 2>"$scratch/err"
      status=$?
    } 2>/dev/null
    why=""
    case $status in
    0)
      cmp -s "$scratch/out" "$scratch/whole.out" && [ ! -s "$scratch/err" ] ||
        why="exit status 0 without the whole output, or with a message"
      ;;
    1 | 2)
      if grep -q -e " registers no record type$" -e " gives no catalogue$" "$scratch/err"; then
        why="memory ran out, told as a plug-in that has no record type or no catalogue"
      elif ! tells_out_of_memory "$status"; then
        why="not one message that memory ran out"
      elif grep -q "^=== record " "$scratch/out" && ! grep -q "^trace-decode: cannot open $first: " "$scratch/err"; then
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
        echo "FAIL: $*, $kind call $n failing: $why; standard error:" >&2
        head -3 "$scratch/err" >&2
      fi
    fi
  done
  echo "$*: $calls runs, each with one $kind call failing; $wrong wrong, $aborted of them ended abnormally"
  failed=$((failed + wrong))
}

each_failing_allocation "$first" "$second"
each_failing_allocation --catalogue
[ "$failed" -eq 0 ]
