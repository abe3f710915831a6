#!/usr/bin/env bash
# Writes the expected outputs of the command-line tools for every case of cases.tsv.
#
# Only when an output is meant to change: the golden test (test_golden_outputs) holds the
# tools to these files byte for byte, so regenerating after an unintended change would hide it.
# Review the difference (git diff tests/data/golden) before committing it.
#
# Usage: tests/data/golden/regenerate.sh [BUILD_DIR]   (default: build)
set -euo pipefail
golden=$(cd "$(dirname "$0")" && pwd)
data=$(dirname "$golden")
build=$(cd "${1:-build}" && pwd)
declare -A tools=(
  [kolvex-passes]=$build/tools/kolvex-passes/kolvex-passes
  [kolvex-ephemeris]=$build/tools/kolvex-ephemeris/kolvex-ephemeris
)
for tool in "${tools[@]}"; do
  [ -x "$tool" ] || { echo "Missing $tool: build it first." >&2; exit 1; }
done

# The same environment and normalisation as the test (tests/tools/GoldenOutputTest.cpp).
export TZ=UTC LC_ALL=C.UTF-8
normalise() {  # the path the tool was run by, the processor count and the calendar's time of export
  sed -e 's|^Použití: [^ ]* \[volby\]$|Použití: @TOOL@ [volby]|' \
      -e 's|(výchozí: počet jader, [0-9]*)|(výchozí: počet jader, @CORES@)|' \
      -e 's|^DTSTAMP:[0-9]\{8\}T[0-9]\{6\}Z\r$|DTSTAMP:@NOW@\r|'
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$golden/expected"
mkdir "$golden/expected"
failed=0
while IFS=$'\t' read -r -a fields; do
  [ "${#fields[@]}" -eq 0 ] || [[ ${fields[0]} == \#* ]] && continue
  name=${fields[0]} status=${fields[1]} tool=${tools[${fields[2]}]}
  args=("${fields[@]:3}")
  args=("${args[@]//@OUT@/$scratch/$name.file}")
  set +e
  (cd "$data" && "$tool" "${args[@]}") >"$scratch/out" 2>"$scratch/err" </dev/null
  got=$?
  set -e
  normalise <"$scratch/out" >"$golden/expected/$name.out"
  normalise <"$scratch/err" >"$golden/expected/$name.err"
  if [ -e "$scratch/$name.file" ]; then
    normalise <"$scratch/$name.file" >"$golden/expected/$name.file"
  fi
  if [ "$got" != "$status" ]; then
    echo "$name: exit status $got, cases.tsv says $status" >&2
    failed=1
  fi
done <"$golden/cases.tsv"
exit $failed
