#!/usr/bin/env bash
# The peak memory of the running program through the large-ledger soak
# (32,767 entries opened, walked, changed, saved and opened again), as the
# end-to-end test drives it.
# Argument: the build folder.
set -euo pipefail
build=${1:-build}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
bash "$source_dir/tests/e2e/large_soak.sh" "$build/folvane" "$build/tools/folvane-cli" "$build/artifacts" "$report" >/dev/null
echo "large ledger soak (32,767 entries): peak memory $(($(cat "$report") / 1024)) MiB"
