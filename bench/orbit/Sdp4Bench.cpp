// One sample of the pass search for deep-space satellites: PropagateKm (SDP4 with the
// lunar-solar terms and, for most of them, the synchronous resonance, in km) and LookAngles,
// over geo.tle. A geostationary satellite above the horizon is sampled every 1/141 day over the
// interval, many instants after one initialisation; ns per iteration is ns per sample.
#include <benchmark/benchmark.h>

#include "bench/orbit/BenchSets.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr int kSamplesPerSatellite = 1000;
constexpr double kStepDays = 1.0 / 141;  // the never-sets sampling step of the pass search

void BM_Sdp4Sample(benchmark::State& state) {
  const std::vector<TSatElements> sets =
      bench::ElementSetsOf(KOLVEX_TEST_DATA "/geo.tle", bench::Model::DeepSpace);
  if (sets.empty()) {
    state.SkipWithError("no deep-space element sets");
    return;
  }
  const TObserverSite site = bench::PragueSite();
  bench::SampleInTurn(state, sets, kSamplesPerSatellite, [&site](const TSatModel& model, int k) {
    const double julian = model.Elements().EpochJulian + k * kStepDays;
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(julian, position, velocity);
    TLookAngles look;
    LookAngles(position, velocity, site, julian, look);
    benchmark::DoNotOptimize(look);
  });
}
BENCHMARK(BM_Sdp4Sample);

}  // namespace
