#!/usr/bin/env bash
# Builds and runs every test, in the normal and in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)
for config in release sanitize; do
  dir=build-test-$config
  extra=()
  [ "$config" = sanitize ] && extra=(-DMORVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
  [ "$config" = release ] && extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  cmake -S . -B "$dir" -G Ninja "${extra[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
