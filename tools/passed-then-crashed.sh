#!/usr/bin/env bash
# Tells whether every test that failed in a ctest run failed for Wine alone,
# so that it may run once more: either it reported all its checks passed and
# then ended with a segmentation fault (its output has a GoogleTest
# "[  PASSED  ]" line and no "[  FAILED  ]" line, and the signal ended it, as
# ctest lists it (SEGFAULT) or, for a test program that `cmake -E env` runs
# (as the Windows build runs them under Wine), as the last line of its output
# says ("Segmentation fault", cmake's report)); or it never started, Wine's
# own client error its only output ("wine client error:..."). Under Wine
# (8.0) both come from Wine as a process ends or starts (see
# tools/test-windows.sh); any other failure is the test's own.
#   tools/passed-then-crashed.sh BUILD_DIR CTEST_OUTPUT
# CTEST_OUTPUT is what ctest printed for its last run in BUILD_DIR, whose
# Testing/Temporary/LastTest.log holds each test's output. Prints each such
# test's name and why, one a line, and exits 0 when every failed test is one;
# else names on standard error each failed test that is not, and why, and
# exits 1.
set -euo pipefail
usage="usage: tools/passed-then-crashed.sh BUILD_DIR CTEST_OUTPUT (CTEST_OUTPUT what ctest printed for its last run in BUILD_DIR)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 2 ] || { echo "$usage" >&2; exit 2; }
log=$1/Testing/Temporary/LastTest.log
for file in "$log" "$2"; do
  [ -f "$file" ] || { echo "passed-then-crashed.sh: no $file" >&2; exit 1; }
done

# ctest's list of the failed tests, "  12 - NAME (SEGFAULT)", as REASON<tab>NAME
# lines; then each test's output in the log, from "N/M Test: NAME" to
# "<end of output>".
failed() {
  sed -n '/^The following tests FAILED:/,/^[^[:space:]]/ s/^[[:space:]]\+[0-9]\+ - \(.*\) (\([^()]*\))$/\2\t\1/p' "$1"
}
list=$(failed "$2")
[ -n "$list" ] || { echo "passed-then-crashed.sh: $2 lists no failed test" >&2; exit 1; }
awk -F '\t' '
  FNR == NR { reason[$2] = $1; order[++failed] = $2; next }
  /^[0-9]+\/[0-9]+ Test: / { test = substr($0, index($0, ": ") + 2); output = 0; next }
  $0 == "<end of output>" { test = ""; next }
  test != "" && $0 == "Output:" { output = 1; next }
  output == 1 { output = 2; next }  # the line under "Output:"
  output == 2 && $0 != "" { lines[test]++; if (/^wine client error:/) wineLines[test]++ }
  test != "" && /^\[  PASSED  \] [0-9]+ tests?\./ { passed[test] = 1 }
  test != "" && /^\[  FAILED  \]/ { checkFailed[test] = 1 }
  test != "" && $0 != "" { last[test] = $0 }
  END {
    status = 0
    for (i = 1; i <= failed; ++i) {
      name = order[i]
      segfault = reason[name] == "SEGFAULT" || last[name] == "Segmentation fault"
      if (segfault && passed[name] && !checkFailed[name]) {
        print name " (every check passed, then a segmentation fault)"
        continue
      }
      if (lines[name] > 0 && lines[name] == wineLines[name]) {
        print name " (it never started: Wine'"'"'s client error its only output)"
        continue
      }
      why = "every check passed, but it did not end with a segmentation fault"
      if (checkFailed[name]) why = "a check failed"
      else if (!passed[name]) why = "it did not report every check passed"
      print "passed-then-crashed.sh: " name " (" reason[name] "): " why > "/dev/stderr"
      status = 1
    }
    exit status
  }
' <(echo "$list") "$log"
