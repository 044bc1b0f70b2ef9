#!/usr/bin/env bash
# The folders of the product as a graph: an include of "a/b/X.h" from a file
# in folder c is an edge c -> a/b. Each folder is a build target, so a circle
# here is a circle between targets; the test fails on the first one and
# names its folders. The private Qt glue of platform/ui/qt is included from
# nowhere else in the product.
# Arguments: the source folder.
set -euo pipefail
cd "$1"
product=(platform model display dialogs printing resources shell tools)
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
fail=0

grep -rHoE '^#include "[a-z][A-Za-z0-9_/]*/[A-Za-z0-9_]+\.h"' --include='*.h' --include='*.cpp' "${product[@]}" |
    sed -E 's|^(.*)/[^/]+:#include "(.*)/[^/]+\.h"$|\1 \2|' |
    awk '$1 != $2' | sort -u >"$edges"

# tsort names the folders of each circle it finds on its standard error.
if ! tsort "$edges" >/dev/null 2>"$edges.loops"; then
    echo "FAIL: folders that include each other:" >&2
    sed -n '/input contains a loop/d; s/^tsort: //p' "$edges.loops" >&2
    fail=1
fi
rm -f "$edges.loops"

outside=$(awk '$2 == "platform/ui/qt" && $1 !~ /^platform\/ui\//' "$edges")
if [ -n "$outside" ]; then
    echo "FAIL: the private Qt glue included outside platform/ui:" >&2
    echo "$outside" >&2
    fail=1
fi

[ "$fail" = 0 ] || exit 1
echo "architecture.layers: $(wc -l <"$edges") edges between $(tr ' ' '\n' <"$edges" | sort -u | wc -l) folders, no circle"
