#!/usr/bin/env bash
# Times trace-decode end to end on a large records file: the records of
# samples/ repeated to COUNT records (default 200000). Prints records/s and
# the peak resident memory, also for a tenth of the records, so that a peak
# that grows with the record count shows.
#   benchmarks/time-host.sh [BUILD_DIR] [COUNT]
set -euo pipefail
usage="usage: benchmarks/time-host.sh [BUILD_DIR] [COUNT] (BUILD_DIR from the current folder, default the top folder's build, holding bin/trace-decode; COUNT a whole number from 10 to 100000000, default 200000)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
build=${1-build} count=${2-200000}
if [ $# -gt 2 ] || [ -z "$build" ] || [[ $build == -* ]] || ! [[ $count =~ ^[1-9][0-9]{1,8}$ ]] || [ "$count" -gt 100000000 ]; then
  echo "$usage" >&2
  exit 2
fi
# A BUILD_DIR given is taken from the caller's folder; the default is the top
# folder's build. Absolute, so that the hint below works from any folder.
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then build=$top/build; elif [[ $build != /* ]]; then build=$PWD/$build; fi
cd "$top"
host=$build/bin/trace-decode
[ -x "$host" ] || {
  echo "time-host.sh: no $host: build it with" \
    "cmake -S $top -B $build -G Ninja && cmake --build $build --target trace-decode" >&2
  exit 2
}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

records() {  # records(n): the sample records, repeated to n lines
  cat samples/*.records | sed 's/#.*//' | awk 'NF >= 4' |
    awk -v n="$1" '{ line[NR] = $0 } END { for (i = 0; i < n; i++) print line[i % NR + 1] }'
}

for n in $((count / 10)) "$count"; do
  records "$n" >"$dir/stream.records"
  start=$(date +%s.%N)
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$dir/rss" "$host" "$dir/stream.records" >/dev/null
  else
    "$host" "$dir/stream.records" >/dev/null
    echo "?" >"$dir/rss"
  fi
  end=$(date +%s.%N)
  awk -v n="$n" -v s="$start" -v e="$end" -v rss="$(cat "$dir/rss")" \
    'BEGIN { printf "%8d records: %6.2f s, %8.0f records/s, peak RSS %s KiB\n", n, e - s, n / (e - s), rss }'
done
