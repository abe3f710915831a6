// Internal to orbit/: the lunar-solar part of the deep-space model. DeepInit fills one
// satellite's state once; every propagation then calls DeepSecular and DeepPeriodic with the
// same time and the same state. Not part of the public face.
#pragma once

#include "orbit/OrbitConstants.h"
#include "orbit/Resonance.h"
#include "orbit/SatOrbit.h"

namespace orbit {

// The Moon's orbit for one day number; a pure function of that day.
struct LunarTerms {
  double day = 0;  // day number the terms belong to (days since 1950 Jan 0.0 + 18261.5)
  bool valid = false;
  double zcosil = 0, zsinil = 0;  // cosine and sine of the Moon's inclination to the equator
  double zcoshl = 0, zsinhl = 0;  // cosine and sine of the Moon's node on the equator
  double zcosgl = 0, zsingl = 0;  // cosine and sine of the Moon's argument of perigee
  double zmol = 0;                // Moon's mean anomaly at the day, rad in [0, 2*pi)
  double zmos = 0;                // Sun's mean anomaly at the day, rad in [0, 2*pi)
};

// One body's periodic coefficients (rad or none, as the element they correct).
struct BodyCoefficients {
  double e2 = 0, e3 = 0;             // eccentricity
  double i2 = 0, i3 = 0;             // inclination
  double l2 = 0, l3 = 0, l4 = 0;     // mean longitude
  double gh2 = 0, gh3 = 0, gh4 = 0;  // perigee
  double h2 = 0, h3 = 0;             // node
};

// The periodic corrections of the last computation, reused within 30 minutes of its time.
struct PeriodicTerms {
  double time = 1e20;                 // minutes since epoch of the last computation
  double pe = 0;                      // eccentricity, both bodies
  double pinc = 0;                    // inclination, both bodies, rad
  double pl = 0;                      // mean longitude, both bodies, rad
  double pghSolar = 0, pghLunar = 0;  // perigee, rad
  double phSolar = 0, phLunar = 0;    // node, rad
};

// The deep-space state of one record: its epoch quantities and lunar-solar terms, the periodics
// cache and the resonance integrator, which move on with each propagation.
struct DeepSpaceState {
  // Epoch quantities.
  double thetaG = 0;  // Greenwich sidereal angle at epoch, rad
  double e0 = 0, i0 = 0, m0 = 0, node0 = 0, argp0 = 0;
  double sini0 = 0, cosi0 = 1;
  double sinNode0 = 0, cosNode0 = 1;

  LunarTerms lunar;

  // Lunar-solar secular rates (per minute): eccentricity, inclination, mean longitude,
  // perigee, node.
  double sse = 0, ssi = 0, ssl = 0, ssg = 0, ssh = 0;

  BodyCoefficients solarCoefficients;
  BodyCoefficients lunarCoefficients;
  PeriodicTerms periodic;
  ResonanceState resonance;
};

void DeepInit(DeepSpaceState& deep, const CommonConstants& c, const TSatElements& elements);

// Adds the lunar-solar secular effects at t minutes, and the resonance for a resonant orbit.
// meanLongitude, argPerigee and node are in and out; eccentricity and inclination out;
// meanMotion in and out (rad/min). False: t lies beyond the resonance integration's reach, and
// meanLongitude and meanMotion are left without the resonance.
bool DeepSecular(DeepSpaceState& deep, double& meanLongitude, double& argPerigee, double& node,
                 double& eccentricity, double& inclination, double& meanMotion, double t,
                 const TSatElements& elements);

// Adds the lunar-solar periodic effects at t minutes, the time of the preceding DeepSecular.
void DeepPeriodic(DeepSpaceState& deep, double& eccentricity, double& inclination,
                  double& argPerigee, double& node, double& meanAnomaly,
                  const TSatElements& elements, double t);

}  // namespace orbit
