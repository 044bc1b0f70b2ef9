# Shared by the command-line benchmarks, which source it after setting
# their arguments: build, the build folder, and runs, how many runs a median
# takes. Sets cli to the built folvane-cli and work to a folder removed at
# exit, which holds FOLVANE_HOME.
cli=$(cd "$build" && pwd)/tools/folvane-cli
[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FOLVANE_HOME="$work/home"
mkdir -p "$FOLVANE_HOME"

# The median wall time of a command over the runs, in milliseconds, after
# the command given with --prepare where there is one: by hyperfine where it is
# installed (it starts each command without a shell), else timed here, which
# adds the same fork of a shell to every command.
median_ms() {
    local prepare=""
    if [ "$1" = --prepare ]; then
        prepare=$2
        shift 2
    fi
    if command -v hyperfine >/dev/null; then
        local options=(-N -w 3 -r "$runs" --export-json "$work/timing.json")
        [ -n "$prepare" ] && options+=(--prepare "$prepare")
        hyperfine "${options[@]}" "$(printf '%q ' "$@")" >/dev/null
        python3 -c 'import json, sys; print("%.2f" % (json.load(open(sys.argv[1]))["results"][0]["median"] * 1000))' \
            "$work/timing.json"
        return
    fi
    local times=() i start end
    for ((i = 0; i < runs; i++)); do
        [ -n "$prepare" ] && bash -c "$prepare"
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }'
}
