// Resonance of 24-hour (synchronous) and 12-hour orbits with the Earth's gravity field:
// the test and coefficients worked out at the deep-space initialisation, and the numerical
// integration of mean longitude and mean motion from the epoch in steps of 720 minutes.
// Internal to orbit/; the deep-space state owns the one instance of ResonanceState.
#pragma once

namespace orbit {

// What the resonance set-up reads from the SDP4 initialisation and the lunar-solar rates.
struct ResonanceInputs {
  double n0dp = 0;     // Brouwer mean motion, rad/min
  double a0dp = 0;     // semi-major axis, earth radii
  double e0 = 0;       // eccentricity at epoch
  double cosi0 = 1;    // cosine of the inclination at epoch
  double sini0 = 0;    // sine of the inclination at epoch
  double m0 = 0;       // mean anomaly at epoch, rad
  double node0 = 0;    // right ascension of the ascending node at epoch, rad
  double argp0 = 0;    // argument of perigee at epoch, rad
  double thetaG = 0;   // Greenwich sidereal angle at epoch, rad
  double mDot = 0;     // secular rates of mean anomaly, perigee and node, rad/min
  double argpDot = 0;  //
  double nodeDot = 0;  //
  double sseL = 0;     // lunar-solar secular rates of mean longitude, perigee and node, rad/min
  double sseArgp = 0;  //
  double sseNode = 0;  //
};

// How the integrator reached the time of its last call; kept for inspection only.
struct IntegratorTrace {
  bool restarted = false;  // began again from the epoch
  int stepsBack = 0;       // 720-minute steps taken toward the epoch
  int stepsOut = 0;        // 720-minute steps taken away from the epoch
  double partial = 0;      // minutes of the closing Taylor step, t - T
};

struct ResonanceState {
  bool resonant = false;     // resonance present
  bool synchronous = false;  // 24-hour resonance; 12-hour when resonant and not synchronous

  // Synchronous amplitudes of orders 1, 2, 3 (rad/min^2).
  double del1 = 0, del2 = 0, del3 = 0;
  // 12-hour amplitudes (rad/min^2).
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0;
  double d4422 = 0, d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
  double xlamo = 0;  // initial mean longitude, rad
  double xfact = 0;  // longitude rate offset less n0'', rad/min

  // Epoch quantities the integration needs again.
  double n0dp = 0;     // rad/min
  double argp0 = 0;    // rad
  double argpDot = 0;  // rad/min
  double thetaG = 0;   // rad

  // Integrator: time reached (minutes since epoch), mean longitude and mean motion there.
  double atime = 0;
  double xli = 0;                          // rad
  double xni = 0;                          // rad/min
  double step = 0;                         // minutes, +720 or -720
  double xldot = 0, xndot = 0, xnddt = 0;  // last derivatives
  IntegratorTrace trace;
};

// Classifies the orbit and, for a resonant one, fills the coefficients and resets the integrator.
void SetUpResonance(ResonanceState& r, const ResonanceInputs& in);

// Integrates to t minutes from the epoch and replaces the mean motion (rad/min) and the mean
// longitude (rad); node and perigee are the secular ones at t. Only for a resonant orbit. False,
// with both left alone, when t is not finite or more than 1e8 minutes from the epoch.
bool IntegrateResonance(ResonanceState& r, double t, double node, double argp,
                        double& meanLongitude, double& meanMotion);

}  // namespace orbit
