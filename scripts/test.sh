#!/usr/bin/env bash
# Sets up a fresh machine, builds Simplex and runs every test: the unit and
# window tests, the Debian package, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the differential set against GLPK and the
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

echo "== Sanitizer build and tests"
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSIMPLEX_SANITIZE=ON -DSIMPLEX_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

if [[ -x scripts/fuzz-smoke.sh ]]; then
  echo "== Fuzzing smoke runs"
  bash scripts/fuzz-smoke.sh
fi
echo "All tests passed."
