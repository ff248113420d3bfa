# Sourced by run.sh: whether the program has a display to open its window on.

# True when a display, or a platform that needs none, is given.
has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}

# Says in one line that there is none and how to start the program; status 1.
require_display() {
    has_display && return 0
    echo "run.sh: there is no display to open the window on (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset): start ./run.sh in a desktop session, or run QT_QPA_PLATFORM=offscreen ./run.sh to start it without a window." >&2
    return 1
}
