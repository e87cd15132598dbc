#!/usr/bin/env bash
# Builds the plug-in and the host, and decodes the bundled sample records. The
# build's progress and errors go to standard error, the decoded text alone to
# standard output.
set -euo pipefail
usage="usage: tools/decode-samples.sh (no arguments: builds the host and the plug-in and decodes samples/*.records)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
failed() {
  echo "decode-samples.sh: $1 failed; its messages are above" >&2
  exit 1
}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2 || failed "configuring the build"
cmake --build build -j "$(nproc 2>/dev/null || echo 4)" --target trace-decode morvik_nokia >&2 ||
  failed "the build"
exec build/bin/trace-decode samples/*.records
