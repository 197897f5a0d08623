#!/usr/bin/env bash
# The large comparison with GLPK: thousands of seeded problems of every
# family, each solved by simplex-cli (with its check) and by glpsol.
#   bash scripts/diff-large.sh [COUNT [SEED]]     # default 5000 problems, seed 2
# Problems on which the two disagree are kept in diff-disagreements/ as a
# data file, an LP file and GLPK's answer; the script then exits 1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
count=${1:-5000}
seed=${2:-2}
dir=${BUILD_DIR:-build}

bash scripts/setup.sh
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j"$(nproc)" --target simplex-cli simplex-diff
time "$dir/bin/simplex-diff" --cli "$dir/bin/simplex-cli" --glpsol "$(command -v glpsol)" \
  --seed "$seed" --count "$count" --keep "$root/diff-disagreements"
