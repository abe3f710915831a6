#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ with clang (installing clang-14 and its
# libFuzzer runtime when missing) and runs each one for a bounded time, as many at once as
# there are cores, from the seed files and the kept regression inputs.
#
#   fuzz/run.sh [SECONDS [TARGET...]]     SECONDS per target, default 60
#
# Exits non-zero when a target finds a crash, a hang or a broken property; the input is
# printed in hex, and kept as build-fuzz/artifacts/<target>/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: fuzz/run.sh [SECONDS [TARGET...]]" >&2; exit 2; }

source ./setup.sh
kolvex_install_missing clang-14 libclang-rt-14-dev

build=$root/build-fuzz
CXX=clang++-14 cmake -S fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

targets=("$@")
if ((${#targets[@]} == 0)); then
  for exe in "$build"/fuzz_*; do
    [[ -x $exe ]] && targets+=("${exe##*/fuzz_}")
  done
fi

((${#targets[@]})) || { echo "no fuzz target was built in $build" >&2; exit 1; }

# The seeds of a target: its own folder in fuzz/seeds, the kept regressions, and for the
# element readers the records of the real element files of the tests.
seed_dirs() {
  local name=$1
  for d in fuzz/seeds/$name tests/data/fuzz-regressions/$name "$build/seeds/$name"; do
    [[ -d $d ]] && echo "$d"
  done
}

make_generated_seeds() {
  local out=$build/seeds
  rm -rf "$out"
  mkdir -p "$out/elements" "$out/element_file"
  # Combined element texts as the run builds them: name to 20, line 1 to 70, line 2.
  local f
  for f in tests/data/*.tle; do
    cp "$f" "$out/element_file/"
    awk -v out="$out/elements/$(basename "$f" .tle)" '
      { sub(/\r$/, "") }
      /^#/ { next }
      /^1 / { l1 = $0; next }
      /^2 / && l1 != "" {
        if (n++ >= 40) exit
        printf "%-20.20s%-70.70s%s", name, l1, $0 > (out "-" n); close(out "-" n)
        l1 = ""; next
      }
      { name = $0 }' "$f"
  done
}

make_generated_seeds

export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target for its time; its log ends with its result, and a failure leaves the input.
fuzz_target() {
  local name=$1
  local exe=$build/fuzz_$name
  local corpus=$build/corpus/$name
  local artifacts=$build/artifacts/$name
  local log=$build/logs/$name.log
  [[ -x $exe ]] || { echo "no fuzz target $name" >"$log"; return 1; }
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  local seeds dict=()
  mapfile -t seeds < <(seed_dirs "$name")
  # A target's dictionary, fuzz/dict/<name>.dict, gives the mutations the words its input holds.
  [[ -f fuzz/dict/$name.dict ]] && dict=("-dict=fuzz/dict/$name.dict")
  # A hang fails after 120 s; an absurd but finite Sat.ini (a precision of 38 years
  # with a geostationary satellite) takes some 30 s under the sanitizers.
  "$exe" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$corpus" "${seeds[@]}" \
    >"$log" 2>&1
}

# What a target's run left: its count of runs, or its log's end and the inputs that broke it.
report_target() {
  local name=$1 status=$2
  local log=$build/logs/$name.log
  echo "== fuzz_$name for ${seconds}s"
  if ((status == 0)); then
    grep -E '^Done [0-9]+ runs' "$log" || tail -n 3 "$log"
    return
  fi
  tail -n 60 "$log"
  local input
  for input in "$build/artifacts/$name"/{crash,timeout,oom,leak}-*; do
    [[ -f $input ]] || continue
    echo "-- input $input ($(stat -c %s "$input") bytes):"
    od -A x -t x1z -v "$input" | head -n 512
  done
}

# Each target is one process on one core: as many run at once as there are cores, each for
# its whole time.
mkdir -p "$build/logs"
jobs_at_once=$(nproc)
declare -A running=()
failed=()
wait_for_one() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  report_target "${running[$pid]}" "$status"
  ((status == 0)) || failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for name in "${targets[@]}"; do
  ((${#running[@]} < jobs_at_once)) || wait_for_one
  fuzz_target "$name" &
  running[$!]=$name
done
while ((${#running[@]})); do wait_for_one; done

if ((${#failed[@]})); then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no findings in ${targets[*]}"
