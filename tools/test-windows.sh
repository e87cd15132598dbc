#!/usr/bin/env bash
# Cross-builds the plug-in as the 32-bit Windows DLL (MinGW-w64 i686), runs
# every test against it under Wine (the export check among them), and checks
# that the Windows host decodes the samples to the same bytes as the native one.
# MORVIK_WARNINGS_AS_ERRORS=ON makes any warning fail the build.
set -euo pipefail
usage="usage: tools/test-windows.sh (no arguments: cross-builds the Windows DLL and runs every test under Wine)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)
dir=build-win32

# A throw-away Wine prefix. The Wine server ends a few seconds after the last
# Windows program in the prefix has ended, and a test program that starts as
# it goes fails before it runs ("wine client error: ... Connection reset by
# peer"). So one program, a command prompt waiting on its input, runs from
# before the tests to the end of the script: the server and its helper
# processes stay up, started here with their output to /dev/null (a helper
# started by a test program would hold the test's output pipe open). The
# tests' own fixture does the same for the length of each ctest run.
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
keeper=
cleanup() {
  if [ -n "$keeper" ]; then
    kill "$keeper" 2>/dev/null || true
    wait "$keeper" || true
  fi
  wineserver -k 2>/dev/null || true  # the server and its helpers at once, before their prefix goes
  rm -rf "$scratch"
}
trap cleanup EXIT
wineboot --init >/dev/null 2>&1  # creates the prefix
wineserver --wait
tests/windows/KeepWineUp.sh keep wine $$ </dev/null >/dev/null 2>&1 &
keeper=$!
tests=(--test-dir "$dir" --output-on-failure -j "$jobs")

cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_WARNINGS_AS_ERRORS="${MORVIK_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$dir" -j "$jobs"
# Under Wine (8.0) a test program now and then ends with a segmentation fault
# after it has reported every check passed (in 5 of 25 runs of all the tests,
# about one test program's run in 1,000 to 2,000), a different test each time and
# never natively or under the sanitizers. The fault is Wine's: as the program
# ends (NtTerminateProcess), a thread that Wine has just started, still on its
# first call to the Wine server, gets the signal that stops it, and Wine's
# signal handler faults looking for the thread's data, not yet set up. No code
# of the program is on any stack, and the tests it struck were ones that
# decode nothing and make no thread. So a test that failed so runs once more,
# as does one that never started, Wine's client error its only output (the
# server kept up above makes that rare); any other failure, or one of those
# failing again, fails the run (tools/passed-then-crashed.sh tells them).
if ! ctest "${tests[@]}" --no-tests=error | tee "$scratch/ctest.out"; then
  if ! tools/passed-then-crashed.sh "$dir" "$scratch/ctest.out" >"$scratch/again"; then
    echo "test-windows: tests failed (see above)" >&2
    exit 1
  fi
  echo "test-windows: running once more the tests that failed for Wine alone:" >&2
  sed 's/^/  /' "$scratch/again" >&2
  ctest "${tests[@]}" --rerun-failed
  echo "test-windows: they passed when run again" >&2
fi

# The same texts, byte for byte, from the native and the Windows host: the
# samples, the host test's records (malformed lines among them) and variants
# of the samples give the same standard output, standard error and exit
# status; and the catalogue.
native=build  # the native build of tools/test.sh and tools/decode-samples.sh
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVIK_WARNINGS_AS_ERRORS="${MORVIK_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$native" -j "$jobs" --target trace-decode
# Variants of the samples: cut short, bits flipped, lengthened, another
# message id or header kind.
tools/record-variants.sh "$native/bin/trace-decode" 4000 >"$scratch/variants.records"
decode() {  # decode NAME HOST...: runs the host into $scratch/NAME.*
  local name=$1 status=0
  shift
  "$@" samples/*.records tests/data/host.records "$scratch/variants.records" \
    >"$scratch/$name.out" 2>"$scratch/$name.err" || status=$?
  echo "$status" >"$scratch/$name.status"
  "$@" --catalogue >"$scratch/$name.catalogue"
}
decode native "$native/bin/trace-decode"
decode windows wine "$dir/bin/trace-decode.exe"
for part in out err status catalogue; do
  if ! cmp "$scratch/native.$part" "$scratch/windows.$part"; then
    diff "$scratch/native.$part" "$scratch/windows.$part" | head -40 || true
    echo "test-windows: the Windows host's $part differs from the native one" >&2
    exit 1
  fi
done
echo "test-windows: $(grep -c '^=== record' "$scratch/native.out") records decode to the same text on both targets"
