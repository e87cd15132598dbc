#!/usr/bin/env bash
# Builds the libFuzzer target with clang++ and runs it for a bounded time
# (default 60 s) from seeds made of samples/*.records plus the kept
# regression inputs. Fails on any crash, leak, timeout or sanitizer report.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cxx=""
# clang++, else the newest versioned clang++-N on the path.
versioned=$(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -u -t- -k2 -nr || true)
for candidate in clang++ $versioned; do
  if command -v "$candidate" >/dev/null; then cxx=$candidate; break; fi
done
[ -n "$cxx" ] || { echo "fuzz.sh: no clang++ found" >&2; exit 1; }

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVIK_FUZZ=ON -DMORVIK_TESTS=OFF >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 4)" --target fuzz-decoder make-fuzz-seeds

out=fuzz-out
rm -rf "$out"
mkdir -p "$out/corpus" "$out/seeds" "$out/artifacts"
"$dir/bin/make-fuzz-seeds" "$out/seeds" samples/*.records

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The kept crash inputs first, one run each; then the bounded run.
kept=()
if compgen -G "tests/fuzz/regressions/*" >/dev/null; then
  kept=(tests/fuzz/regressions)
  "$dir/bin/fuzz-decoder" -runs=0 tests/fuzz/regressions/*
fi
"$dir/bin/fuzz-decoder" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/artifacts/" "$out/corpus" "$out/seeds" "${kept[@]}"
echo "fuzz.sh: no fault in ${seconds} s"
