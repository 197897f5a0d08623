#!/usr/bin/env bash
# Times simplex-cli against GLPK's glpsol on the four largest-size shapes
# (M = 120 rows, N + 2G + E + L = 360 columns), whole process against whole
# process, on the same generated problems:
#   - simplex-cli FILE.dat and glpsol --lp FILE.lp, alternating, RUNS times
#     each; the medians and the median of the per-run ratios, of the elapsed
#     (wall-clock) time and, less disturbed by other load on the machine, of
#     the processor time (user + system);
#   - simplex-cli --details FILE.dat: the trace file's size and the rate it
#     is written at, in MB per second of whole-process time;
#   - the peak memory (maximum resident set) of simplex-cli with and without
#     --details, by /usr/bin/time.
#   - the exact answers: simplex-cli --exact FILE.dat (the 80-bit solve and
#     the exact solution, multipliers and proof from its final basis) against
#     glpsol --exact --lp FILE.lp (GLPK's simplex method in rational
#     arithmetic), with the peak memory of simplex-cli --exact.
# Environment: BUILD_DIR (default build; built if simplex-cli is missing),
# RUNS (default 11), SEED (default 1), EXACT_RUNS (runs of glpsol --exact,
# which takes seconds to minutes on each shape; default 1, 0 leaves the
# exact comparison out).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
runs="${RUNS:-11}"
exact_runs="${EXACT_RUNS:-1}"
seed="${SEED:-1}"
cli="$build/bin/simplex-cli"
make="$build/bin/simplex-makeproblem"

if [[ ! -x "$cli" || ! -x "$make" ]]; then
  bash "$root/scripts/build.sh" "$build" -DSIMPLEX_BUILD_TESTS=OFF -DSIMPLEX_BUILD_BENCH=OFF -DSIMPLEX_BUILD_GUI=OFF
fi
command -v glpsol >/dev/null || { echo "glpsol not found (Debian package glpk-utils)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time not found (Debian package time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# "elapsed-ms cpu-ms" of one whole run of "$@", output thrown away.
TIMEFORMAT='%3R %3U %3S'
run_ms() {
  local times
  times=$({ time "$@" >/dev/null 2>&1; } 2>&1) || true
  awk '{ printf "%.3f %.3f\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$times"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

shapes=(le120x240 mixed30-10-80x210 ge120x120 eq120x240)
printf '%-18s %9s %9s %6s | %9s %9s %6s | %8s %8s %8s | %8s %8s\n' \
  shape "cli ms" "glpsol ms" ratio "cli cpu" "glp cpu" ratio "trace MB" "MB/s" "det. ms" "peak KB" "det. KB"
column() { awk -v n="$1" '{ print $n }'; }
for shape in "${shapes[@]}"; do
  "$make" largest "$shape" "$seed" "$shape"
  : >cli.ms; : >glpsol.ms; : >ratio; : >cpu.ratio; : >details.ms
  for ((r = 0; r < runs; r++)); do
    c=$(run_ms "$cli" "$shape.dat")
    g=$(run_ms glpsol --lp "$shape.lp")
    echo "$c" >>cli.ms
    echo "$g" >>glpsol.ms
    awk -v c="$c" -v g="$g" 'BEGIN { split(c, x, " "); split(g, y, " "); print x[1] / y[1] }' >>ratio
    awk -v c="$c" -v g="$g" 'BEGIN { split(c, x, " "); split(g, y, " "); print x[2] / (y[2] > 0 ? y[2] : 1) }' >>cpu.ratio
  done
  for ((r = 0; r < runs; r++)); do run_ms "$cli" --details "$shape.dat" >>details.ms; done
  trace_bytes=$(stat -c %s Tavq.tmp)
  d=$(column 1 <details.ms | median)
  printf '%-18s %9.1f %9.1f %6.2f | %9.1f %9.1f %6.2f | %8.1f %8.0f %8.1f | %8s %8s\n' "$shape" \
    "$(column 1 <cli.ms | median)" "$(column 1 <glpsol.ms | median)" "$(median <ratio)" \
    "$(column 2 <cli.ms | median)" "$(column 2 <glpsol.ms | median)" "$(median <cpu.ratio)" \
    "$(awk -v b="$trace_bytes" 'BEGIN { print b / 1e6 }')" \
    "$(awk -v b="$trace_bytes" -v ms="$d" 'BEGIN { print b / 1e6 / (ms / 1000) }')" "$d" \
    "$(peak_kb "$cli" "$shape.dat")" "$(peak_kb "$cli" --details "$shape.dat")"
done
echo "ratio: median over the runs of simplex-cli time / glpsol time (run side by side, alternating);"
echo "cpu: user + system time. MB/s: trace size over the median elapsed time of simplex-cli --details."

(( exact_runs > 0 )) || exit 0
echo
printf '%-18s %9s %9s %11s %9s %9s\n' shape "exact ms" "cpu ms" "glpsol ms" "cpu ms" "peak KB"
for shape in "${shapes[@]}"; do
  "$make" largest "$shape" "$seed" "$shape"
  : >exact.ms; : >glpsol-exact.ms
  for ((r = 0; r < runs; r++)); do run_ms "$cli" --exact "$shape.dat" >>exact.ms; done
  for ((r = 0; r < exact_runs; r++)); do run_ms glpsol --exact --lp "$shape.lp" >>glpsol-exact.ms; done
  printf '%-18s %9.1f %9.1f %11.1f %9.1f %9s\n' "$shape" \
    "$(column 1 <exact.ms | median)" "$(column 2 <exact.ms | median)" \
    "$(column 1 <glpsol-exact.ms | median)" "$(column 2 <glpsol-exact.ms | median)" \
    "$(peak_kb "$cli" --exact "$shape.dat")"
done
echo "exact: simplex-cli --exact (80-bit solve, then the exact answer and its proof) against glpsol --exact;"
echo "medians of RUNS and EXACT_RUNS whole-process runs."
