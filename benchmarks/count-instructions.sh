#!/usr/bin/env bash
# Instructions per record of the benchmark's three ways, on the sample stream
# and on the mutated one, counted by callgrind: a measure that a busy machine
# does not disturb. The counted passes run as Ratios times them, with the
# benchmark's heap counting off.
#   benchmarks/count-instructions.sh [BUILD_DIR] [PASSES]
set -euo pipefail
usage="usage: benchmarks/count-instructions.sh [BUILD_DIR] [PASSES] (BUILD_DIR from the current folder, default the top folder's build, holding bin/decode-benchmark; PASSES a whole number from 1 to 9999, default 5)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
build=${1-build} passes=${2-5}
if [ $# -gt 2 ] || [ -z "$build" ] || [[ $build == -* ]] || ! [[ $passes =~ ^[1-9][0-9]{0,3}$ ]]; then
  echo "$usage" >&2
  exit 2
fi
# A BUILD_DIR given is taken from the caller's folder; the default is the top
# folder's build. Absolute, so that the hint below works from any folder.
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then build=$top/build; elif [[ $build != /* ]]; then build=$PWD/$build; fi
cd "$top"
bench=$build/bin/decode-benchmark
[ -x "$bench" ] || {
  echo "count-instructions.sh: no $bench: build it with" \
    "cmake -S $top -B $build -G Ninja && cmake --build $build --target decode-benchmark" \
    "(needs Google Benchmark, Debian: libbenchmark-dev)" >&2
  exit 2
}
command -v valgrind >/dev/null || { echo "count-instructions.sh: needs valgrind" >&2; exit 2; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT

count() {  # count(WAY STREAM): instructions inside passes<WAY>
  valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
    --toggle-collect="*passes<*::$1>*" "$bench" --passes "$passes" --stream "$2" >/dev/null 2>&1
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}
for stream in samples mutated; do
  records=$("$bench" --passes 1 --stream "$stream" | awk 'NR == 1 { print $1 }')
  floor=$(count FloorWay "$stream") sink=$(count SinkWay "$stream") text=$(count StringWay "$stream")
  awk -v s="$stream" -v n=$((records * passes)) -v f="$floor" -v k="$sink" -v t="$text" 'BEGIN {
    printf "%-8s instructions per record: floor %.0f, decodeToSink %.0f (%.2f x), decodeToString + info %.0f (%.2f x)\n",
      s, f / n, k / n, k / f, t / n, t / f }'
done
