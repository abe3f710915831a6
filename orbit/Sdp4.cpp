/*
 * Runs the deep-space model, and wraps the near-Earth one so that both build their constants in a
 * ModelState on first use. The deep-space path takes the angles under secular gravity and drag
 * through DeepSecular, applies drag to axis and eccentricity, adds the periodic terms with
 * DeepPeriodic, and leaves PositionFromMeanElements to produce the vectors. Later steps use values
 * that earlier ones updated, so their order matters.
 */
#include <cmath>

#include "mat/SatMat.h"
#include "orbit/ModelState.h"

namespace orbit {

namespace {

void InitSdp4(const TSatElements& elements, Sdp4Constants& k) {
  DeriveCommonConstants(elements, k.common);
  if (k.common.error != TPropagationError::None) return;
  // A set whose perigee lies inside the Earth at epoch describes no orbit; its short-period
  // terms would place the satellite anywhere.
  if (k.common.a0dp * (1 - elements.Eccentricity) < 1) {
    k.common.error = TPropagationError::PerigeeInsideEarth;
    return;
  }
  DeepInit(k.deep, k.common, elements);
}

}  // namespace

TPropagationError PropagateSdp4(ModelState& s, const TSatElements& elements, double tsince,
                                TSatVector& position, TSatVector& velocity) {
  // Set-up runs once per state and its outcome, error included, is kept, so a state must stay
  // paired with the same elements.
  if (!s.sdp4Ready) {
    InitSdp4(elements, s.sdp4);
    s.sdp4Ready = true;
  }
  const CommonConstants& c = s.sdp4.common;
  DeepSpaceState& deep = s.sdp4.deep;
  if (c.error != TPropagationError::None) {
    SetCannotPropagate(position, velocity);
    return c.error;
  }
  if (!std::isfinite(tsince)) {
    SetCannotPropagate(position, velocity);
    return TPropagationError::TimeNotFinite;
  }
  const double t = tsince;

  // Secular gravity and drag.
  double xmdf = elements.MeanAnomaly + c.mdot * t;
  double omgadf = elements.ArgPerigee + c.omegadot * t;
  double xnode = elements.AscNode + c.nodedot * t + c.kNode * t * t;
  const double tempa = 1 - c.c1 * t;
  const double tempe = elements.BStar * c.c4 * t;
  const double templ = c.kL * t * t;

  double em = 0;
  double xinc = 0;
  double xn = c.n0dp;
  if (!DeepSecular(deep, xmdf, omgadf, xnode, em, xinc, xn, t, elements)) {
    SetCannotPropagate(position, velocity);
    return TPropagationError::BeyondResonanceReach;
  }
  // Written as a negation so that NaN fails too; the power below needs a positive xn.
  if (!(xn > 0)) {
    SetCannotPropagate(position, velocity);
    return TPropagationError::MeanMotionNotPositive;
  }
  if (HasDecayed(tempa, em - tempe)) {
    SetCannotPropagate(position, velocity);
    return DecayError(tempa, em - tempe);
  }
  // Kepler's third law gives the axis and drag scales it by tempa squared: xn = GravityRate / 8
  // gives 4 earth radii, and tempa = 0.5 leaves 1.
  const double a = Power(GravityRate / xn, 2.0 / 3.0) * tempa * tempa;
  double e = em - tempe;
  double xmam = xmdf + c.n0dp * templ;

  DeepPeriodic(deep, e, xinc, omgadf, xnode, xmam, elements, t);
  // Tested again because the periodic terms may have changed e.
  if (HasDecayed(tempa, e)) {
    SetCannotPropagate(position, velocity);
    return DecayError(tempa, e);
  }
  const double xl = xmam + omgadf + xnode;
  s.lastDeepMean = {a, e, omgadf, xl, xnode, xinc};
  return PositionFromMeanElements(c, s.lastDeepMean, position, velocity);
}

TPropagationError PropagateSgp4(ModelState& s, const TSatElements& elements, double tsince,
                                TSatVector& position, TSatVector& velocity) {
  if (!s.sgp4Ready) {
    InitSgp4(elements, s.sgp4);
    s.sgp4Ready = true;
  }
  return PropagateSgp4(s.sgp4, elements, tsince, position, velocity, s.lastMean);
}

}  // namespace orbit
