// What both orbit benchmarks share: the element sets of a file and the observer.
#pragma once

#include <fstream>
#include <string>
#include <vector>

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

}  // namespace bench
