# For scripts that work a real window under Xvfb. The app is to keep its files in $data and its log in $data/log.
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$data"' EXIT

fail() {
    echo "$1; the app said:"
    cat "$data/log"
    exit 1
}

# eventually COMPLAINT COMMAND...: tries the command for a minute.
eventually() {
    for _ in $(seq 600); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

has_logged() {
    [ "$(grep -cxF "$1" "$data/log")" -ge "$2" ]
}

# Waits until the app has logged a line, that many times.
await() {
    eventually "\"$1\" did not happen" has_logged "$1" "${2:-1}"
}

focus_window() {
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ombrix$')
    xdotool windowfocus --sync "$window"
    scale=100 margin=0
}

# Clicks a point of the stage, which the window shows at $scale percent behind a left margin of $margin.
click() {
    xdotool mousemove --window "$window" $((margin + $1 * scale / 100)) $(($2 * scale / 100)) click 1
}

touch "$data/log"
export QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=none XDG_RUNTIME_DIR=$data
