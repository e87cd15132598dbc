#!/usr/bin/env bash
# The arguments of the scripts in tools/ and benchmarks/, of .ci/run and of
# decode-benchmark: a count, seed or number of seconds that is not such a
# number, an argument to a script that takes none, or a HOST that is no
# trace-decode is a usage error (exit status 2, the usage on standard error,
# nothing on standard output, nothing run); --help alone prints the usage and
# exits 0; the benchmark scripts tell how to build what they lack; and
# record-variants.sh finds a host named relative to the caller's folder. And
# passed-then-crashed.sh, on the failures of a real ctest run, lets a test run
# once more only when it reported every check passed and then ended with a
# segmentation fault.
#   tests/ScriptsTest.sh HOST [BENCHMARK]
# HOST: a trace-decode binary; BENCHMARK: a decode-benchmark binary, where
# one is built.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
host=$(realpath "$1")
benchmark=${2-}
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run PROGRAM ARGS...: runs PROGRAM (an absolute path or one from the top
# folder) into $out, $err and $status; one that does not stop is ended after
# 60 s.
run() {
  local program=$1
  [[ $program == /* ]] || program=$top/$program
  timeout 60 "$program" "${@:2}" >"$scratch/out" 2>"$scratch/err"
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
  if [ "$status" -ne 2 ] || [ -n "$out" ] || [[ $err != *"usage: ${args[0]} "* ]]; then
    fail "${args[*]}: expected the usage and exit status 2"
  fi
done <<EOF
tools/record-variants.sh HOST
tools/record-variants.sh HOST abc
tools/record-variants.sh HOST -1
tools/record-variants.sh HOST 1.5
tools/record-variants.sh HOST ''
tools/record-variants.sh HOST 10 x
tools/record-variants.sh HOST 10 -3
tools/record-variants.sh HOST 10 ''
tools/record-variants.sh HOST 10 7 1
tools/record-variants.sh HOST --help
tools/record-variants.sh true 10
tools/record-variants.sh false 10
tools/record-variants.sh JUNK 10
tools/record-variants.sh no-such-trace-decode 10
tools/record-variants.sh /nonexistent/trace-decode 10
tools/fuzz.sh abc
tools/fuzz.sh 0
tools/fuzz.sh -5
tools/fuzz.sh 1.5
tools/fuzz.sh ''
tools/fuzz.sh 10 20
tools/fuzz.sh 2147483648
tools/fuzz.sh 4294967298
tools/fuzz.sh 000000000004294967296
tools/fuzz.sh 123456789012345678901234567890
tools/fuzz.sh --help 10
tools/test.sh x
tools/test.sh --help x
tools/decode-samples.sh x
tools/test-windows.sh --
tools/folder-cycles.sh x
tools/passed-then-crashed.sh
tools/passed-then-crashed.sh build
tools/passed-then-crashed.sh build out extra
benchmarks/count-instructions.sh --x
benchmarks/count-instructions.sh build abc
benchmarks/count-instructions.sh build 0
benchmarks/count-instructions.sh build 10000
benchmarks/count-instructions.sh build -5
benchmarks/count-instructions.sh '' 5
benchmarks/count-instructions.sh build 5 x
benchmarks/time-host.sh --x
benchmarks/time-host.sh build abc
benchmarks/time-host.sh build 0
benchmarks/time-host.sh build 9
benchmarks/time-host.sh build 100000001
benchmarks/time-host.sh build 123456789012345678901234567890
benchmarks/time-host.sh '' 1000
benchmarks/time-host.sh build 1000 x
.ci/run x
.ci/run --help x
EOF

for script in tools/record-variants.sh tools/fuzz.sh tools/test.sh tools/decode-samples.sh tools/test-windows.sh \
  tools/folder-cycles.sh tools/passed-then-crashed.sh benchmarks/count-instructions.sh benchmarks/time-host.sh .ci/run; do
  run "$script" --help
  if [ "$status" -ne 0 ] || [[ $out != "usage: $script "* ]] || [ -n "$err" ]; then
    fail "$script --help: expected the usage on standard output and exit status 0"
  fi
done

# The benchmark scripts on a build folder not built: exit status 2 and, on
# standard error, the commands that configure and build what they need.
for case in "benchmarks/time-host.sh trace-decode" "benchmarks/count-instructions.sh decode-benchmark"; do
  read -r script program <<<"$case"
  run "$script" "$scratch/unbuilt"
  hint="no $scratch/unbuilt/bin/$program: build it with cmake -S $top -B $scratch/unbuilt -G Ninja && cmake --build $scratch/unbuilt --target $program"
  [ "$status" -eq 2 ] && [ -z "$out" ] && [[ $err == *"$hint"* ]] ||
    fail "$script on a folder not built: expected the hint '$hint'"
done

# decode-benchmark: its own options are checked before anything runs, and
# Google Benchmark's that it does not know or cannot read; --passes takes
# none of those.
if [ -n "$benchmark" ]; then
  while read -r line; do
    eval "args=($line)"
    run "$benchmark" "${args[@]}"
    if [ "$status" -ne 2 ] || [ -n "$out" ] || [[ $err != *"usage: decode-benchmark "* ]]; then
      fail "decode-benchmark ${args[*]}: expected the usage and exit status 2"
    fi
  done <<EOF
--passes abc
--passes
--passes 0
--passes -1
--passes 1.5
--passes 10000
--passes 1 --stream other
--passes 1 --stream
--stream mutated
--passes 1 --benchmark_filter=Floor
--samples
--no-such-option
--benchmark_min_time=abc
EOF
  run "$benchmark" --help
  if [ "$status" -ne 0 ] || [[ $out != "usage: decode-benchmark "*--benchmark_filter* ]]; then
    fail "decode-benchmark --help: expected its usage, then Google Benchmark's options, and exit status 0"
  fi
fi

# passed-then-crashed.sh on a ctest run of tests that end as test programs
# do: a test that reported every check passed (GoogleTest's closing lines)
# and then ended with a segmentation fault may run again, and only such a
# test; each other failure is named, and why.
project=$scratch/ctest
mkdir "$project"
cat >"$project/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(failures NONE)
enable_testing()
set(passed "echo '[==========] 1 test from 1 test suite ran. (5 ms total)'; echo '[  PASSED  ] 1 test.'")
set(checkFailed "echo '[  PASSED  ] 2 tests.'; echo '[  FAILED  ] 1 test, listed below:'")
set(silent "true")
set(wineClient "echo 'wine client error:0: recvmsg: Connection reset by peer'")
set(wineClientAndChecks "echo 'wine client error:0: recvmsg: Connection reset by peer'; echo '[  PASSED  ] 1 test.'")
foreach(case ${CASES})
  string(REPLACE "=" ";" case ${case})
  list(GET case 0 name)
  list(GET case 1 output)
  list(GET case 2 end)
  add_test(NAME ${name} COMMAND sh -c "${${output}}; ${end}")
  # The same under cmake -E env, as the Windows build runs its test programs.
  add_test(NAME ${name}.env COMMAND ${CMAKE_COMMAND} -E env A=1 sh -c "${${output}}; ${end}")
endforeach()
EOF
# ctest_failures NAME=OUTPUT=END...: configures and runs the tests (OUTPUT
# passed, checkFailed or silent, END a shell command), then the script on the
# run.
ctest_failures() {
  local IFS=';'  # the cases as a CMake list
  rm -rf "$project/build"
  cmake -S "$project" -B "$project/build" "-DCASES=$*" >/dev/null &&
    ctest --test-dir "$project/build" -j 4 >"$project/ctest.out" 2>&1
  run tools/passed-then-crashed.sh "$project/build" "$project/ctest.out"
}
ok='Fine.test=passed=true'
segfault='kill -SEGV $$'
ctest_failures "$ok" "Suite.crashed=passed=$segfault" "Param/Suite.crashed/0=passed=$segfault" \
  "Suite.notStarted=wineClient=exit 1"
crashed='(every check passed, then a segmentation fault)'
notStarted="(it never started: Wine's client error its only output)"
[ "$status" -eq 0 ] && [ -z "$err" ] &&
  [ "$out" = "Suite.crashed $crashed"$'\n'"Suite.crashed.env $crashed"$'\n'"Param/Suite.crashed/0 $crashed"$'\n'"Param/Suite.crashed/0.env $crashed"$'\n'"Suite.notStarted $notStarted"$'\n'"Suite.notStarted.env $notStarted" ] ||
  fail "passed-then-crashed.sh: expected the two tests that passed, then crashed, and the one that never started"
for failure in "Suite.failed=checkFailed=exit 1" "Suite.failedCrashed=checkFailed=$segfault" \
  "Suite.silentCrash=silent=$segfault" "Suite.exitStatus=passed=exit 5" "Suite.aborted=passed=kill -ABRT \$\$" \
  "Suite.startedThenWineFailed=wineClientAndChecks=exit 1"; do
  name=${failure%%=*}
  ctest_failures "$ok" "Suite.crashed=passed=$segfault" "$failure"
  [ "$status" -eq 1 ] && [[ $err == *"$name ("* && $err == *"$name.env ("* && $err != *Suite.crashed* ]] ||
    fail "passed-then-crashed.sh: expected $name and $name.env named as failures, and only they"
done
ctest_failures "$ok"
[ "$status" -eq 1 ] && [[ $err == *"lists no failed test"* ]] ||
  fail "passed-then-crashed.sh: expected a run without failures refused"

# The host as a path from the caller's folder, a scratch folder: the same
# lines as with its absolute path. (A link to it: the host follows links to
# find the plug-in beside it.)
mkdir "$scratch/caller"
ln -s "$host" "$scratch/caller/host"
cd "$scratch"
run tools/record-variants.sh "$host" 50 7
absolute=$out
run tools/record-variants.sh caller/host 50 7
[ "$status" -eq 0 ] && [ "$(wc -l <<<"$out")" -eq 50 ] && [ "$out" = "$absolute" ] ||
  fail "record-variants.sh caller/host 50 7: expected the 50 lines of the absolute path"
run tools/record-variants.sh caller/host 0
[ "$status" -eq 0 ] && [ -z "$out" ] && [ -z "$err" ] || fail "record-variants.sh caller/host 0: expected no line"

[ "$failed" -eq 0 ] && echo "scripts: every argument check held"
exit "$failed"
