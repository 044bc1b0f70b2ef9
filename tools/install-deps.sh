#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with.
# Only what is missing is installed, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core
  xvfb xauth xdotool xclip x11-utils imagemagick
  cups cups-client cups-bsd libcups2-dev printer-driver-cups-pdf poppler-utils
  clang libclang-rt-14-dev libfuzzer-14-dev
  dpkg-dev file desktop-file-utils shared-mime-info libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
