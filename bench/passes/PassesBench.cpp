// The run over the 10,395 satellites of starlink.tle for one day at a precision of 10 s,
// on one worker and on one per core, and one bare sample of the same satellites (propagation, km,
// look angles). The run's time per sample against the bare sample's time is what the
// search, the lines, the sorting and the output text cost on top of the orbit model.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "elements/ElementFile.h"
#include "tests/vypocet/SkyTruth.h"
#include "tools/kolvex-passes/TerminalHost.h"
#include "vypocet/PassTableCommand.h"

namespace {

const QString kStarlink = QStringLiteral(KOLVEX_TEST_DATA "/starlink.tle");
constexpr double kStart = 2461191.5 + 11.0 / 24;  // 31.5.2026 12:00 in zone 1

// The whole run with as many workers as the first argument says (0: one per core) over as many
// days as the second, with the table alone as kolvex-passes prints it (no visible parts);
// samples counts the propagations, skipped the scan instants stepped over.
void BM_StarlinkPassesRun(benchmark::State& state) {
  TSatSettings settings;
  settings.Soubor = kStarlink;
  settings.PocDen_den = 31;
  settings.PocDen_mesic = 5;
  settings.PocDen_rok = 2026;
  settings.Pochod_hodina = 12;
  settings.Pochod_minuta = 0;
  settings.DelkaDnu = std::int32_t(state.range(1));
  settings.PresnostCasu = 10;
  settings.Tisk = false;
  for (const TleRecord& r : ReadTle(kStarlink)) settings.Druzice.append(r.name);
  const int threads = state.range(0) > 0 ? int(state.range(0)) : DefaultRunThreads();
  double seconds = 0;
  long long samples = 0;
  long long skipped = 0;
  std::FILE* quiet = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    TerminalHost host(quiet, false);
    const auto begin = std::chrono::steady_clock::now();
    const TRunResult result = ComputePassTable(host, settings, threads, false);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    samples += result.Samples;
    skipped += result.SamplesSkipped;
    if (result.table.lines.isEmpty()) state.SkipWithError("the run found no pass");
  }
  std::fclose(quiet);
  state.counters["threads"] = threads;
  state.counters["samples"] = double(samples) / double(state.iterations());
  state.counters["skipped"] = double(skipped) / double(state.iterations());
  state.counters["ns_per_sample"] = samples > 0 ? seconds * 1e9 / double(samples) : 0;
}
BENCHMARK(BM_StarlinkPassesRun)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 10})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The search's own step through the same satellites: ElevationAt's three calls alone,
// at instants spread over the run's day so that every satellite of the catalogue takes
// its share within the benchmark's iterations.
void BM_StarlinkBareSample(benchmark::State& state) {
  const std::vector<TleRecord> records = ReadTle(kStarlink);
  std::vector<TSatElements> sets;
  for (const TleRecord& r : records) sets.push_back(Convert(r));
  std::vector<TSatModel> models(sets.begin(), sets.end());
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
    benchmark::DoNotOptimize(sky.Look(models[satellite], kStart + sample * kSpacingDays));
    if (++sample == kSamplesPerSatellite) {
      sample = 0;
      satellite = (satellite + 1) % sets.size();
      // Each visit starts from a new model, which derives its constants again.
      models[satellite] = TSatModel(sets[satellite]);
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StarlinkBareSample);

// Reading the whole element file, as the window does after a run to show the elements' age.
void BM_StarlinkElementFile(benchmark::State& state) {
  for (auto _ : state) {
    const TElementFile file = ReadElementSets(kStarlink);
    if (file.records.empty()) state.SkipWithError("no element sets");
    benchmark::DoNotOptimize(file.records.size());
  }
}
BENCHMARK(BM_StarlinkElementFile)->Unit(benchmark::kMillisecond);

}  // namespace
