#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) in build/fuzz with clang and runs each for RUNS inputs,
# seeded with fuzz/corpus/<name>/ and its dictionary; one target per core at a time.
#   tools/fuzz.sh [RUNS] [TARGET...]     RUNS defaults to 1000000; TARGET is e.g. save_levels
# FUZZ_JOBS sets how many targets run at once (default: the number of cores). Inputs that the
# fuzzer finds interesting are kept in build/fuzz/corpus/<name>/ for the next run. Exits 1 when a
# target crashes, hangs or trips a sanitizer, naming the input that did it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
runs=${1:-1000000}
if [[ $# -gt 0 ]]; then shift; fi
jobs=${FUZZ_JOBS:-$(nproc)}

# -O1 with line tables, as libFuzzer suggests, and with asserts on: they are checks worth hitting.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DZEPHYRTILES_FUZZ=ON \
  -DZEPHYRTILES_WERROR="${ZEPHYRTILES_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

names=("$@")
if ((${#names[@]} == 0)); then
  for dir in "$root"/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
mkdir -p "$build/logs" "$build/artifacts"

# One target: prints "name runs seconds exec/s status" and, on a failure, the input's path.
run_one() {
  local name=$1 log="$build/logs/$1.log" work="$build/corpus/$1"
  local dict="$root/fuzz/dict/$1.dict"
  [[ -f $dict ]] || dict="$root/fuzz/dict/records.dict"
  mkdir -p "$work"
  local start end status=ok
  start=$(date +%s.%N)
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       "$build/fuzz/${name}_fuzz" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
       -print_final_stats=1 -dict="$dict" -artifact_prefix="$build/artifacts/$name-" \
       "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    status=FAILED
  fi
  end=$(date +%s.%N)
  local done seconds
  done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
  printf '%-16s %10s runs %8ss %9s exec/s  %s\n' "$name" "${done:-?}" "$seconds" \
    "$(awk -v n="${done:-0}" -v s="$seconds" 'BEGIN { printf "%d", (s > 0) ? n / s : 0 }')" "$status"
  if [[ $status != ok ]]; then
    grep -E 'ERROR:|runtime error|fuzz:|SUMMARY' "$log" | head -5 | sed 's/^/    /'
    sed -n 's/.*Test unit written to \(.*\)$/    input: \1/p' "$log"
    echo "    log: $log"
    return 1
  fi
}
export -f run_one
export build root runs

echo "== fuzzing ${#names[@]} targets, $runs inputs each, $jobs at a time"
if ! printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}; then
  echo "== fuzzing found a failure: see the inputs above" >&2
  exit 1
fi
