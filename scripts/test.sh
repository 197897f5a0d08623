#!/usr/bin/env bash
# Sets up a fresh machine, builds Simplex and runs every test: the unit and
# window tests, the Debian package, the golden outputs and the comparison with
# GLPK in the solver's checking build, the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, the tests that start threads under
# ThreadSanitizer, the differential set against GLPK and the fuzzing smoke
# runs.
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

echo "== ThreadSanitizer build: the tests that start threads"
# The exact solves (two primes at once, two halves of a reduction), the
# exact window's worker, the background check of the main window and the
# tables computed behind "Симплекс-таблицы"; only their targets are built.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIMPLEX_TSAN=ON -DSIMPLEX_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target exact_tests tableau_tests simplex-capped \
  ui_ExactWindowTest ui_TableauWindowTest ui_MainWindowTest ui_StepsWindowsTest ui_WindowUseTest
# Any report fails the run (exit code 66); tests/tsan.supp holds only Qt's
# and GLib's own internals.
export TSAN_OPTIONS="suppressions=$root/tests/tsan.supp second_deadlock_stack=1"
build-tsan/bin/exact_tests --gtest_brief=1
build-tsan/bin/tableau_tests --gtest_brief=1
ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" \
  -R '^ui\.(ExactWindowTest|TableauWindowTest|MainWindowTest|StepsWindowsTest|WindowUseTest)$'
unset TSAN_OPTIONS

if [[ -x scripts/fuzz-smoke.sh ]]; then
  echo "== Fuzzing smoke runs"
  bash scripts/fuzz-smoke.sh
fi
echo "All tests passed."
