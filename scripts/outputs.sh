#!/usr/bin/env bash
# Records everything simplex-cli prints, in every mode, for the examples, the
# test problems and a set of generated problems, so that a change meant to
# keep the outputs (a reshaping of the code) can be checked against the
# outputs from before it:
#   bash scripts/outputs.sh record DIR [BUILD]    # outputs of BUILD (default build/) into DIR
#   bash scripts/outputs.sh compare DIR [BUILD]   # the same runs, compared with DIR
# Each run keeps its standard output, its standard error, its exit status and
# the trace file Tavq.tmp (and the page, for --html). compare prints every run
# whose output differs and exits 1 if any does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
action=${1:?record or compare}
out=$(realpath -m "${2:?a folder}")
build=$(realpath "${3:-$root/build}")
cli="$build/bin/simplex-cli"
make="$build/bin/simplex-makeproblem"
[[ -x $cli && -x $make ]] || { echo "no simplex-cli in $build/bin" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in"

# The inputs: the examples, the test problems, and generated problems of
# every family (small enough for the tables, a few of the largest shapes).
cp "$root"/examples/*.dat "$root"/examples/*.lp "$work/in/"
for f in "$root"/tests/problems/*.dat; do cp "$f" "$work/in/problem-$(basename "$f")"; done
for seed in 1 2 3 4 5 6; do
  "$make" dense 1 1 2 3 "$seed" "$work/in/dense-$seed" >/dev/null
  "$make" sparse 2 0 3 4 "$seed" "$work/in/sparse-$seed" >/dev/null
  "$make" dense 0 2 1 2 "$seed" "$work/in/eq-$seed" >/dev/null
  "$make" dense 3 0 0 2 "$seed" "$work/in/ge-$seed" >/dev/null
done
for shape in le120x240 mixed30-10-80x210 ge120x120 eq120x240; do
  "$make" largest "$shape" 1 "$work/in/largest-$shape" >/dev/null
done
rm -f "$work"/in/*-[0-9].lp "$work"/in/largest-*.lp

modes=(
  "plain|"
  "details-check|--details --check"
  "json-ranges|--json --ranges"
  "json-check|--json --check"
  "exact|--exact"
  "json-exact|--json --exact"
  "tableau|--tableau"
  "tableau-decimals|--tableau --decimals"
  "json-tableau|--json --tableau"
  "pivots-1-1|--tableau --pivots 1:1"
  "pivots-2-1-1-2|--tableau --pivots 2:1,1:2"
  "html|--html page.html"
)

run_one() {  # input mode-name options... -> files in $1.out/
  local input=$1 name=$2; shift 2
  local dir="$work/run"
  rm -rf "$dir"; mkdir -p "$dir"
  local status=0
  # A relative name: the tables and the page print the name they were given.
  (cd "$dir" && timeout 120 "$cli" "$@" "../in/$(basename "$input")" >stdout 2>stderr) || status=$?
  echo "$status" >"$dir/status"
  local target="$work/result/$(basename "$input").$name"
  mkdir -p "$target"
  for f in stdout stderr status Tavq.tmp page.html; do
    [[ -e $dir/$f ]] && cp "$dir/$f" "$target/$f"
  done
  return 0
}

mkdir -p "$work/result"
for input in "$work"/in/*; do
  base=$(basename "$input")
  for entry in "${modes[@]}"; do
    name=${entry%%|*}
    read -r -a options <<<"${entry#*|}"
    # The largest problems run only the modes whose size they are meant for.
    if [[ $base == largest-* && $name == @(tableau*|json-tableau|pivots*|html) ]]; then continue; fi
    run_one "$input" "$name" "${options[@]}"
  done
done
case $action in
  record)
    rm -rf "$out"; mkdir -p "$(dirname "$out")"; cp -r "$work/result" "$out"
    echo "recorded $(ls "$out" | wc -l) runs in $out" ;;
  compare)
    if diff -r -q "$out" "$work/result" >"$work/differences"; then
      echo "all $(ls "$out" | wc -l) runs as recorded"
    else
      sed "s|$work/result|NOW|; s|$out|RECORDED|" "$work/differences"
      exit 1
    fi ;;
  *) echo "record or compare" >&2; exit 1 ;;
esac
