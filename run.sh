#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program on the shipped data.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
source scripts/display.sh
ensure_packages "${QUELLAR_BUILD_PACKAGES[@]}"
# build/ is shared with test.sh: keep its options (a fresh tree gets the same
# defaults as test.sh's) and build only the program, so neither throws away
# the other's work. Without the test packages (./test.sh installs them) the
# tests and benchmarks are left out, as they cannot be configured.
options=(-DQUELLAR_BUILD_UI=ON)
if [ -n "$(missing_packages "${QUELLAR_TEST_PACKAGES[@]}")" ]; then
    options+=(-DBUILD_TESTING=OFF -DQUELLAR_BUILD_BENCH=OFF)
fi
cmake -S . -B build -G Ninja "${options[@]}"
cmake --build build -j"$(nproc)" --target quellar
# Built either way; without a display Qt would only abort.
require_display || exit 1
cd data
exec ../build/quellar "$@"
