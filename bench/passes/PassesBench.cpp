// kolvex-passes --all on the 10,395 satellites of starlink.tle for one day at a precision
// of 10 s, in-process, and one bare sample of the same satellites (propagation, km,
// look angles). The run's time per sample against the bare sample's time is what the
// search, the lines, the sorting and the output text cost on top of the orbit model.
#include <benchmark/benchmark.h>

#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "tests/vypocet/SkyTruth.h"
#include "tools/kolvex-passes/PassesCommand.h"
#include "vypocet/SatVypocet.h"

namespace {

const QString kStarlink = QStringLiteral(KOLVEX_TEST_DATA "/starlink.tle");
constexpr double kStart = 2461191.5 + 11.0 / 24;  // 31.5.2026 12:00 in zone 1

void BM_StarlinkPassesRun(benchmark::State& state) {
  QTemporaryFile settings;  // empty: the defaults
  if (!settings.open()) {
    state.SkipWithError("no settings file");
    return;
  }
  std::FILE* out = std::fopen("/dev/null", "w");
  const QStringList arguments = {
      "kolvex-passes", "--settings", settings.fileName(), "--tle",
      kStarlink,       "--all",      "--start",           "31.5.2026 12:00",
      "--days",        "1",          "--precision",       "10"};
  double seconds = 0;
  double cpuSeconds = 0;  // the machine may be shared; the process's own time says more
  long long samples = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const std::clock_t cpuBegin = std::clock();
    const int status = RunPassesCommand(arguments, out, stderr, false);
    cpuSeconds += double(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    samples += SatVypocet.Samples;
    if (status != kExitDone) state.SkipWithError("kolvex-passes did not end normally");
  }
  std::fclose(out);
  state.counters["samples"] = double(samples) / double(state.iterations());
  state.counters["ns_per_sample"] = samples > 0 ? seconds * 1e9 / double(samples) : 0;
  state.counters["cpu_ns_per_sample"] = samples > 0 ? cpuSeconds * 1e9 / double(samples) : 0;
}
BENCHMARK(BM_StarlinkPassesRun)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The search's own step through the same satellites: ElevationAt's three calls alone,
// at instants spread over the run's day so that every satellite of the catalogue takes
// its share within the benchmark's iterations.
void BM_StarlinkBareSample(benchmark::State& state) {
  const std::vector<TleRecord> records = ReadTle(kStarlink);
  std::vector<TSatElements> sets;
  for (const TleRecord& r : records) sets.push_back(Convert(r));
  if (sets.empty()) {
    state.SkipWithError("no element sets");
    return;
  }
  const SkyTruth sky(49.661, 18.678, 350, 5);
  constexpr int kSamplesPerSatellite = 100;
  constexpr double kSpacingDays = 1.0 / kSamplesPerSatellite;
  std::size_t satellite = 0;
  int sample = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sky.Look(sets[satellite], kStart + sample * kSpacingDays));
    if (++sample == kSamplesPerSatellite) {
      sample = 0;
      satellite = (satellite + 1) % sets.size();
      sets[satellite].NeedsInit = 1;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StarlinkBareSample);

}  // namespace
