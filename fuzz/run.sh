#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs them.
#
#   fuzz/run.sh --ci                  what CI runs: replay fuzz/regressions/, then every target (seed 1) for
#                                     FUZZ_CI_SECONDS (default 15) s, two at a time on two cores
#   fuzz/run.sh                       every target for 600 s
#   fuzz/run.sh --long SECONDS        every target for SECONDS
#   fuzz/run.sh --long 3600 load_fuzz only the named targets
#
# BUILD_DIR (default build/fuzz, the `fuzz` preset's) holds the build, the working corpus
# (corpus/<target>/: the seeds of fuzz/corpus/<target>/ and of tests/cases/, plus what the
# fuzzer found interesting) and the findings (findings/<target>/crash-*, timeout-*, leak-*).
# A finding makes the script fail; copy it into fuzz/regressions/<target>/ with the fix, so
# every later run replays it first. PARALLEL (default: the number of cores, at most 2) targets
# run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build/fuzz}
SECONDS_PER_TARGET=600
MODE=long
if [ "${1:-}" = "--ci" ]; then
  MODE=ci
  SECONDS_PER_TARGET=${FUZZ_CI_SECONDS:-15}
  shift
elif [ "${1:-}" = "--long" ]; then
  SECONDS_PER_TARGET=${2:?--long needs a number of seconds}
  shift 2
fi
PARALLEL=${PARALLEL:-$(($(nproc) < 2 ? 1 : 2))}

if [ "$BUILD_DIR" = "$ROOT/build/fuzz" ]; then
  cmake --preset fuzz >/dev/null
else
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTOLVIK_FUZZ=ON -DTOLVIK_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target fuzz_all -j "$(nproc)"
BIN=$BUILD_DIR/bin

# The targets are the ones the build registered (fuzz/CMakeLists.txt writes their names); a
# registered target that did not build, a named one that is not registered, or none at all is an
# error, never a run that passes because nothing ran.
LIST=$BUILD_DIR/fuzz_targets.txt
[ -s "$LIST" ] || { echo "no fuzz targets registered ($LIST missing or empty)" >&2; exit 1; }
mapfile -t ALL <"$LIST"
[ ${#ALL[@]} -gt 0 ] || { echo "no fuzz targets registered in $LIST" >&2; exit 1; }
for t in "${ALL[@]}"; do
  [ -x "$BIN/$t" ] || { echo "fuzz target $t is registered but $BIN/$t was not built" >&2; exit 1; }
done
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=("${ALL[@]}")
for t in "${TARGETS[@]}"; do
  case " ${ALL[*]} " in
    *" $t "*) ;;
    *) echo "unknown fuzz target $t (registered: ${ALL[*]})" >&2; exit 1 ;;
  esac
done

dict_of() {
  case $1 in
    load_fuzz | roundtrip_fuzz | pieces_fuzz | cp932_fuzz) echo exchange ;;
    call_script_fuzz) echo call_script ;;
    numbers_fuzz) echo numbers ;;
    settings_fuzz) echo settings ;;
    html_reader_fuzz) echo html_reader ;;
    html_writer_fuzz) echo html_writer ;;
    tsv_reader_fuzz) echo tsv_reader ;;
    table_shape_fuzz) echo table_shape ;;
    table_recognition_fuzz) echo table_recognition ;;
    *)
      echo "fuzz target $1 has no dictionary: add it to dict_of in fuzz/run.sh" >&2
      return 1
      ;;
  esac
}

max_len_of() {
  case $1 in
    numbers_fuzz) echo 128 ;;
    settings_fuzz) echo 512 ;;
    *) echo 16384 ;;
  esac
}

# The working corpus of a target: committed seeds plus the golden cases.
seed() {
  local t=$1 dir=$BUILD_DIR/corpus/$1 c
  mkdir -p "$dir"
  [ -d "fuzz/corpus/$t" ] && cp -f fuzz/corpus/"$t"/* "$dir"/ 2>/dev/null || true
  for c in tests/cases/*/; do
    local name
    name=case_$(basename "$c")
    case $t in
      load_fuzz | roundtrip_fuzz | cp932_fuzz)
        [ -f "$c/in.txt" ] && cp -f "$c/in.txt" "$dir/$name.in"
        [ -f "$c/expected.txt" ] && cp -f "$c/expected.txt" "$dir/$name.out"
        ;;
      call_script_fuzz)
        if [ -f "$c/script.txt" ]; then
          if [ -f "$c/in.txt" ]; then
            { cat "$c/in.txt"; printf '\n==script==\n'; cat "$c/script.txt"; } >"$dir/$name"
          else
            cp -f "$c/script.txt" "$dir/$name"
          fi
        fi
        ;;
    esac
  done
  true
}

# Every input that once crashed a target must pass now.
replay() {
  local t=$1 dir=fuzz/regressions/$1
  [ -d "$dir" ] || return 0
  local files=("$dir"/*)
  [ -e "${files[0]}" ] || return 0
  echo "--- $t: replaying ${#files[@]} regression input(s)"
  "$BIN/$t" -runs=1 "${files[@]}" >"$BUILD_DIR/replay_$t.log" 2>&1 ||
    { cat "$BUILD_DIR/replay_$t.log"; return 1; }
}

run_one() {
  local t=$1
  local findings=$BUILD_DIR/findings/$t
  mkdir -p "$findings"
  local log=$BUILD_DIR/fuzz_$t.log
  # CI runs with a fixed seed, so a run that lands does not turn red on the next push by chance;
  # the long runs explore.
  local seed_flag=()
  [ "$MODE" = ci ] && seed_flag=(-seed=1)
  if "$BIN/$t" "${seed_flag[@]}" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len_of "$t")" -dict="fuzz/dict/$(dict_of "$t").dict" \
    -artifact_prefix="$findings/" -print_final_stats=1 \
    "$BUILD_DIR/corpus/$t" >"$log" 2>&1; then
    echo "--- $t: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs in ${SECONDS_PER_TARGET} s, no finding"
  else
    echo "--- $t: FINDING (log $log)"
    tail -40 "$log"
    # The input itself, so a finding on a machine that is gone can still be replayed.
    local f
    for f in "$findings"/*; do
      [ -f "$f" ] || continue
      echo "--- $(basename "$f") ($(wc -c <"$f") bytes), base64:"
      head -c 65536 "$f" | base64
    done
    return 1
  fi
}
export -f run_one max_len_of dict_of
export BIN BUILD_DIR SECONDS_PER_TARGET MODE

for t in "${TARGETS[@]}"; do
  dict_of "$t" >/dev/null
  seed "$t"
  replay "$t"
done
printf '%s\n' "${TARGETS[@]}" | xargs -P "$PARALLEL" -I{} bash -c 'run_one "$@"' _ {}
