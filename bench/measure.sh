#!/usr/bin/env bash
# Measures the figures of docs/performance.md: start-up to the
# first painted main window beside a bare Qt program with the same four forms
# (offscreen and under Xvfb), peak memory of both, one table fill beside its
# floor, one question and all forms of the shipped data, the opening of the
# worst help texts, and the instructions of start-up, table fill (at 100, 125,
# 150 and 200 %) and the worst help texts' opening; beside an outside floor
# too where one is built.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${QUELLAR_BUILD_PACKAGES[@]}" "${QUELLAR_TEST_PACKAGES[@]}" hyperfine time xvfb valgrind
build_tree build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
B=$PWD/build-bench
RUNS=${RUNS:-30}

echo "== core"
"$B/quellar_bench" --benchmark_filter='BM_Question|BM_AllVerbsAllSlots|BM_ComposeForm_AllSlots$|BM_OpenModelFile_Cold'

echo "== table fill, offscreen"
QT_QPA_PLATFORM=offscreen "$B/quellar_ui_bench"

start_figures() { # platform label
    echo "== start-up to the first frame, $1"
    (cd data && hyperfine -N -w 3 -r "$RUNS" "$B/quellar_first_frame" "$B/qt_floor_first_frame")
    echo "== peak memory, $1"
    for P in quellar_first_frame qt_floor_first_frame; do
        KB=$(cd data && /usr/bin/time -v "$B/$P" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {print $2}')
        echo "$P: $KB kB"
    done
}

QT_QPA_PLATFORM=offscreen start_figures offscreen

Xvfb :77 -screen 0 1600x1000x24 >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null || true' EXIT
sleep 1
DISPLAY=:77 QT_QPA_PLATFORM=xcb start_figures Xvfb
echo "== table fill, Xvfb"
DISPLAY=:77 QT_QPA_PLATFORM=xcb "$B/quellar_ui_bench"

echo "== opening the worst help texts within the limits, offscreen"
QT_QPA_PLATFORM=offscreen "$B/quellar_help_bench" 2>/dev/null

for PLATFORM in offscreen xcb; do
    echo "== start-up to the first frame in instructions (callgrind), $PLATFORM"
    # On X a child forked while the fonts load reports first; the probe's own
    # process, the last to end, reports last.
    (cd data && DISPLAY=:77 QT_QPA_PLATFORM=$PLATFORM valgrind --tool=callgrind --callgrind-out-file=/dev/null \
        "$B/quellar_first_frame" 2>&1 | awk -v P="$B/quellar_first_frame" '/Collected/ {N = $4} END {print P ": " N}')
done

# Instructions of one table fill with its repaint: the fills of the bench
# under callgrind, counted inside TShownTable::Fill and divided by their
# number. Arguments: the scale (QT_SCALE_FACTOR) and the platform.
fill_instructions() {
    local out ann total calls
    out=$(mktemp)
    (cd data && QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=$2 valgrind --tool=callgrind --callgrind-out-file="$out" \
        --toggle-collect='*TShownTable::Fill*' "$B/quellar_ui_bench" --benchmark_filter='BM_TableFill$' \
        --benchmark_min_time=1 >/dev/null 2>&1)
    ann=$(callgrind_annotate --tree=caller --inclusive=yes "$out")
    rm -f "$out"
    total=$(echo "$ann" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
    calls=$(echo "$ann" | grep -B1 '\*  .*TShownTable::Fill(int) ' | grep -o '([0-9,]*x)' | tr -d '(),x')
    echo "$((total / calls)) per fill ($calls fills)"
}
# A screen that holds the whole table at 200 %, so that every cell is drawn.
LARGE=offscreen:configfile=$PWD/bench/screens/large.json

echo "== table fill with its repaint in instructions (callgrind), offscreen"
echo "$B/quellar_ui_bench BM_TableFill: $(fill_instructions 1 offscreen)"
for SCALE in 1 1.25 1.5 2; do
    echo "== table fill with its repaint in instructions (callgrind), whole table on a 3840 x 2160 screen, scale $SCALE"
    echo "$B/quellar_ui_bench BM_TableFill: $(fill_instructions "$SCALE" "$LARGE")"
done

# Instructions of opening the worst help texts, the program's and its floor's
# (a plain text box given the shown text), counted inside ShowAndPaint.
echo "== opening the worst help texts in instructions (callgrind), offscreen, beside a plain text box"
for CASE in OneLineNoBlanks OneLineNoBlanksTwoByteLetters; do
    for KIND in HelpOpen HelpFloor; do
        OUT=$(mktemp)
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$OUT" \
            --toggle-collect='*ShowAndPaint*' "$B/quellar_help_bench" --benchmark_filter="BM_${KIND}_$CASE\$" \
            --benchmark_min_time=0.5 >/dev/null 2>&1
        ANN=$(callgrind_annotate --tree=caller --inclusive=yes "$OUT")
        rm -f "$OUT"
        TOTAL=$(echo "$ANN" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
        CALLS=$(echo "$ANN" | grep -B1 '\*  .*ShowAndPaint(' | grep -o '([0-9,]*x)' | tr -d '(),x' | awk '{n += $1} END {print n}')
        echo "BM_${KIND}_$CASE: $((TOTAL / CALLS)) per opening ($CALLS openings)"
    done
done

# Beside an outside floor, where one is built (see docs/performance.md).
FLOOR=${FLOOR:-/tmp/floor}
if [ -x "$FLOOR/startup" ] && [ -x "$FLOOR/fill_bench" ]; then
    for PLATFORM in offscreen xcb; do
        echo "== outside floor: start-up to the first frame in instructions (callgrind), $PLATFORM"
        (cd data && DISPLAY=:77 QT_QPA_PLATFORM=$PLATFORM valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "$FLOOR/startup" --extra 2>&1 | awk -v P="$FLOOR/startup --extra" '/Collected/ {N = $4} END {print P ": " N}')
    done
    # The floor's fills by difference: 150 fills beside 50, each run after as many warm-up fills.
    floor_fill() { # scale platform
        local n i=()
        for n in 50 150; do
            i+=("$(QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=$2 valgrind --tool=callgrind --callgrind-out-file=/dev/null \
                "$FLOOR/fill_bench" --mode palette --paint --fills "$n" --runs 1 2>&1 | awk '/Collected/ {print $4}')")
        done
        echo "$(((i[1] - i[0]) / 200)) per fill"
    }
    echo "== outside floor: table fill with its repaint in instructions (callgrind), offscreen"
    echo "$FLOOR/fill_bench --mode palette --paint: $(floor_fill 1 offscreen)"
    for SCALE in 1 1.25 1.5 2; do
        echo "== outside floor: table fill with its repaint in instructions (callgrind), 3840 x 2160 screen, scale $SCALE"
        echo "$FLOOR/fill_bench --mode palette --paint: $(floor_fill "$SCALE" "$LARGE")"
    done
    echo "== outside floor: table fill with its repaint, alternating two verbs, offscreen (floor, then the program)"
    for R in 1 2 3 4 5; do
        QT_QPA_PLATFORM=offscreen "$FLOOR/fill_bench" --mode palette --paint --fills 300 --runs 5 | tail -1
        QT_QPA_PLATFORM=offscreen "$B/quellar_ui_bench" --benchmark_filter='BM_TableFill$' \
            --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | grep median
    done
fi
