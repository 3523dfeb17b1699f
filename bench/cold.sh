#!/usr/bin/env bash
# Whole-process (cold) benchmarks: what a user waits for, a fresh process every time. The Linux
# `tolvik`, once with the shape box ticked and once without (a settings file for each), answers OK (stdin "ok", no display, so the clipboard text goes to stdout, which goes to
# /dev/null) from a copy in a folder of its own with the exchange file beside it, restored before
# every run; `jwc dump` loads the same file and prints it; `iconv` decoding the same file to
# UTF-16 in its own process is the floor they are compared with. Files are generated host-like
# (bench/exchange_file_gen.h through gen_exchange_file).
#
#   bench/cold.sh --short   CI: the 1000 x 40 table in CP932, 3 runs each, so it cannot rot
#   bench/cold.sh           every size, RUNS runs each; results in $OUT/cold.jsonl (one line per
#                           program and file: CPU and wall time of every run, peak memory) and
#                           $OUT/hyperfine-*.json; bench/summary.py reads them
#
# CPU time (user + sys) per run comes from bench/cold_runs.py (the kernel's accounting of the
# child; the programs on one file take turns, so a change of load touches them alike); hyperfine
# runs the same commands for its own wall-clock statistics; peak memory comes from
# /usr/bin/time -v. Environment: BUILD_DIR (default build/bench), OUT (default
# $BUILD_DIR/results), RUNS (default 15), BASELINE_BIN (optional: a bin folder of another build,
# whose load_peak_memory is measured beside this one's on the 10^6 file).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-build/bench}
BIN=$(cd "$BUILD_DIR/bin" && pwd)
OUT=${OUT:-$BUILD_DIR/results}
RUNS=${RUNS:-15}

mode=full
case "${1:-}" in
  --short) mode=short ;;
  "") ;;
  *)
    echo "usage: bench/cold.sh [--short]" >&2
    exit 2
    ;;
esac
[ $mode = short ] && RUNS=3

for tool in hyperfine iconv python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || {
    echo "bench/cold.sh needs $tool (scripts/install-deps.sh)" >&2
    exit 1
  }
done
for p in tolvik jwc gen_exchange_file load_peak_memory; do
  [ -x "$BIN/$p" ] || {
    echo "no $BIN/$p (build the bench preset first)" >&2
    exit 1
  }
done

mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
JSONL=$OUT/cold.jsonl
: >"$JSONL"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/tolvik-cold.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
echo ok >"$WORK/ok"
RUNNER=$ROOT/bench/cold_runs.py

load_average() { cut -d' ' -f1-3 /proc/loadavg; }
python3 - "$OUT/cold-context.json" "$(load_average)" <<'PY'
import json, os, platform, sys, time
cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
json.dump({"date": time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()), "cpu": cpu,
           "cpus": os.cpu_count(), "kernel": platform.release(),
           "load_average_start": sys.argv[2]}, open(sys.argv[1], "w"))
PY
echo "=== cold runs, $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(load_average)"

# A copy of tolvik in a folder of its own with its settings file: the shape box ticked (1, the
# default: both clipboard formats) or not (0: the text alone). Prints the folder.
tool_copy() {
  local dir=$WORK/tool-$1-$2
  mkdir -p "$dir"
  cp "$BIN/tolvik" "$dir/tolvik"
  printf '50\r\n50\r\n0\r\n%s\r\n' "$2" >"$dir/tolvik.dat"
  echo "$dir"
}

# measure CASE KIND ARGS... ENCODING: generates the file, then runs tolvik with the shape box
# ticked and unticked, jwc dump and iconv on it, taking turns.
measure() {
  local name=$1 enc=${*: -1}
  local file=$WORK/$name.txt
  local bytes ticked unticked
  bytes=$("$BIN/gen_exchange_file" "${@:2}" "$file")
  ticked=$(tool_copy "$name" 1)
  unticked=$(tool_copy "$name" 0)
  local from=CP932
  [ "$enc" = utf8 ] && from=UTF-8
  echo "--- $name: $bytes bytes"
  python3 "$RUNNER" --case "$name" --runs "$RUNS" --out "$JSONL" \
    --program tolvik_ticked --prepare "cp '$file' '$ticked/JWC_TEMP.TXT'" --stdin "$WORK/ok" \
    -- "$ticked/tolvik" ';' \
    --program tolvik_unticked --prepare "cp '$file' '$unticked/JWC_TEMP.TXT'" \
    --stdin "$WORK/ok" -- "$unticked/tolvik" ';' \
    --program jwc_dump -- "$BIN/jwc" dump "$file" ';' \
    --program iconv -- iconv -f "$from" -t UTF-16LE "$file" ';'
  # Wall clock as hyperfine sees it (its shell, needed for the redirection, is subtracted).
  hyperfine --style basic --warmup 1 --runs "$RUNS" --export-json "$OUT/hyperfine-$name.json" \
    -n tolvik_ticked --prepare "cp '$file' '$ticked/JWC_TEMP.TXT'" \
    "env -u DISPLAY -u WAYLAND_DISPLAY '$ticked/tolvik' <'$WORK/ok'" \
    -n tolvik_unticked --prepare "cp '$file' '$unticked/JWC_TEMP.TXT'" \
    "env -u DISPLAY -u WAYLAND_DISPLAY '$unticked/tolvik' <'$WORK/ok'" \
    -n jwc_dump --prepare true "'$BIN/jwc' dump '$file'" \
    -n iconv --prepare true "iconv -f $from -t UTF-16LE '$file'" 2>&1 |
    grep -E '^(Benchmark|  Time)' || true
}

measure table_1000x40_cp932 table 1000 40 cp932
if [ $mode = full ]; then
  measure table_1000x40_utf8 table 1000 40 utf8
  measure compact_1000x40_cp932 compact 1000 40 cp932
  measure table_2000x80_cp932 table 2000 80 cp932
  measure mixed_1e5_cp932 mixed 100000 cp932

  # 10^6 entities: loading alone (load_peak_memory, as the in-process figures count it) and the
  # whole tool, fewer runs: each takes about a second.
  name=mixed_1e6_cp932
  file=$WORK/$name.txt
  echo "--- $name: $("$BIN/gen_exchange_file" mixed 1000000 cp932 "$file") bytes"
  few=$((RUNS < 5 ? RUNS : 5))
  tool=$(tool_copy "$name" 1)
  baseline=()
  if [ -n "${BASELINE_BIN:-}" ]; then
    baseline=(--program load_baseline -- "$BASELINE_BIN/load_peak_memory" load "$file" ';')
  fi
  python3 "$RUNNER" --case $name --runs $few --out "$JSONL" \
    --program load -- "$BIN/load_peak_memory" load "$file" ';' \
    "${baseline[@]}" \
    --program tolvik_ticked --prepare "cp '$file' '$tool/JWC_TEMP.TXT'" --stdin "$WORK/ok" \
    -- "$tool/tolvik" ';' \
    --program iconv -- iconv -f CP932 -t UTF-16LE "$file" ';'
fi
python3 - "$OUT/cold-context.json" "$(load_average)" <<'PY'
import json, sys
ctx = json.load(open(sys.argv[1]))
ctx["load_average_end"] = sys.argv[2]
json.dump(ctx, open(sys.argv[1], "w"))
PY
echo "=== cold runs done, load average $(load_average)"
