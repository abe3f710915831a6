// One sample of the pass search for near-Earth satellites: propagation to km and the look angles,
// over the near-Earth sets of starlink.tle. Each satellite is sampled as the pass search does,
// many instants after one initialisation; ns per iteration is ns per sample.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/orbit/BenchSets.h"
#include "orbit/ObserverStates.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr int kSamplesPerSatellite = 1000;
constexpr double kStepMinutes = 10.0 / 60;  // the pass search's coarse step is seconds apart
constexpr double kStepDays = kStepMinutes / 1440;

std::vector<TSatElements> NearEarthSets(benchmark::State& state) {
  std::vector<TSatElements> sets =
      bench::ElementSetsOf(KOLVEX_TEST_DATA "/starlink.tle", bench::Model::NearEarth);
  if (sets.empty()) state.SkipWithError("no near-Earth element sets");
  return sets;
}

// As the run samples: every satellite at the same instants, each the one before plus the step,
// from the latest epoch on; the observer's state at each instant is computed once, before the
// scan, and looked up by every satellite's sample.
template <typename Sample>
void SampleAsTheRun(benchmark::State& state, const Sample& sample) {
  const std::vector<TSatElements> sets = NearEarthSets(state);
  if (sets.empty()) return;
  double start = 0;
  for (const TSatElements& el : sets) start = std::max(start, el.EpochJulian);
  const TObserverStates observer(bench::PragueSite(), start, kStepDays,
                                 start + (kSamplesPerSatellite - 1) * kStepDays);
  double t = start;
  bench::SampleInTurn(state, sets, kSamplesPerSatellite, [&](const TSatModel& model, int k) {
    if (k == 0) t = start;
    sample(model, t, observer.At(t));
    t += kStepDays;
  });
  state.counters["instants"] = static_cast<double>(observer.Count());
}

// Position and velocity in km and km/s, and every look angle.
void BM_Sgp4Sample(benchmark::State& state) {
  SampleAsTheRun(state, [](const TSatModel& model, double t, const TObserverState& observer) {
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(t, position, velocity);
    TLookAngles look;
    LookAngles(position, velocity, observer, look);
    benchmark::DoNotOptimize(look);
  });
}
BENCHMARK(BM_Sgp4Sample);

// What the pass search's scan asks of a sample: the elevation alone.
void BM_Sgp4ScanSample(benchmark::State& state) {
  SampleAsTheRun(state, [](const TSatModel& model, double t, const TObserverState& observer) {
    benchmark::DoNotOptimize(ElevationAngle(model.PositionKm(t), observer));
  });
}
BENCHMARK(BM_Sgp4ScanSample);

// The full cost of a lone sample: Propagate, ScaleToKm and LookAngles from the site, which
// computes the observer's state (sidereal time and all) for this one sample.
void BM_Sgp4SampleFullCost(benchmark::State& state) {
  const std::vector<TSatElements> sets = NearEarthSets(state);
  if (sets.empty()) return;
  const TObserverSite site = bench::PragueSite();
  bench::SampleInTurn(state, sets, kSamplesPerSatellite, [&site](const TSatModel& model, int k) {
    const double minutes = k * kStepMinutes;
    auto [position, velocity, error] = model.Propagate(minutes);
    ScaleToKm(position, velocity);
    TLookAngles look;
    LookAngles(position, velocity, site, model.Elements().EpochJulian + minutes / 1440, look);
    benchmark::DoNotOptimize(look);
  });
}
BENCHMARK(BM_Sgp4SampleFullCost);

}  // namespace
