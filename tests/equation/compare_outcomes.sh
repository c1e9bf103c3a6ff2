#!/usr/bin/env bash
# The two sides of the arithmetic over the same texts and doubles
# (Outcomes.cpp): the x87 and MPFR must agree line for line on ParseNumber's
# extended value, the stored x, z, and Solve's answer or failure with its
# message.
#   compare_outcomes.sh <outcomes of one side> <outcomes of the other> <work folder>
set -euo pipefail
one=$1 other=$2 work=$3
mkdir -p "$work"
"$one" >"$work/one.txt"
"$other" >"$work/other.txt"
lines=$(wc -l <"$work/one.txt")
if cmp -s "$work/one.txt" "$work/other.txt"; then
  echo "the two sides agree on all $lines lines"
  rm -f "$work/one.txt" "$work/other.txt"
  exit 0
fi
differing=$(diff "$work/one.txt" "$work/other.txt" | grep -c '^<' || true)
echo "the two sides differ on $differing of $lines lines; the first ones (< $(basename "$one"), > $(basename "$other")):"
diff "$work/one.txt" "$work/other.txt" | head -40
exit 1
