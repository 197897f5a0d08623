#!/usr/bin/env bash
# Times simplex-cli against GLPK's glpsol on the four largest-size shapes
# (M = 120 rows, N + 2G + E + L = 360 columns), whole process against whole
# process, on the same generated problems:
#   - simplex-cli FILE.dat and glpsol --lp FILE.lp, alternating, RUNS times
#     each; the medians and the median of the per-run ratios;
#   - simplex-cli --details FILE.dat: the trace file's size and the rate it
#     is written at, in MB per second of whole-process time;
#   - the peak memory (maximum resident set) of simplex-cli with and without
#     --details, by /usr/bin/time.
# Environment: BUILD_DIR (default build; built if simplex-cli is missing),
# RUNS (default 11), SEED (default 1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${BUILD_DIR:-$root/build}")"
runs="${RUNS:-11}"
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

# Milliseconds of one whole run of "$@", output thrown away.
elapsed_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || true
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

shapes=(le120x240 mixed30-10-80x210 ge120x120 eq120x240)
printf '%-18s %10s %10s %7s | %9s %9s %8s | %9s %9s\n' \
  shape "cli ms" "glpsol ms" ratio "trace MB" "trace MB/s" "det. ms" "peak KB" "det. KB"
for shape in "${shapes[@]}"; do
  "$make" largest "$shape" "$seed" "$shape"
  : >cli.ms; : >glpsol.ms; : >ratio; : >details.ms
  for ((r = 0; r < runs; r++)); do
    c=$(elapsed_ms "$cli" "$shape.dat")
    g=$(elapsed_ms glpsol --lp "$shape.lp")
    echo "$c" >>cli.ms
    echo "$g" >>glpsol.ms
    awk -v c="$c" -v g="$g" 'BEGIN { print c / g }' >>ratio
  done
  for ((r = 0; r < runs; r++)); do elapsed_ms "$cli" --details "$shape.dat" >>details.ms; done
  trace_bytes=$(stat -c %s Tavq.tmp)
  d=$(median <details.ms)
  printf '%-18s %10.1f %10.1f %7.2f | %9.1f %9.0f %8.1f | %9s %9s\n' "$shape" \
    "$(median <cli.ms)" "$(median <glpsol.ms)" "$(median <ratio)" \
    "$(awk -v b="$trace_bytes" 'BEGIN { print b / 1e6 }')" \
    "$(awk -v b="$trace_bytes" -v ms="$d" 'BEGIN { print b / 1e6 / (ms / 1000) }')" "$d" \
    "$(peak_kb "$cli" "$shape.dat")" "$(peak_kb "$cli" --details "$shape.dat")"
done
echo "ratio: median over the runs of simplex-cli time / glpsol time (run side by side, alternating)."
