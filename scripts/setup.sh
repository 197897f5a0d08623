#!/usr/bin/env bash
# Installs what building, running and testing Simplex needs, from Debian's
# packages, skipping what is already there. Uses sudo when not root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev qt6-translations-l10n
  libgmp-dev nlohmann-json3-dev libglpk-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  glpk-utils time
  # The fuzzers' and sanitizers' run-time for the release's default clang
  # (libclang-rt-dev follows clang's version, whatever it is).
  clang libclang-rt-dev
  xvfb xauth fonts-dejavu-core fonts-liberation2
  dpkg-dev file desktop-file-utils lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
