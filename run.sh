#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the program on the shipped data.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${QUELLAR_BUILD_PACKAGES[@]}"
build_tree build -DBUILD_TESTING=OFF -DQUELLAR_BUILD_BENCH=OFF
cd data
exec ../build/quellar "$@"
