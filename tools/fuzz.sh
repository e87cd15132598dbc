#!/usr/bin/env bash
# Builds the libFuzzer target with clang++ and runs it for a bounded time
# (default 60 s) from seeds made of samples/*.records and the corpus of the
# earlier runs. Fails on any crash, leak, timeout or sanitizer report.
#   tools/fuzz.sh [SECONDS]
# SECONDS from 1 to 2147483647: libFuzzer keeps -max_total_time in an int,
# and a larger number would wrap round (4294967298 stops after about 2 s,
# 4294967296 and 2147483648 never stop).
# fuzz-out/corpus grows from run to run, and an input that made the target
# fail is kept in fuzz-out/artifacts, never deleted: every later run tries the
# kept inputs first and fails while one of them still does. Once its cause is
# fixed, its record belongs in the tests of the message it broke.
# MORVIK_WARNINGS_AS_ERRORS=ON makes any warning fail the build.
set -euo pipefail
usage="usage: tools/fuzz.sh [SECONDS] (SECONDS a whole number from 1 to 2147483647, default 60)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
seconds=${1-60}
if [ $# -gt 1 ] || ! [[ $seconds =~ ^0*([1-9][0-9]{0,9})$ ]] || [ "${BASH_REMATCH[1]}" -gt 2147483647 ]; then
  echo "$usage" >&2
  exit 2
fi
seconds=${BASH_REMATCH[1]}
cd "$(dirname "$0")/.."

cxx=""
# clang++, else the newest versioned clang++-N on the path.
versioned=$(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -u -t- -k2 -nr || true)
for candidate in clang++ $versioned; do
  if command -v "$candidate" >/dev/null; then cxx=$candidate; break; fi
done
[ -n "$cxx" ] || { echo "fuzz.sh: no clang++ found (Debian: apt-get install clang libclang-rt-dev)" >&2; exit 1; }

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVIK_FUZZ=ON -DMORVIK_TESTS=OFF -DMORVIK_WARNINGS_AS_ERRORS="${MORVIK_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 4)" --target fuzz-decoder make-fuzz-seeds

out=fuzz-out
# Only the seeds are made afresh, from the samples as they are now.
rm -rf "$out/seeds"
mkdir -p "$out/corpus" "$out/seeds" "$out/artifacts"
"$dir/bin/make-fuzz-seeds" "$out/seeds" samples/*.records

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
shopt -s nullglob
kept=("$out"/artifacts/*)
if [ ${#kept[@]} -gt 0 ]; then
  echo "fuzz.sh: trying the ${#kept[@]} kept input(s) in $out/artifacts"
  if ! "$dir/bin/fuzz-decoder" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/artifacts/" "${kept[@]}"; then
    echo "fuzz.sh: a kept input in $out/artifacts still makes the target fail (see above)" >&2
    exit 1
  fi
fi
before=("$out"/corpus/*)
if ! "$dir/bin/fuzz-decoder" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/artifacts/" "$out/corpus" "$out/seeds"; then
  echo "fuzz.sh: the target failed (see above); the input is kept in $out/artifacts" >&2
  exit 1
fi
after=("$out"/corpus/*)
echo "fuzz.sh: no fault in ${seconds} s; corpus of ${#after[@]} inputs in $out/corpus (${#before[@]} before this run)"
