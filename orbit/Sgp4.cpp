// The near-Earth model (SGP4) and the conversion of the models' units to kilometres.
#include <cmath>

#include "orbit/Sgp4Internals.h"

namespace orbit {

void InitSgp4(const TSatElements& el, Sgp4Constants& k) {
  // Clears what an earlier set-up left, so under simple drag the d2 to t5 terms are 0 and pass the
  // finite check below.
  k = Sgp4Constants{};
  DeriveCommonConstants(el, k.common);
  if (k.common.error != TPropagationError::None) return;
  const CommonConstants& c = k.common;
  const double e0 = el.Eccentricity;
  const double e0eta = e0 * c.eta;
  const double eta2 = c.eta * c.eta;

  k.simpleDrag = c.a0dp * (1 - e0) < kSimpleDragLimit;
  // At zero eccentricity the perigee and mean-anomaly drag terms have no value; they vanish.
  k.c3 = e0 != 0 ? c.c0 * c.xi * kA30OverK2 * c.n0dp * c.sinio / e0 : 0;
  k.c5 = 2 * c.c0p * c.a0dp * c.beta0sq * (1 + 2.75 * (eta2 + e0eta) + e0eta * eta2);
  k.bstarC4 = el.BStar * c.c4;
  k.bstarC5 = el.BStar * k.c5;
  k.kOmega = el.BStar * k.c3 * std::cos(el.ArgPerigee);
  k.kM = e0eta != 0 ? -(2.0 / 3) * c.c0 * el.BStar / e0eta : 0;
  const double d0Root = 1 + c.eta * std::cos(el.MeanAnomaly);
  k.d0 = d0Root * d0Root * d0Root;
  k.sinM0 = std::sin(el.MeanAnomaly);

  if (!k.simpleDrag) {
    const double c1sq = c.c1 * c.c1;
    k.d2 = 4 * c.a0dp * c.xi * c1sq;
    const double temp = k.d2 * c.xi * c.c1 / 3;
    k.d3 = (17 * c.a0dp + c.s) * temp;
    k.d4 = 0.5 * temp * c.a0dp * c.xi * (221 * c.a0dp + 31 * c.s) * c.c1;
    // The t3 to t5 terms come from integrating the mean motion, which grows as fa^-3 while the
    // axis shrinks as fa^2. The t^2 term of that expansion is 3 d2 + 6 c1^2, and integrating
    // divides it by 3, which gives t3.
    k.t3 = k.d2 + 2 * c1sq;
    k.t4 = 0.25 * (3 * k.d3 + c.c1 * (12 * k.d2 + 10 * c1sq));
    k.t5 = 0.2 * (3 * k.d4 + 12 * c.c1 * k.d3 + 6 * k.d2 * k.d2 + 15 * c1sq * (2 * k.d2 + c1sq));
  }
  const double values[] = {k.c3, k.c5, k.kOmega, k.kM, k.d0, k.d2, k.d3, k.d4, k.t3, k.t4, k.t5};
  for (const double v : values) {
    if (!std::isfinite(v)) k.common.error = TPropagationError::SetUpNotFinite;
  }
}

TPropagationError PropagateSgp4(const Sgp4Constants& k, const TSatElements& el, double tsince,
                                TSatVector& position, TSatVector& velocity, Sgp4MeanState& mean) {
  const CommonConstants& c = k.common;
  if (c.error != TPropagationError::None) {
    SetCannotPropagate(position, velocity);
    return c.error;
  }
  const double t = tsince;
  const double t2 = t * t;

  // Secular gravity and drag.
  const double md = el.MeanAnomaly + c.mdot * t;
  const double omegad = el.ArgPerigee + c.omegadot * t;
  const double node = el.AscNode + c.nodedot * t + c.kNode * t2;
  double fa = 1 - c.c1 * t;
  double fe = k.bstarC4 * t;
  double fL = c.kL * t2;
  double mp = md;
  double omega = omegad;
  if (!k.simpleDrag) {
    const SineCosine atMd = SineCosineOf(md);
    const double root = 1 + c.eta * atMd.cos;
    // At the epoch md equals the mean anomaly, so the cube equals d0 and delta is 0. The mean
    // anomaly gains what the perigee loses, so delta cancels out of the sum L.
    const double delta = k.kOmega * t + k.kM * (root * root * root - k.d0);
    mp = md + delta;
    omega = omegad - delta;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    fa -= k.d2 * t2 + k.d3 * t3 + k.d4 * t4;
    // Gets the sine at mp from the pair already computed at md; subtracting sinM0 makes the term 0
    // at the epoch.
    fe += k.bstarC5 * (SineCosineAfterStep(atMd, mp - md).sin - k.sinM0);
    fL += k.t3 * t3 + t4 * (k.t4 + t * k.t5);
  }
  const double e = el.Eccentricity - fe;
  const double a = c.a0dp * fa * fa;
  mean = {fa, a, e};
  // Squaring hides the sign of fa: -0.9 gives the same axis as 0.9, so the decay test takes fa
  // itself.
  if (HasDecayed(fa, e)) {
    SetCannotPropagate(position, velocity);
    // A non-finite time is singled out only here, ahead of the decay reasons.
    return std::isfinite(t) ? DecayError(fa, e) : TPropagationError::TimeNotFinite;
  }
  const double L = mp + omega + node + c.n0dp * fL;
  return PositionFromMeanElements(c, {a, e, omega, L, node, el.Inclination}, position, velocity);
}

}  // namespace orbit

void ScalePositionToKm(TSatVector& position) {
  position.x *= EarthRadiusKm;
  position.y *= EarthRadiusKm;
  position.z *= EarthRadiusKm;
}

void ScaleToKm(TSatVector& position, TSatVector& velocity) {
  ScalePositionToKm(position);
  // Dividing by 60 turns minutes into seconds: 0.07 earth radii per minute becomes about 7.44
  // km/s.
  velocity.x = velocity.x * EarthRadiusKm * (1.0 / 60);
  velocity.y = velocity.y * EarthRadiusKm * (1.0 / 60);
  velocity.z = velocity.z * EarthRadiusKm * (1.0 / 60);
  // The lengths come last because they must be taken from the scaled components.
  SetMagnitude(position);
  SetMagnitude(velocity);
}
