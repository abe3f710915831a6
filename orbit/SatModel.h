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
  // epoch, by SGP4 or SDP4 as DeepSpace asks, or NaN and why the state cannot be propagated.
  TPropagation Propagate(double tsince) const;

  // The forms the pass search samples with, at a Julian date (UT): the same states as Propagate's
  // at MinutesSinceEpoch(julian), NaN where there is none, without the reason.
  // Position in km and velocity in km/s, each with its length in w.
  void PropagateKm(double julian, TSatVector& position, TSatVector& velocity) const;
  // The position alone in km, its length not set: the same coordinates as PropagateKm's.
  TSatVector PositionKm(double julian) const;

  // The time since the epoch of a Julian date (UT), minutes, as the forms above take it.
  double MinutesSinceEpoch(double julian) const { return (julian - elements_.EpochJulian) * 1440; }

  // For tests: the derived constants and the state as they stand.
  const orbit::ModelState& Internals() const { return *state_; }

 private:
  TPropagationError Propagate(double tsince, TSatVector& position, TSatVector& velocity) const;
  void PropagateAt(double julian, TSatVector& position, TSatVector& velocity) const;

  TSatElements elements_;
  std::unique_ptr<orbit::ModelState> state_;
};
