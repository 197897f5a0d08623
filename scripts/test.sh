#!/usr/bin/env bash
# Sets up a fresh machine, builds Simplex and runs every test: the unit and
# window tests, the Debian package, the golden outputs and the comparison with
# GLPK in the solver's checking build, the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, the differential set against GLPK and the
# fuzzing smoke runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

echo "== Release build and tests"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "== Debian package"
bash scripts/package-check.sh build

echo "== Checking build: the golden outputs and the comparison with GLPK"
# Every solver kernel call compared bit for bit with the plain loops.
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Release -DSIMPLEX_CHECK_KERNELS=ON \
  -DSIMPLEX_BUILD_GUI=OFF -DSIMPLEX_BUILD_BENCH=OFF >/dev/null
cmake --build build-check -j"$(nproc)" --target simplex-cli simplex-capped simplex-makeproblem simplex-diff
ctest --test-dir build-check --output-on-failure -j"$(nproc)" -L golden
ctest --test-dir build-check --output-on-failure -R "diff_glpk_(families|regressions)"

echo "== Sanitizer build and tests"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSIMPLEX_SANITIZE=ON -DSIMPLEX_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

if [[ -x scripts/fuzz-smoke.sh ]]; then
  echo "== Fuzzing smoke runs"
  bash scripts/fuzz-smoke.sh
fi
echo "All tests passed."
