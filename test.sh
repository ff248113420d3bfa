#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${QUELLAR_BUILD_PACKAGES[@]}" "${QUELLAR_TEST_PACKAGES[@]}"
# The suite's own options every time, whatever run.sh, an install build or an
# earlier call left in build/; options given to this script come after them.
build_tree build -DBUILD_TESTING=ON -DQUELLAR_BUILD_UI=ON -DQUELLAR_BUILD_BENCH=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF -DQUELLAR_SANITIZE=OFF -DQUELLAR_HARDENING=ON -DQUELLAR_FUZZ=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cd build
# A build without tests must not pass as a green run.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)"
