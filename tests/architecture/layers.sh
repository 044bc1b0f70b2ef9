#!/usr/bin/env bash
# Holds the code to the layer picture of docs/ARCHITECTURE.md: the first
# fenced block under "## Layers", where every word ending in "/" is a folder
# and a higher line is a higher layer. A file belongs to the deepest folder
# of the picture that holds it, and a target to the folders of its sources.
# An include of "a/b/X.h" from one folder into another must
#   - point down, to a folder on a lower line: folders on one line stand side
#     by side and use neither each other, and so no include closes a circle;
#   - be named: a target of the included folder appears in the
#     target_link_libraries of a target of the including one. What a target
#     gets through another does not count, so each CMakeLists.txt says
#     exactly what its folder uses.
# Folders on a line that says "private" may be included only from under
# their parent folder, and a file may include Qt only where the target that
# compiles it (for a header: a target of its folder) names a Qt6:: target.
# Arguments: the source folder.
set -euo pipefail
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "line folder private", top line first.
awk '
    /^## Layers/ { section = 1; next }
    section && /^## / { exit }
    section && /^```/ { if (block) exit; block = 1; next }
    block {
        line++
        for (i = 1; i <= NF; i++)
            if ($i ~ /^[a-z][a-z0-9_]*(\/[a-z0-9_]+)*\/$/)
                print line, substr($i, 1, length($i) - 1), ($0 ~ /private/)
    }' docs/ARCHITECTURE.md >"$work/picture"
if [ ! -s "$work/picture" ]; then
    echo "FAIL: docs/ARCHITECTURE.md has no picture of folders under \"## Layers\"" >&2
    exit 1
fi
missing=$(awk '{ print $2 }' "$work/picture" | while read -r folder; do [ -d "$folder" ] || echo "$folder"; done)
if [ -n "$missing" ]; then
    while read -r folder; do echo "FAIL: the picture shows $folder/, which is not there" >&2; done <<<"$missing"
    exit 1
fi
roots=$(awk '{ sub(/\/.*/, "", $2); print $2 }' "$work/picture" | sort -u)

# Every source file and CMakeLists.txt under the picture's top folders, with
# the build files' commands flattened to "dir command arg...".
# shellcheck disable=SC2086 # the roots are single words
find $roots -type f \( -name '*.h' -o -name '*.cpp' \) | sort >"$work/files"
# shellcheck disable=SC2086
{ find . -maxdepth 1 -name CMakeLists.txt | sed "s|^\./||"; find $roots -name CMakeLists.txt; } | sort | while read -r cmake; do
    dir=$(dirname "$cmake")
    sed 's/#.*//' "$cmake" | tr '\n' ' ' | sed 's/[()]/ & /g' |
        awk -v dir="$dir" '{
            for (i = 1; i <= NF; i++) {
                if ($i == "(") { if (depth++ == 0) { cmd = dir " " $(i - 1) } continue }
                if ($i == ")") { if (--depth == 0) print cmd; continue }
                if (depth > 0) cmd = cmd " " $i
            }
        }'
done >"$work/commands"

awk -v work="$work" '
    function unit(path,   d) {
        for (d = path; d != ""; sub(/\/?[^\/]*$/, "", d))
            if (d in level) return d
        return ""
    }
    function fail(message) { print "FAIL: " message > "/dev/stderr"; failed = 1 }
    FILENAME ~ /picture$/ {
        if ($2 in level) fail("the picture shows " $2 "/ twice")
        level[$2] = $1; private[$2] = $3
        next
    }
    FILENAME ~ /commands$/ {
        prefix = ($1 == ".") ? "" : $1 "/"
        if ($2 == "add_library" || $2 == "add_executable" || $2 == "target_sources") {
            for (i = 4; i <= NF; i++)
                if ($i ~ /\.(cpp|h)$/) {
                    u = unit(prefix $i)
                    if (u != "" && !(($3, u) in built)) { built[$3, u] = 1; targets[u] = targets[u] " " $3 }
                    builtFrom[prefix $i] = builtFrom[prefix $i] " " $3
                }
        } else if ($2 == "target_link_libraries") {
            for (i = 4; i <= NF; i++)
                if ($i !~ /^(PUBLIC|PRIVATE|INTERFACE)$/) links[$3] = links[$3] " " $i " "
        }
        next
    }
    FILENAME ~ /files$/ {
        file = $0; dir = file; sub(/\/[^\/]*$/, "", dir)
        from = unit(dir)
        if (from == "") { fail(file " lies in no folder of the picture"); next }
        names = ""
        n = split(targets[from], own, " ")
        for (i = 1; i <= n; i++) names = names links[own[i]]
        # Qt only where the target that compiles the file names it.
        qtNames = names
        if (file in builtFrom) {
            qtNames = ""
            n = split(builtFrom[file], own, " ")
            for (i = 1; i <= n; i++) qtNames = qtNames links[own[i]]
        }
        while ((getline text < file) > 0) {
            ++number
            if (text ~ /^#include <Q/ && qtNames !~ / Qt6::/)
                fail(file ":" number " includes Qt, which its target does not name")
            if (text !~ /^#include "[a-z][A-Za-z0-9_\/]*\/[A-Za-z0-9_]+\.h"/) continue
            header = text; sub(/^#include "/, "", header); sub(/".*/, "", header)
            to = header; sub(/\/[^\/]*$/, "", to); to = unit(to)
            if (to == "" || to == from) continue
            edges[from " " to] = 1
            where = file ":" number " includes " header
            if (level[to] == level[from]) fail(where ", from a folder beside " to "/ in the picture")
            else if (level[to] < level[from]) fail(where ", from a folder below " to "/ in the picture")
            parent = to; sub(/\/[^\/]*$/, "", parent)
            if (private[to] && index(from "/", parent "/") != 1)
                fail(where ", private to " parent "/")
            m = split(targets[to], theirs, " ")
            for (i = 1; i <= m; i++) if (index(names, " " theirs[i] " ")) used[from, theirs[i]] = 1
            named = 0
            for (i = 1; i <= m; i++) if ((from, theirs[i]) in used) named = 1
            if (!named && !((from, to) in unnamed)) {
                unnamed[from, to] = 1
                fail(where ", but no target of " from "/ names " (m ? substr(targets[to], 2) : "a target of " to "/"))
            }
        }
        close(file); number = 0
    }
    END {
        # Names that no include needs: the folder says it uses what it does not.
        for (u in targets) {
            n = split(targets[u], own, " ")
            for (i = 1; i <= n; i++) {
                k = split(links[own[i]], named_targets, " ")
                for (j = 1; j <= k; j++) {
                    t = named_targets[j]
                    for (v in targets)
                        if (v != u && index(targets[v] " ", " " t " ") && !((u, t) in used))
                            fail(own[i] " (" u "/) names " t " (" v "/), which no file of " u "/ includes from")
                }
            }
        }
        n = 0; for (e in edges) n++
        if (failed) exit 1
        print "architecture.layers: " n " includes between folders, all down the picture and named"
    }' "$work/picture" "$work/commands" "$work/files"
