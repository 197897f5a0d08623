#!/usr/bin/env bash
# Sets up a fresh machine, builds Simplex and starts it in examples/, where
# the prepared problems are. Without a display it solves an example with the
# command-line program instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" build -DSIMPLEX_BUILD_TESTS=OFF -DSIMPLEX_BUILD_BENCH=OFF
cd "$root/examples"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] && [[ -x "$root/build/bin/simplex-gui" ]]; then
  exec "$root/build/bin/simplex-gui"
fi
echo "No display found: solving examples/example1.dat with simplex-cli instead."
echo "\$ simplex-cli --check example1.dat"
"$root/build/bin/simplex-cli" --check example1.dat
