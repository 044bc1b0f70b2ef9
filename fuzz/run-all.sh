#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, address and undefined-
# behaviour sanitizers) and runs each for SECONDS (default 60), a few at a
# time. Fails when any target finds a crash, a sanitizer report, a leak, a
# broken property or a hang. The committed corpus (fuzz/corpus/TARGET, with
# the cases found so far) is replayed first and never written to; what a run
# finds goes to BUILD/fuzz-work/TARGET.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
cores=$(nproc)
parallel=${FUZZ_PARALLEL:-$(( cores < 4 ? cores : 4 ))}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DFOLVANE_FUZZ=ON -DFOLVANE_SANITIZE=ON -DFOLVANE_GUI=OFF -DFOLVANE_BENCH=OFF >/dev/null
targets=()
for dir in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
cmake --build "$build" -j"$(( cores < 8 ? cores : 8 ))" --target "${targets[@]}"

run_one() {
  local target=$1 work="$build/fuzz-work/$1"
  rm -rf "$work" && mkdir -p "$work/corpus"
  local status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$root/fuzz/corpus/$target" >"$work/log" 2>&1 || status=$?
  echo "$status" >"$work/status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  if [ "$(cat "$work/status")" = 0 ]; then
    echo "fuzz $target: ok, ${runs:-?} runs in ${seconds}s"
  else
    failed=1
    echo "fuzz $target: FAILED (inputs kept in $work)"
    tail -n 60 "$work/log"
  fi
done
exit "$failed"
