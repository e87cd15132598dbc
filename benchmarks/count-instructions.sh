#!/usr/bin/env bash
# Instructions per record of the benchmark's three ways, counted by callgrind:
# a measure that a busy machine does not disturb (valgrind's own allocator
# stands in for the C library's, so allocation costs differ from a real run).
#   benchmarks/count-instructions.sh [BUILD_DIR] [PASSES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build} passes=${2:-5}
bench=$build/bin/decode-benchmark
[ -x "$bench" ] || {
  echo "count-instructions.sh: no $bench: build it with cmake --build $build --target decode-benchmark" \
    "(needs Google Benchmark, Debian: libbenchmark-dev)" >&2
  exit 2
}
command -v valgrind >/dev/null || { echo "count-instructions.sh: needs valgrind" >&2; exit 2; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT

count() {  # count(WAY): instructions inside passes<WAY>
  valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect="*passes<*::$1>*" "$bench" --passes "$passes" >/dev/null 2>&1
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}
records=$("$bench" --passes 1 | awk '{ print $1 }')
floor=$(count FloorWay) sink=$(count SinkWay) text=$(count StringWay)
awk -v n=$((records * passes)) -v f="$floor" -v s="$sink" -v t="$text" 'BEGIN {
  printf "instructions per record: floor %.0f, decodeToSink %.0f (%.2f x), decodeToString + info %.0f (%.2f x)\n",
    f / n, s / n, s / f, t / n, t / f }'
