#!/usr/bin/env bash
# Runs the Google Benchmark programs of the `bench` preset (build them first:
# `cmake --preset bench && cmake --build --preset bench`).
#
#   bench/run.sh --short   CI: the two smallest sizes of every benchmark, one short repetition,
#                          so the programs keep building and running (well under a minute),
#                          and the cold whole-process runs on the smallest file (bench/cold.sh).
#   bench/run.sh           the full run: every size, 5 repetitions each (median, mean, stddev
#                          and cv reported), console output plus one JSON file per program in
#                          $OUT (default build/bench/results), then the peak memory of loading
#                          10^6 entities, the cold whole-process runs (bench/cold.sh) and a
#                          summary of the figures (bench/summary.py).
#
# Environment: BUILD_DIR (default build/bench), OUT (default $BUILD_DIR/results),
# REPETITIONS (default 5), ONLY (a regular expression: run only the programs it matches).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build/bench}
BIN=$BUILD_DIR/bin
OUT=${OUT:-$BUILD_DIR/results}
REPETITIONS=${REPETITIONS:-5}
ONLY=${ONLY:-.}

mode=full
case "${1:-}" in
  --short) mode=short ;;
  "") ;;
  *)
    echo "usage: bench/run.sh [--short]" >&2
    exit 2
    ;;
esac

shopt -s nullglob
programs=()
for p in "$BIN"/*_bench; do
  [[ -x $p && $(basename "$p") =~ $ONLY ]] && programs+=("$p")
done
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs in $BIN (build the bench preset first)" >&2
  exit 1
fi

# The first two listed instances of every family (the name without its numeric arguments).
# Sizes are registered in ascending order, and two points keep complexity fits working.
short_filter() {
  "$1" --benchmark_list_tests=true | awk '
    { family = $0; gsub(/\/([A-Za-z_]+:)?[0-9]+/, "", family)
      if (++seen[family] <= 2) { gsub(/[][().*+?^$|\\{}]/, "\\\\&"); names = names sep "^" $0 "$"; sep = "|" } }
    END { print names }'
}

if [ $mode = short ]; then
  start=$(date +%s)
  for p in "${programs[@]}"; do
    echo "=== $(basename "$p") (short)"
    "$p" --benchmark_filter="$(short_filter "$p")" --benchmark_min_time=0.01 \
      --benchmark_repetitions=1
  done
  if [ "$ONLY" = . ]; then bench/cold.sh --short; fi
  echo "=== short benchmark run: $(($(date +%s) - start)) s"
  exit 0
fi

mkdir -p "$OUT"
echo "=== $(date -u '+%Y-%m-%d %H:%M UTC'), $(uptime | sed 's/.*load average/load average/')"
for p in "${programs[@]}"; do
  name=$(basename "$p")
  echo "=== $name"
  "$p" --benchmark_repetitions="$REPETITIONS" --benchmark_report_aggregates_only=true \
    --benchmark_out="$OUT/$name.json" --benchmark_out_format=json
done

# Peak memory of loading 10^6 entities, each load in a process of its own; the base is the
# same process loading nothing.
if [ -x "$BIN/load_peak_memory" ] && [ -x /usr/bin/time ]; then
  echo "=== peak memory of loading 10^6 entities"
  : >"$OUT/peak_memory.txt"
  for enc in cp932 utf8; do
    file=$OUT/peak-$enc.txt
    "$BIN/load_peak_memory" write "$file" 1000000 "$enc" >"$OUT/peak-$enc.out"
    /usr/bin/time -f "maxrss_kb %M" -a -o "$OUT/peak-$enc.out" \
      "$BIN/load_peak_memory" load "$file" >>"$OUT/peak-$enc.out"
    rm -f "$file"
    echo "$enc $(tr '\n' ' ' <"$OUT/peak-$enc.out")" | tee -a "$OUT/peak_memory.txt"
  done
  /usr/bin/time -f "maxrss_kb %M" -o "$OUT/peak-base.out" "$BIN/load_peak_memory" load - \
    >/dev/null
  echo "base $(cat "$OUT/peak-base.out")" | tee -a "$OUT/peak_memory.txt"
fi

if [ "$ONLY" = . ]; then OUT=$OUT BUILD_DIR=$BUILD_DIR bench/cold.sh; fi

echo "=== $(date -u '+%Y-%m-%d %H:%M UTC'), $(uptime | sed 's/.*load average/load average/')"
if command -v python3 >/dev/null; then
  python3 bench/summary.py "$OUT" | tee "$OUT/summary.md"
fi
