// One satellite's orbit model: everything the near-Earth and deep-space models derive from an
// element set lives in the object made from it, so satellites share no state and each can be
// propagated on its own thread. One model object is used by one thread at a time: its
// deep-space periodics cache and resonance integrator move on with each propagation, and the
// sequence of propagations decides, as it always has, where they restart.
#pragma once

#include <memory>

#include "orbit/SatOrbit.h"

namespace orbit {
struct ModelState;
}

class TSatModel {
 public:
  explicit TSatModel(const TSatElements& elements);
  ~TSatModel();
  TSatModel(const TSatModel& other);
  TSatModel& operator=(const TSatModel& other);
  TSatModel(TSatModel&&) noexcept;
  TSatModel& operator=(TSatModel&&) noexcept;

  const TSatElements& Elements() const { return elements_; }

  // Position in earth radii and velocity in earth radii per minute at tsince minutes from the
  // epoch, by SGP4 or SDP4 as DeepSpace asks; NaN where the state cannot be propagated.
  void Propagate(double tsince, TSatVector& position, TSatVector& velocity) const;
  // The same at a Julian date (UT).
  void PropagateAt(double julian, TSatVector& position, TSatVector& velocity) const;
  // Position in km and velocity in km/s at a Julian date, each with its length in w.
  void PropagateKm(double julian, TSatVector& position, TSatVector& velocity) const;
  // The position alone in km at a Julian date, its length not set: the same coordinates as
  // PropagateKm's, for a search that needs no more.
  TSatVector PositionKm(double julian) const;

  // For orbit/ and its tests: the derived constants and the state as they stand.
  orbit::ModelState& Internals() const { return *state_; }

 private:
  TSatElements elements_;
  std::unique_ptr<orbit::ModelState> state_;
};
