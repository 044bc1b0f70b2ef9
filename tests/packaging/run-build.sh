#!/usr/bin/env bash
# The build `make run` configures: the programs and their installed files,
# without GoogleTest or Benchmark present, and no test or benchmark target.
# Arguments: the source folder, 1 when the program is built.
set -euo pipefail
source=$1 gui=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

gui_option=ON
[ "$gui" = 1 ] || gui_option=OFF
cmake -S "$source" -B "$work" -DFOLVANE_GUI=$gui_option -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/configure.log" 2>&1 ||
    fail "configure without the test libraries: $(cat "$work/configure.log")"
cmake --build "$work" --target help >"$work/targets"
targets=(folvane-cli)
[ "$gui" = 1 ] && targets+=(folvane)
for target in "${targets[@]}"; do
    grep -q "^\.\.\. $target\$" "$work/targets" || fail "no target $target"
done
if grep -E '_tests$|bench' "$work/targets"; then
    fail "test or benchmark targets in the build for running"
fi
echo "packaging.run_build: 1 passed, 0 failed"
