#!/usr/bin/env bash
# Installs what is missing, builds the program and the command-line tool (no tests, no
# benchmarks) in build/ and starts the program in build/work/, where the bundled sample
# data/Noaa.tle is the element file and the output file lands; Sat.ini lives beside the
# executable (build/app/Sat.ini). Without a display it prints the sample's pass table.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh
kolvex_install_list "${kolvex_run_packages[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVEX_TESTS=OFF -DKOLVEX_BENCH=OFF \
  >/dev/null
cmake --build build -j2 --target kolvex kolvex-passes
top=$(pwd)
mkdir -p build/work
[ -f build/work/Noaa.tle ] || cp data/Noaa.tle build/work/
cd build/work
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$top/build/app/kolvex"
fi
exec "$top/build/tools/kolvex-passes/kolvex-passes" --tle Noaa.tle --all \
  --start "31.5.2026 12:00" --days 1 --precision 10
