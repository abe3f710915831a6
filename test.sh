#!/usr/bin/env bash
# Installs what is missing, builds everything (the tests and benchmarks too) in build/
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh
kolvex_install_missing
kolvex_build build -DKOLVEX_TESTS=ON -DKOLVEX_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 --timeout 600
