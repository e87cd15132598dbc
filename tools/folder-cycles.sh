#!/usr/bin/env bash
# Checks that no source folder includes a folder that includes it back: reads
# the #include "folder/.../file" lines of every .h and .cpp file, prints the
# folders in dependency order (each after the folders it includes) and fails
# on a cycle. A subfolder (plugin/catalogue, platform/l3) counts as a folder of
# its own; a file anywhere under tests/ counts as tests/.
set -euo pipefail
usage="usage: tools/folder-cycles.sh (no arguments: checks that no source folder includes one that includes it back)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
[ $# -eq 0 ] || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
edges=$(git ls-files '*.h' '*.cpp' | while read -r file; do
  from=$(dirname "$file")
  case $from in tests/*) from=tests ;; esac
  sed -n 's#^\#include "\([A-Za-z0-9_/]*\)/[^/]*"#\1#p' "$file" | while read -r to; do
    [ -d "$to" ] && [ "$to" != "$from" ] && echo "$to $from"
  done
done | sort -u)
loops=$(tsort <<<"$edges" 2>&1 >/dev/null || true)
if [ -n "$loops" ]; then
  echo "folder-cycles: a folder includes one that includes it back:"
  grep -v "input contains a loop" <<<"$loops" | sed 's/^tsort: /  /'
  exit 1
fi
echo "folder order: $(tsort <<<"$edges" | tr '\n' ' ')"
