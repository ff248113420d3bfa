#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each one for
# the given number of seconds (default 60) on a copy of its seed corpus.
# Fails if a target crashes or breaks a property; the input that did it is
# left as fuzz/crash-<target>-*. Prints each target's number of executions.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || {
    echo "usage: fuzz/run.sh [SECONDS]" >&2
    exit 2
}

source scripts/packages.sh
ensure_packages "${QUELLAR_FUZZ_PACKAGES[@]}"

CC=clang CXX=clang++ build_tree build-fuzz -DQUELLAR_FUZZ=ON -DQUELLAR_BUILD_UI=OFF -DQUELLAR_BUILD_BENCH=OFF \
    -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Symbolized stack traces in the reports.
if symbolizer=$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer); then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
summary=()
for target in verb_list ini_file forms data_tool; do
    work=build-fuzz/corpus-$target
    rm -rf "$work"
    mkdir -p "$work"
    cp fuzz/corpus/$target/* "$work"/
    log=build-fuzz/fuzz-$target.log
    echo "== fuzz_$target for ${seconds} s"
    # The targets' scratch files go into a folder of this run, removed after
    # it, also where a crash kept a target from cleaning up.
    scratch=$(mktemp -d)
    # The model files are some 4 KB; room for a verb list in front of one.
    if TMPDIR=$scratch build-fuzz/fuzz_$target -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="fuzz/crash-$target-" "$work" >"$log" 2>&1; then
        result=ok
    else
        result=FAILED
        status=1
        grep -E 'ERROR|property broken|SUMMARY|Test unit written' "$log" | head -20 >&2 || true
    fi
    rm -rf "$scratch"
    runs=$(sed -nE 's/^Done ([0-9]+) runs in .*/\1/p' "$log" | tail -1)
    summary+=("fuzz_$target: ${runs:-?} executions in ${seconds} s, $result (log: $log)")
done
printf '%s\n' "${summary[@]}"
exit $status
