// Internal to orbit/ and its tests: what a TSatModel holds. The near-Earth and deep-space
// constants are derived when a propagation first asks for that model; the deep-space state and
// the mean elements of the last propagation change with every propagation.
#pragma once

#include "orbit/DeepSpace.h"
#include "orbit/Sgp4Internals.h"

namespace orbit {

struct Sdp4Constants {
  CommonConstants common;
  DeepSpaceState deep;
};

struct ModelState {
  bool sgp4Ready = false;
  bool sdp4Ready = false;
  Sgp4Constants sgp4;
  Sdp4Constants sdp4;
  Sgp4MeanState lastMean;     // of the last near-Earth propagation that got that far
  MeanElements lastDeepMean;  // of the last deep-space propagation that got that far
};

// The near-Earth and deep-space models over one state; each derives its constants first when
// they are not ready.
TPropagationError PropagateSgp4(ModelState& s, const TSatElements& elements, double tsince,
                                TSatVector& position, TSatVector& velocity);
TPropagationError PropagateSdp4(ModelState& s, const TSatElements& elements, double tsince,
                                TSatVector& position, TSatVector& velocity);

}  // namespace orbit
