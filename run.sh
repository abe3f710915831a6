#!/usr/bin/env bash
# Installs what is missing, builds the program and the command-line tool (no tests, no
# benchmarks) in build/ and starts the program; without a display, the tool alone. The build puts the bundled sample
# data/Noaa.tle beside the program (build/app/), where its first start finds it with its
# satellites selected; Sat.ini, which both programs read, and the output file land there too.
# Without a display it prints the sample's pass table.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh
kolvex_install_list "${kolvex_run_packages[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVEX_TESTS=OFF -DKOLVEX_BENCH=OFF \
  >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j2 --target kolvex kolvex-passes
  exec build/app/kolvex
fi
# Without a display the windows are never built: the table comes sooner.
cmake --build build -j2 --target kolvex-passes
exec build/tools/kolvex-passes/kolvex-passes --tle build/app/Noaa.tle --all \
  --start "31.5.2026 12:00" --days 1 --precision 10
