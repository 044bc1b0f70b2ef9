# Helpers for the end-to-end scripts: a private X server, the program's
# windows found by caption, and clean-up of everything a script started.
# Source it, then call e2e_start_x.

set -euo pipefail

E2E_WORK=$(mktemp -d)
E2E_PIDS=()
# Locks, recovery copies and versions stay with the script, not the user, and
# so does what Qt's file dialog remembers (its folder, its columns), which
# other tests running at the same time would otherwise change under it.
export XDG_STATE_HOME="$E2E_WORK/state" XDG_DATA_HOME="$E2E_WORK/data" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
export XDG_CONFIG_HOME="$E2E_WORK/config"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# Fails the script, with the end of what each program started said.
e2e_fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "$E2E_WORK"/app-*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

# Starts Xvfb on a display it picks itself, so parallel runs never collide,
# and gives the program a configuration folder of its own. Without -noreset
# the server resets whenever its last client leaves and refuses whoever
# connects meanwhile: the program, started then, would abort.
e2e_start_x() {
    local fifo="$E2E_WORK/display"
    # Emptied first: a later server in the same test would otherwise find the
    # number of the one before, before its own start truncates the file.
    : >"$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>"$E2E_WORK/xvfb.log" &
    E2E_PIDS+=($!)
    local i
    for i in $(seq 300); do
        grep -q '^[0-9][0-9]*$' "$fifo" && break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$fifo" || e2e_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fifo")"
    export QT_QPA_PLATFORM=xcb
    export FOLVANE_HOME="$E2E_WORK/home"
    export XDG_DATA_HOME="$E2E_WORK/data"
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    export LC_ALL=C
    mkdir -p "$FOLVANE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# Starts a program in the background; its pid is in E2E_LAST_PID.
e2e_launch() {
    "$@" >"$E2E_WORK/app-$$-$RANDOM.log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# Prints the id of the visible window whose caption is exactly $1. It waits
# up to 90 s: with every test of the suite at once a start has taken 15,
# and the sanitizer tree's tests beside them slow it down further.
e2e_wait_window() {
    local caption=$1 id end=$((SECONDS + 90))
    while [ "$SECONDS" -lt "$end" ]; do
        for id in $(xdotool search --onlyvisible --name "$(e2e_caption_pattern "$caption")" 2>/dev/null); do
            echo "$id"
            return 0
        done
        sleep 0.1
    done
    e2e_fail "no window \"$caption\""
}

# Waits until no visible window has the caption $1.
e2e_wait_gone() {
    e2e_until e2e_no_window "$1" || e2e_fail "the window \"$1\" stays"
}

e2e_no_window() {
    ! xdotool search --onlyvisible --name "$(e2e_caption_pattern "$1")" >/dev/null 2>&1
}

# The pattern xdotool searches with for exactly the caption $1.
e2e_caption_pattern() {
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[.[\*^$]/\\&/g')"
}

# Keys are handled after xdotool returns: runs the command until it succeeds,
# for up to 30 s. The limit is a clock, not a count of tries: under load each
# try (a fork or two) takes longer than its pause.
e2e_until() {
    local end=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Starts the program (the command after $1) and waits for its main window,
# captioned $1, and for the splash to go; the pid is in E2E_LAST_PID, the
# window in E2E_MAIN.
e2e_start_app() {
    local caption=$1
    shift
    e2e_launch "$@"
    E2E_MAIN=$(e2e_wait_window "$caption")
    # The splash's own time; a question over it would end its wait at once.
    sleep 1.2
    e2e_wait_splash "$E2E_LAST_PID"
}

# Waits until the program $1 shows no splash, or a question stands over it
# (the splash then stays until the question is answered). The splash takes
# the focus while it stands, so keys sent before it goes are lost; under
# load it stands longer than its own second. It is mapped before the main
# window.
e2e_wait_splash() {
    e2e_until e2e_splash_done "$1" || e2e_fail "the splash stays"
}

# The splash has no caption of its own: X knows it by the program's name.
e2e_splash_done() {
    local id splash=0 windows=0
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        windows=$((windows + 1))
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" != folvane ] || splash=1
    done
    [ "$splash" = 0 ] || [ "$windows" -gt 2 ]
}

e2e_caption() {
    xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME(\(STRING\|UTF8_STRING\)) = "\(.*\)"$/\2/p'
}

# Keys go to the window that has the input focus: no window manager runs.
e2e_keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 60 "$@"
}

e2e_type() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool type --delay 20 "$@"
}

# Types the path $2 into the file dialog $1 and accepts it with Return. The
# name field's completer may still stand open when Return comes and take it,
# so Return is pressed again, up to twice, while the dialog stays; what the
# test checks after it (the file, the caption) is unchanged by that.
e2e_enter_path() {
    local dialog=$1 path=$2 caption i j
    caption=$(xdotool getwindowname "$dialog")
    e2e_keys "$dialog" ctrl+a
    e2e_type "$dialog" "$path"
    for i in 1 2 3; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null && xdotool key Return 2>/dev/null || true
        for j in $(seq 50); do
            e2e_no_window "$caption" && return 0
            sleep 0.1
        done
    done
    e2e_fail "the file dialog \"$caption\" stays after Return"
}

# Waits for the program $1 to end and returns its status. Up to 60 s: a
# sanitizer build checks for leaks on its way out, which under load is slow.
e2e_wait_exit() {
    local pid=$1 end=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$end" ]; do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    e2e_fail "process $pid did not end"
}

e2e_screenshot() {
    mkdir -p "$(dirname "$2")"
    import -window "$1" "$2"
}
