// One sample of the pass search for near-Earth satellites: PropagateSgp4, ScaleToKm and
// LookAngles, over the near-Earth sets of starlink.tle. Each satellite is sampled as the pass
// search does, many instants after one initialisation; ns per iteration is ns per sample.
#include <benchmark/benchmark.h>

#include "bench/orbit/BenchSets.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr int kSamplesPerSatellite = 1000;
constexpr double kStepMinutes = 10.0 / 60;  // the pass search's coarse step is seconds apart

void BM_Sgp4Sample(benchmark::State& state) {
  const std::vector<TSatElements> sets =
      bench::ElementSetsOf(KOLVEX_TEST_DATA "/starlink.tle", bench::Model::NearEarth);
  if (sets.empty()) {
    state.SkipWithError("no near-Earth element sets");
    return;
  }
  std::vector<TSatModel> models(sets.begin(), sets.end());
  const TObserverSite site = bench::PragueSite();
  std::size_t satellite = 0;
  int sample = 0;
  for (auto _ : state) {
    const TSatModel& model = models[satellite];
    const TSatElements& el = model.Elements();
    const double minutes = sample * kStepMinutes;
    TSatVector position;
    TSatVector velocity;
    PropagateSgp4(model, minutes, position, velocity);
    ScaleToKm(position, velocity);
    TLookAngles look;
    LookAngles(position, velocity, site, el.EpochJulian + minutes / 1440, look);
    benchmark::DoNotOptimize(look);
    if (++sample == kSamplesPerSatellite) {
      sample = 0;
      satellite = (satellite + 1) % sets.size();
      // Each visit starts from a new model, which derives its constants again.
      models[satellite] = TSatModel(sets[satellite]);
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(BM_Sgp4Sample);

}  // namespace
