// One satellite's orbit model: everything the near-Earth and deep-space models derive from an
// element set lives in the object made from it, so satellites do not share state and each can be
// propagated on its own thread. A model object itself is used by one thread at a time: the
// deep-space periodics cache and the resonance integrator advance with each propagation.
#pragma once

#include <memory>

#include "orbit/SatOrbit.h"

class TSatModel {
 public:
  explicit TSatModel(const TSatElements& elements);
  ~TSatModel();
  TSatModel(TSatModel&&) noexcept;
  TSatModel& operator=(TSatModel&&) noexcept;

  const TSatElements& Elements() const { return elements_; }

  // Position in earth radii and velocity in earth radii per minute at tsince minutes from the
  // epoch, by SGP4 or SDP4 as the elements ask; NaN where the state cannot be propagated.
  void Propagate(double tsince, TSatVector& position, TSatVector& velocity) const;
  // The same at a Julian date (UT).
  void PropagateAt(double julian, TSatVector& position, TSatVector& velocity) const;
  // Position in km and velocity in km/s at a Julian date, each with its length in w.
  void PropagateKm(double julian, TSatVector& position, TSatVector& velocity) const;

 private:
  struct State;
  TSatElements elements_;
  std::unique_ptr<State> state_;
};
