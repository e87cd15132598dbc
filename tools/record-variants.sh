#!/usr/bin/env bash
# Writes COUNT variants of the sample records to standard output, one record
# per line: a sample record's payload cut short, with bits flipped, lengthened
# with random octets, or with its message id or header kind swapped for
# another one. The same HOST, COUNT and SEED give the same lines.
#   tools/record-variants.sh HOST COUNT [SEED]
# HOST is a trace-decode binary (its catalogue gives the message ids), a path
# from the caller's folder or a command on the PATH; COUNT and SEED (default
# 1) are non-negative integers.
set -euo pipefail
usage="usage: tools/record-variants.sh HOST COUNT [SEED] (COUNT and SEED non-negative integers)"
[ "$*" = --help ] && { echo "$usage"; exit 0; }
usage() {
  echo "$usage" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 3 ] || usage
host=$1 count=$2 seed=${3-1}
[[ $count =~ ^[0-9]+$ && $seed =~ ^[0-9]+$ ]] || usage
# The host as the caller named it, before the samples' folder is entered.
if [[ $host == */* ]]; then
  folder=$(cd "$(dirname "$host")" 2>/dev/null && pwd) || folder=/nonexistent
  host=$folder/${host##*/}
fi
if ! command -v "$host" >/dev/null; then
  echo "record-variants.sh: no HOST $1" >&2
  usage
fi
cd "$(dirname "$0")/.."
ids=$(mktemp)
trap 'rm -f "$ids"' EXIT
# HOST answers as a trace-decode: its catalogue, an id and three texts a
# line, tab-separated.
if ! "$host" --catalogue </dev/null >"$ids" || ! grep -q . "$ids" ||
  grep -qvE $'^0x[0-9A-F]{4,8}\t[^\t]*\t[^\t]*\t[^\t]*$' "$ids"; then
  echo "record-variants.sh: HOST $1 does not answer --catalogue as a trace-decode does" >&2
  usage
fi
cat samples/*.records | awk -v count="$count" -v seed="$seed" '
  function hex(v) { return sprintf("%02X", v) }
  function octet(s) { return index("0123456789ABCDEF", toupper(substr(s, 1, 1))) * 16 - 16 + index("0123456789ABCDEF", toupper(substr(s, 2, 1))) - 1 }
  function flip(v, bit,   p) { p = 2 ^ bit; return (int(v / p) % 2) ? v - p : v + p }
  NR == FNR { ids[++nid] = $1; next }
  { sub(/#.*/, "") }
  NF >= 4 { line[++n] = $0; kinds[++nkind] = $2 }
  END {
    srand(seed)
    for (r = 0; r < count; r++) {
      np = split(line[int(rand() * n) + 1], f, " ") - 4
      for (i = 1; i <= np; i++) p[i] = octet(f[i + 4])
      kind = f[2]; id = f[3]; how = int(rand() * 5)
      if (how == 0) np = int(rand() * (np + 1))                       # cut short
      else if (how == 1) {                                            # bits flipped
        for (k = int(rand() * 4) + 1; k > 0 && np > 0; k--) { i = int(rand() * np) + 1; p[i] = flip(p[i], int(rand() * 8)) }
      } else if (how == 2) {                                          # lengthened
        for (k = int(rand() * 200) + 1; k > 0; k--) p[++np] = int(rand() * 256)
      } else if (how == 3) id = ids[int(rand() * nid) + 1]            # another message
      else kind = kinds[int(rand() * nkind) + 1]                      # another header
      out = f[1] " " kind " " id " " f[4]
      for (i = 1; i <= np; i++) out = out " " hex(p[i])
      print out
    }
  }' "$ids" -
