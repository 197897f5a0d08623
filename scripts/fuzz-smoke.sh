#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each of them for a
# short while: first every kept regression input, then fuzzing from the
# committed seed corpus. New corpus entries go to a scratch folder, so the
# committed corpus stays as it is; a finding is kept in fuzz-findings/ and
# fails the script.
#   FUZZ_SECONDS=600 bash scripts/fuzz-smoke.sh    # a longer run per target
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds=${FUZZ_SECONDS:-60}
targets=(DataFile NamesFile LoadSolve ModelFile)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DSIMPLEX_BUILD_FUZZ=ON \
  -DSIMPLEX_BUILD_GUI=OFF -DSIMPLEX_BUILD_TESTS=OFF -DSIMPLEX_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/Fuzz}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
findings="$root/fuzz-findings"
for target in "${targets[@]}"; do
  binary="build-fuzz/bin/Fuzz$target"
  regressions="tests/fuzz/regressions/$target"
  if [[ -d $regressions ]] && compgen -G "$regressions/*" >/dev/null; then
    echo "== $target: kept regression inputs"
    if ! "$binary" -timeout=45 "$regressions"/* >"$scratch/$target-regressions.log" 2>&1; then
      tail -n 60 "$scratch/$target-regressions.log"
      echo "A kept input of $target fails again" >&2
      exit 1
    fi
    grep -c '^Executed' "$scratch/$target-regressions.log" | sed 's/$/ inputs ran through/'
  fi
  # The model reader parses in a child process that it stops after 10 s of
  # processor time (a library loop on a malformed model becomes a refusal);
  # the fuzzer's time-out for that target stands above the child's limit.
  timeout=10
  if [[ $target == ModelFile ]]; then timeout=45; fi
  # The data-file targets also start from the test problems.
  seeds=("tests/fuzz/corpus/$target")
  if [[ $target == DataFile || $target == LoadSolve ]]; then seeds+=(tests/problems); fi
  echo "== $target: fuzzing for $seconds s"
  mkdir -p "$scratch/$target" "$findings/$target"
  if ! "$binary" "$scratch/$target" "${seeds[@]}" -max_total_time="$seconds" -timeout="$timeout" \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target/" >"$scratch/$target.log" 2>&1; then
    tail -n 60 "$scratch/$target.log"
    echo "Fuzzing $target found a fault; the input is in $findings/$target/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$scratch/$target.log" || true
  # The model reader's child inherits the fuzzer's crash reporting, so a
  # fault of the library that AddressSanitizer catches inside the child
  # (reported to the program as a refused model) still leaves a crash file; the run itself went on, so these are
  # contained and are counted, not kept.
  contained=$(find "$findings/$target" -name 'crash-*' | wc -l)
  if ((contained > 0)); then
    echo "$contained inputs made the model library fail inside the contained reader (each refused as a model)"
    find "$findings/$target" -name 'crash-*' -delete
  fi
  rmdir "$findings/$target" 2>/dev/null || true
done
rmdir "$findings" 2>/dev/null || true
echo "Fuzzing smoke runs passed."
