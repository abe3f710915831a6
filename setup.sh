#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing from Debian's packages.
set -euo pipefail

kolvex_packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev
                 libbenchmark-dev fonts-liberation python3-icalendar qt6-translations-l10n)

kolvex_install_missing() {
  local missing=()
  for p in "${kolvex_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# Configures and builds one build folder: kolvex_build DIR [cmake options...]
kolvex_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j2
}
