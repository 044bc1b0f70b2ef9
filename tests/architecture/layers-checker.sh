#!/usr/bin/env bash
# The layer check on small trees: a tree that keeps to its picture passes,
# and each way of leaving it fails with its own reason.
# Arguments: the layer check.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# top over mid (beside side) over low, with low/glue private to low/.
make_tree() {
    cd "$work"
    rm -rf tree
    mkdir -p "$work/tree"/{docs,top,mid,side,low/glue}
    cd "$work/tree"
    cat >docs/ARCHITECTURE.md <<'EOF'
# A tree

## Layers

```
  top/        top_lib
  mid/        mid_lib       side/  side_lib
  low/        low_lib
  low/glue/   glue_lib, private glue
```

## Folders
EOF
    echo 'add_library(top_lib STATIC Top.cpp)
target_link_libraries(top_lib PUBLIC mid_lib)' >top/CMakeLists.txt
    echo 'add_library(mid_lib STATIC Mid.cpp)
target_link_libraries(mid_lib
  PUBLIC low_lib)' >mid/CMakeLists.txt
    echo 'add_library(side_lib STATIC Side.cpp)' >side/CMakeLists.txt
    echo 'add_library(low_lib STATIC Low.cpp)
target_link_libraries(low_lib PRIVATE glue_lib)' >low/CMakeLists.txt
    echo 'add_library(glue_lib STATIC Glue.cpp)' >low/glue/CMakeLists.txt
    printf '#include "mid/Mid.h"\n' >top/Top.cpp
    printf '#include "mid/Mid.h"\n#include "low/Low.h"\n' >mid/Mid.cpp
    printf '#include "side/Side.h"\n' >side/Side.cpp
    printf '#include "low/glue/Glue.h"\n' >low/Low.cpp
    printf '#include "low/glue/Glue.h"\n#include <string>\n' >low/glue/Glue.cpp
    touch mid/Mid.h side/Side.h low/Low.h low/glue/Glue.h
}

# name | how the tree is changed | what the check says ("" when it passes)
cases=(
    'the tree as drawn||'
    'an include down, named|echo "#include \"low/Low.h\"" >>top/Top.cpp; sed -i "s/PUBLIC mid_lib/PUBLIC mid_lib low_lib/" top/CMakeLists.txt|'
    'an include up|echo "#include \"mid/Mid.h\"" >>low/Low.cpp; echo "target_link_libraries(low_lib PUBLIC mid_lib)" >>low/CMakeLists.txt|low/Low.cpp:2 includes mid/Mid.h, from a folder below mid/'
    'an include beside|echo "#include \"side/Side.h\"" >>mid/Mid.cpp; echo "target_link_libraries(mid_lib PUBLIC side_lib)" >>mid/CMakeLists.txt|mid/Mid.cpp:3 includes side/Side.h, from a folder beside side/'
    'a circle|echo "#include \"top/Top.h\"" >>mid/Mid.cpp; touch top/Top.h; echo "target_link_libraries(mid_lib PUBLIC top_lib)" >>mid/CMakeLists.txt|includes top/Top.h, from a folder below top/'
    'an include down that comes only through another target|echo "#include \"low/Low.h\"" >>top/Top.cpp|top/Top.cpp:2 includes low/Low.h, but no target of top/ names low_lib'
    'a name that no include needs|sed -i "s/PUBLIC mid_lib/PUBLIC mid_lib side_lib/" top/CMakeLists.txt|top_lib (top/) names side_lib (side/), which no file of top/ includes from'
    'private glue used from outside its parent|echo "#include \"low/glue/Glue.h\"" >>mid/Mid.cpp; sed -i "s/PUBLIC low_lib/PUBLIC low_lib glue_lib/" mid/CMakeLists.txt|mid/Mid.cpp:3 includes low/glue/Glue.h, private to low/'
    'Qt where the target names none|echo "#include <QWidget>" >>mid/Mid.cpp|mid/Mid.cpp:3 includes Qt, which its target does not name'
    'Qt in a source of a target that names none, beside one that does|echo "#include <QWidget>" >>mid/Mid.cpp; echo "add_executable(mid_tool Tool.cpp)" >>mid/CMakeLists.txt; echo "target_link_libraries(mid_tool PRIVATE Qt6::Gui)" >>mid/CMakeLists.txt; touch mid/Tool.cpp|mid/Mid.cpp:3 includes Qt, which its target does not name'
    'Qt where the target names it|echo "#include <QWidget>" >>mid/Mid.cpp; sed -i "s/PUBLIC low_lib/PUBLIC low_lib Qt6::Widgets/" mid/CMakeLists.txt|'
    'a source in no folder of the picture|sed -i "/  low\/  /d" docs/ARCHITECTURE.md|low/Low.cpp lies in no folder of the picture'
    'a folder the picture shows twice|sed -i "s#side/  side_lib#side/  mid/#" docs/ARCHITECTURE.md|the picture shows mid/ twice'
    'a folder the picture shows but the tree lacks|rm -r side|the picture shows side/, which is not there'
    'no picture|sed -i "/^## Layers/d" docs/ARCHITECTURE.md|docs/ARCHITECTURE.md has no picture of folders'
)

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name change expected <<<"$entry"
    make_tree
    eval "$change"
    status=0
    output=$(bash "$check" "$work/tree" 2>&1) || status=$?
    if [ -z "$expected" ]; then
        [ "$status" = 0 ] || { echo "FAIL: $name: refused: $output" >&2; failed=1; }
    elif [ "$status" = 0 ]; then
        echo "FAIL: $name: passed" >&2
        failed=1
    elif [[ $output != *"$expected"* ]]; then
        printf 'FAIL: %s: expected "%s", said:\n%s\n' "$name" "$expected" "$output" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "architecture.layers_checker: ${#cases[@]} trees"
