// One sample of the pass search for near-Earth satellites: PropagateSgp4, ScaleToKm and
// LookAngles, over the near-Earth sets of starlink.tle. Each satellite is sampled as the pass
// search does, many instants after one initialisation; ns per iteration is ns per sample.
#include <benchmark/benchmark.h>

#include "bench/orbit/BenchSets.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr int kSamplesPerSatellite = 1000;
constexpr double kStepMinutes = 10.0 / 60;  // the pass search's coarse step is seconds apart

void BM_Sgp4Sample(benchmark::State& state) {
  std::vector<TSatElements> sets =
      bench::ElementSetsOf(KOLVEX_TEST_DATA "/starlink.tle", bench::Model::NearEarth);
  if (sets.empty()) {
    state.SkipWithError("no near-Earth element sets");
    return;
  }
  const TObserverSite site = bench::PragueSite();
  std::size_t satellite = 0;
  int sample = 0;
  for (auto _ : state) {
    TSatElements& el = sets[satellite];
    const double minutes = sample * kStepMinutes;
    TSatVector position;
    TSatVector velocity;
    PropagateSgp4(el, minutes, position, velocity);
    ScaleToKm(position, velocity);
    TLookAngles look;
    LookAngles(position, velocity, site, el.EpochJulian + minutes / 1440, look);
    benchmark::DoNotOptimize(look);
    if (++sample == kSamplesPerSatellite) {
      sample = 0;
      satellite = (satellite + 1) % sets.size();
      sets[satellite].NeedsInit = 1;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["sets"] = static_cast<double>(sets.size());
}
BENCHMARK(BM_Sgp4Sample);

}  // namespace
