#!/usr/bin/env bash
# Installs the Debian packages the project needs: `run` what building and
# running the programs takes, `test` (the default) that and what the tests,
# benchmarks, fuzzers and the package's checks take.
# Only what is missing is installed, so a second run costs nothing.
set -euo pipefail

run=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-urw-base35 libcups2-dev libacl1-dev
  librsvg2-bin
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip x11-utils imagemagick
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  clang libclang-rt-14-dev libfuzzer-14-dev
  dpkg-dev file desktop-file-utils shared-mime-info libglib2.0-bin
  lintian appstream man-db bash-completion locales acl
  dbus at-spi2-core python3-pyatspi
)

case ${1:-test} in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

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
