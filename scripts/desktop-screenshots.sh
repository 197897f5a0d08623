#!/usr/bin/env bash
# Takes screenshots of the packaged program started through its menu entry,
# for looking at (not a test): under Xvfb with openbox, the package of a
# release build folder (default build/) unpacked into a scratch folder, a
# fresh home, the entry started with `gio launch` (or its Exec line), then
# "Подсказка" (the help window with the sample text) and "Файл" → "Открыть"
# (the open dialog in the working folder among the examples). Needs xvfb,
# openbox, xdotool and imagemagick.
#
#   bash scripts/desktop-screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$(mkdir -p "${2:-$root/build/screenshots}" && cd "${2:-$root/build/screenshots}" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/simplex_${version}_amd64.deb"
[[ -f "$deb" ]] || (cd "$build" && cpack -G DEB >/dev/null)
dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/home"

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
HOME="$work/home" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

entry="$work/root/usr/share/applications/simplex.desktop"
export HOME="$work/home" PATH="$work/root/usr/bin:$PATH" XDG_DATA_DIRS="$work/root/usr/share:/usr/share"
cd "$work/home"
if command -v gio >/dev/null; then
  gio launch "$entry" >/dev/null 2>&1 &
else
  $(sed -n 's/^Exec=//p' "$entry") >/dev/null 2>&1 &
fi
pids+=($!)

window=$(xdotool search --sync --name "Решение задачи линейного программирования" | head -1)
sleep 1
pids+=($(xdotool getwindowpid "$window" 2>/dev/null || true))
import -window root "$out/1-main.png"

# The menu bar's items by their places in the fixed layout.
xdotool mousemove --window "$window" 150 9 click 1   # "Подсказка"
sleep 1.5
import -window root "$out/2-help.png"
xdotool key Escape
sleep 1
xdotool mousemove --window "$window" 24 9 click 1    # "Файл"
sleep 0.5
xdotool key Down Return                               # "Открыть"
sleep 2
import -window root "$out/3-open-dialog.png"
xdotool key Escape
echo "Screenshots in $out; the working folder held: $(ls "$work/home/.local/share/simplex" | tr '\n' ' ')"
