// What both orbit benchmarks share: the element sets of a file, the observer and the loop.
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace bench {

enum class Model { NearEarth, DeepSpace };

// The sets of a three-line element file (LF or CR LF) that the given model propagates.
inline std::vector<TSatElements> ElementSetsOf(const std::string& path, Model model) {
  std::ifstream in(path, std::ios::binary);
  std::vector<TSatElements> sets;
  std::string name, line1, line2;
  while (std::getline(in, name) && std::getline(in, line1) && std::getline(in, line2)) {
    for (std::string* s : {&name, &line1, &line2}) {
      if (!s->empty() && s->back() == '\r') s->pop_back();
    }
    name.resize(20, ' ');
    line1.resize(70, ' ');
    TSatElements el;
    ConvertElements(el, name + line1 + line2);
    if ((el.DeepSpace != 0) == (model == Model::DeepSpace)) sets.push_back(el);
  }
  return sets;
}

inline TObserverSite PragueSite() {
  TObserverSite site;
  site.Latitude = DegToRad(50.08);
  site.Longitude = DegToRad(14.42);
  site.Height = 0.3;
  return site;
}

// The loop of the orbit benchmarks: samplesPerSatellite samples of one satellite (sample(model,
// k) takes the k-th), then the next satellite from a new model, which derives its constants
// again; ns per iteration is ns per sample.
template <typename Sample>
void SampleInTurn(benchmark::State& state, const std::vector<TSatElements>& sets,
                  int samplesPerSatellite, Sample sample) {
  std::vector<TSatModel> models(sets.begin(), sets.end());
  std::size_t satellite = 0;
  int k = 0;
  for (auto _ : state) {
    sample(models[satellite], k);
    if (++k == samplesPerSatellite) {
      k = 0;
      satellite = (satellite + 1) % sets.size();
      models[satellite] = TSatModel(sets[satellite]);
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["sets"] = static_cast<double>(sets.size());
}

}  // namespace bench
