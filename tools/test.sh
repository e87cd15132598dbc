#!/usr/bin/env bash
# Builds and runs every test, in the normal and in the sanitizer build. Fails
# when a build has no tests to run (GoogleTest missing), never passing on
# nothing. MORVIK_WARNINGS_AS_ERRORS=ON makes any warning fail the build.
set -euo pipefail
usage="usage: tools/test.sh (no arguments: builds and runs every test, in the normal and the sanitizer build)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
tools/folder-cycles.sh
jobs=$(nproc 2>/dev/null || echo 4)
# The normal build in build/, the folder of tools/decode-samples.sh and the
# README's commands (so that they find it built, in any order), with the
# options this script needs set whatever they were; the sanitizer build apart.
for dir in build build-test-sanitize; do
  extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVIK_SANITIZE=OFF -DMORVIK_TESTS=ON -DMORVIK_FUZZ=OFF)
  [ "$dir" = build-test-sanitize ] && extra=(-DMORVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  cmake -S . -B "$dir" -G Ninja "${extra[@]}" \
    -DMORVIK_WARNINGS_AS_ERRORS="${MORVIK_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  tests=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: *//p')
  if [ "${tests:-0}" -eq 0 ]; then
    echo "test.sh: $dir has no tests: GoogleTest was not found, so they were not built." >&2
    echo "test.sh: install it (Debian: apt-get install libgtest-dev) and run tools/test.sh again." >&2
    exit 1
  fi
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs"
done
