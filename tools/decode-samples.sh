#!/usr/bin/env bash
# Builds the plug-in and the host, and decodes the bundled sample records.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 4)" --target trace-decode morvik_nokia >/dev/null
exec build/bin/trace-decode samples/*.records
