// Internal to orbit/ and its tests: the constants the near-Earth model derives from a record, so
// that tests can see which branch of the set-up a record took. Not part of the public face.
#pragma once

#include "orbit/OrbitConstants.h"

namespace orbit {

struct Sgp4Constants {
  CommonConstants common;
  bool simpleDrag = false;  // perigee below 220 km: no D2..D4 terms
  double c3 = 0;
  double c5 = 0;
  double bstarC4 = 0;  // B* C4 and B* C5, as every propagation multiplies them first
  double bstarC5 = 0;
  double kOmega = 0;  // drag coefficient of the perigee, per minute
  double kM = 0;      // drag coefficient of the mean anomaly
  double d0 = 0;      // (1 + eta cos M0)^3
  double sinM0 = 0;
  double d2 = 0;  // drag terms of the semi-major axis, t^2..t^4
  double d3 = 0;
  double d4 = 0;
  double t3 = 0;  // drag terms of the mean longitude, t^3..t^5
  double t4 = 0;
  double t5 = 0;
};

// Mean elements of a propagation, before the periodic terms.
struct Sgp4MeanState {
  double fa = 0;  // drag factor of the semi-major axis, 1 - C1 t - ...
  double a = 0;   // semi-major axis, earth radii
  double e = 0;   // eccentricity
};

// Derives the near-Earth constants of one record.
void InitSgp4(const TSatElements& elements, Sgp4Constants& k);
// The near-Earth model at t minutes from the epoch; mean receives the mean elements when the
// propagation gets that far.
TPropagationError PropagateSgp4(const Sgp4Constants& k, const TSatElements& elements, double t,
                                TSatVector& position, TSatVector& velocity, Sgp4MeanState& mean);

}  // namespace orbit
