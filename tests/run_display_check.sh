#!/usr/bin/env bash
# run.sh without a display: it builds, then says in one line that there is
# no display and how to start the program, and ends with status 1; with a
# display, or offscreen, it starts the program. cmake and the program are
# stand-ins that record their calls. Usage: run_display_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/data" "$work/tree/build" "$work/bin"
cp "$source_dir/run.sh" "$work/tree/"
cp "$source_dir/scripts/packages.sh" "$source_dir/scripts/display.sh" "$work/tree/scripts/"
printf '#!/bin/sh\necho "cmake $*" >>"%s/calls"\n' "$work" >"$work/bin/cmake"
printf '#!/bin/sh\necho "started" >>"%s/calls"\n' "$work" >"$work/tree/build/quellar"
chmod 755 "$work/bin/cmake" "$work/tree/build/quellar"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run.sh in the copied tree with only the given variables; its status.
run() {
    rm -f "$work/calls"
    status=0
    output=$(env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work" "$@" bash "$work/tree/run.sh" 2>&1) || status=$?
}

run
echo "$output"
[ "$status" -eq 1 ] || fail "without a display run.sh ended with status $status, not 1"
grep -q "cmake --build" "$work/calls" || fail "without a display run.sh did not build first"
grep -q started "$work/calls" && fail "without a display run.sh started the program"
[ "$(grep -c . <<<"$output")" -eq 1 ] || fail "the message is not one line: $output"
grep -q "no display" <<<"$output" || fail "the message does not say there is no display"
grep -qF "QT_QPA_PLATFORM=offscreen ./run.sh" <<<"$output" || fail "the message does not say how to start it offscreen"

for given in DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen; do
    run "$given"
    [ "$status" -eq 0 ] || fail "with $given run.sh ended with status $status: $output"
    grep -q started "$work/calls" || fail "with $given run.sh did not start the program"
    grep -q "no display" <<<"$output" && fail "with $given run.sh said there is no display"
done
echo "PASS"
