# shellcheck shell=bash
# Real clicks and keys on the virtual screen that test.sh provides. Sourced, not run.

export LC_ALL=C.UTF-8

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

stop_jobs() {
    local job
    for job in $(jobs -pr); do
        kill "$job" || true
    done
    wait
}

eventually() {
    local _
    for _ in {1..300}; do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    fail "waited in vain for: $*"
}

start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    eventually xdotool get_num_desktops >/dev/null
}

is_in_front() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
has_ended() { ! kill -0 "$1"; }

expect_window() {
    eventually is_in_front "$1"
    # A window manager names its active window a moment before the program hears of it.
    sleep 0.3
}

click() { xdotool getactivewindow mousemove --window %1 "$1" "$2" click 1; }

# Takes the command that starts the program.
solve_one_triangle() {
    "$@" &
    local program=$!

    expect_window "Главное меню"
    click 328 296
    expect_window "Велмаро по трем сторонам"
    click 224 268
    xdotool key 3 Tab 4 Tab Tab space
    expect_window "Велмаро"
    xdotool key Return
    expect_window "Велмаро по трем сторонам"
    xdotool key shift+Tab 5
    click 408 268
    expect_window "Ответы"
    click 396 240
    click 396 296
    expect_window "Выход"
    xdotool key Return

    eventually has_ended "$program"
    wait "$program" || fail "the program ended with status $?"
    echo "Passed: real clicks and keys through one computation, to exit status 0."
}
