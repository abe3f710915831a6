#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs what is missing from Debian's packages.
set -euo pipefail

# What ./run.sh needs to build and start the program and the command-line tool.
kolvex_run_packages=(cmake g++ make qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation
                     qt6-translations-l10n qt6-l10n-tools qt6-tools-dev)
# Everything ./test.sh builds and checks: the above, the tests, the benchmarks, and the
# checks of the installation and the Debian package, hamlib's rotctld and rigctld that the
# station tests work a pass against, and the dbus-daemon the alarm tests start a bus with.
kolvex_packages=("${kolvex_run_packages[@]}" libgtest-dev libbenchmark-dev desktop-file-utils
                 appstream dpkg-dev file python3-icalendar libhamlib-utils dbus-daemon)

# Installs what is missing of the packages named: kolvex_install_list PACKAGE...
kolvex_install_list() {
  local missing=()
  for p in "$@"; do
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

# Installs what is missing of kolvex_packages and of the packages named.
kolvex_install_missing() {
  kolvex_install_list "${kolvex_packages[@]}" "$@"
}

# Configures and builds one build folder: kolvex_build DIR [cmake options...]
kolvex_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j2
}
