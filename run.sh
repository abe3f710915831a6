#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh
kolvex_install_missing
kolvex_build build
exec build/tools/kolvex-ephemeris tests/data/stations.tle 0 60 120
