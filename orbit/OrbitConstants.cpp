// The set-up and the last steps of a propagation that the near-Earth and deep-space models share.
#include "orbit/OrbitConstants.h"

#include <cmath>
#include <limits>

namespace orbit {

namespace {

// Reduce2Pi cuts the quotient to 32 bits; beyond this the angle cannot be reduced (some 10^8
// revolutions, far past any sound time since epoch).
constexpr double kLargestReducibleAngle = 1e9;

// A retrograde equatorial orbit makes 1 + cos i0 zero; this floor keeps the long-period
// coefficient finite there.
constexpr double kSmallestOnePlusTheta = 1.5e-12;

bool AllFinite(const CommonConstants& c) {
  const double values[] = {c.a0dp,    c.n0dp,  c.theta, c.sinio, c.beta0, c.s,        c.q,
                           c.xi,      c.eta,   c.psisq, c.c0,    c.c0p,   c.c1,       c.c2,
                           c.c4,      c.g1,    c.g2,    c.g3,    c.mdot,  c.omegadot, c.h,
                           c.nodedot, c.kNode, c.kL,    c.lL,    c.ly,    c.sinw0,    c.cosw0};
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

BrouwerMotion RecoverBrouwerMotion(double n, double x3thm1, double beta0sq) {
  const double beta0 = std::sqrt(beta0sq);
  const double a1 = Power(GravityRate / n, 2.0 / 3.0);
  const double delta1 = k1p5K2 * x3thm1 / (a1 * a1 * beta0 * beta0sq);
  const double a0 = a1 * (1 - delta1 * (1.0 / 3 + delta1 * (1 + (134.0 / 81) * delta1)));
  const double delta0 = k1p5K2 * x3thm1 / (a0 * a0 * beta0 * beta0sq);
  return {a0 / (1 - delta0), n / (1 + delta0)};
}

void DeriveCommonConstants(const TSatElements& el, CommonConstants& c) {
  c = CommonConstants{};
  const double n = el.MeanMotion;
  const double e0 = el.Eccentricity;
  const double i0 = el.Inclination;
  if (!(n > 0)) {
    c.error = TPropagationError::MeanMotionNotPositive;
    return;
  }
  if (!(e0 >= 0 && e0 < 1)) {
    c.error = TPropagationError::EccentricityOutOfRange;
    return;
  }
  if (!std::isfinite(i0) || !std::isfinite(el.ArgPerigee) || !std::isfinite(GravityRate / n)) {
    c.error = TPropagationError::SetUpNotFinite;
    return;
  }

  c.i0 = i0;
  c.theta = std::cos(i0);
  c.theta2 = c.theta * c.theta;
  c.x3thm1 = 3 * c.theta2 - 1;
  c.e0sq = e0 * e0;
  c.beta0sq = 1 - c.e0sq;
  c.beta0 = std::sqrt(c.beta0sq);
  const BrouwerMotion recovered = RecoverBrouwerMotion(n, c.x3thm1, c.beta0sq);
  c.n0dp = recovered.n0dp;
  c.a0dp = recovered.a0dp;

  // Below a perigee of 156 km the density parameter follows the perigee, down to 20 km.
  c.s = kS;
  c.q = DensityFactor;
  c.perigeeKm = (c.a0dp * (1 - e0) - 1) * EarthRadiusKm;
  if (c.perigeeKm < 156) {
    const double sStarKm = c.perigeeKm <= 98 ? 20 : c.perigeeKm - 78;
    const double q0ms = (120 - sStarKm) * kPerKm;
    c.q = q0ms * q0ms * q0ms * q0ms;
    c.s = sStarKm * kPerKm + 1;
  }

  c.pinvsq = 1 / (c.a0dp * c.a0dp * c.beta0sq * c.beta0sq);
  c.xi = 1 / (c.a0dp - c.s);
  c.eta = c.a0dp * e0 * c.xi;
  const double eta2 = c.eta * c.eta;
  const double e0eta = e0 * c.eta;
  c.psisq = std::fabs(1 - eta2);
  // eta = 1 leaves the drag set-up without a value; such a set cannot be propagated.
  if (!(c.psisq > 0)) {
    c.error = TPropagationError::SetUpNotFinite;
    return;
  }
  const double xi2 = c.xi * c.xi;
  c.c0 = c.q * xi2 * xi2;
  c.c0p = c.c0 / Power(c.psisq, 3.5);

  c.c2 = c.c0p * c.n0dp *
         (c.a0dp * (1 + 1.5 * eta2 + e0eta * (4 + eta2)) +
          k0p75K2 * (c.xi / c.psisq) * c.x3thm1 * (8 + 3 * eta2 * (8 + eta2)));
  c.c1 = el.BStar * c.c2;
  c.sinio = std::sin(i0);
  c.x1mth2 = 1 - c.theta2;
  c.c4 = 2 * c.n0dp * c.c0p * c.a0dp * c.beta0sq *
         (c.eta * (2 + 0.5 * eta2) + e0 * (0.5 + 2 * eta2) -
          k2K2 * (c.xi / (c.a0dp * c.psisq)) *
              (-3 * c.x3thm1 * (1 - 2 * e0eta + eta2 * (1.5 - 0.5 * e0eta)) +
               0.75 * c.x1mth2 * (2 * eta2 - e0eta * (1 + eta2)) * std::cos(2 * el.ArgPerigee)));

  // Secular rates of mean anomaly, perigee and node.
  const double theta4 = c.theta2 * c.theta2;
  c.g1 = k3K2 * c.pinvsq * c.n0dp;
  c.g2 = kK2 * c.g1 * c.pinvsq;
  c.g3 = k1p25K4 * c.pinvsq * c.pinvsq * c.n0dp;
  c.mdot = c.n0dp + 0.5 * c.g1 * c.beta0 * c.x3thm1 +
           0.0625 * c.g2 * c.beta0 * (13 - 78 * c.theta2 + 137 * theta4);
  c.omegadot = -0.5 * c.g1 * (1 - 5 * c.theta2) +
               0.0625 * c.g2 * (7 - 114 * c.theta2 + 395 * theta4) +
               c.g3 * (3 - 36 * c.theta2 + 49 * theta4);
  c.h = -c.g1 * c.theta;
  c.nodedot = c.h + (0.5 * c.g2 * (4 - 19 * c.theta2) + 2 * c.g3 * (3 - 7 * c.theta2)) * c.theta;

  c.kNode = 3.5 * c.beta0sq * c.h * c.c1;
  c.kL = 1.5 * c.c1;
  double onePlusTheta = 1 + c.theta;
  if (std::fabs(onePlusTheta) < kSmallestOnePlusTheta) onePlusTheta = kSmallestOnePlusTheta;
  c.lL = 0.125 * kA30OverK2 * c.sinio * (3 + 5 * c.theta) / onePlusTheta;
  c.ly = 0.25 * kA30OverK2 * c.sinio;
  c.x7thm1 = 7 * c.theta2 - 1;
  c.sinw0 = std::sin(el.ArgPerigee);
  c.cosw0 = std::cos(el.ArgPerigee);
  c.error = AllFinite(c) ? TPropagationError::None : TPropagationError::SetUpNotFinite;
}

TPropagationError DecayError(double fa, double e) {
  if (std::isnan(fa) || std::isnan(e)) return TPropagationError::StateNotFinite;
  return fa > 0 ? TPropagationError::EccentricityReachedOne : TPropagationError::Decayed;
}

void SetCannotPropagate(TSatVector& position, TSatVector& velocity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  position.x = position.y = position.z = nan;
  velocity.x = velocity.y = velocity.z = nan;
}

KeplerSolution SolveKepler(double U, double ax, double ay) {
  KeplerSolution s;
  s.E = U;
  SineCosine atE = SineCosineOf(U);
  for (int pass = 0; pass < kKeplerPasses; ++pass) {
    s.sinE = atE.sin;
    s.cosE = atE.cos;
    double step = (U - ay * s.cosE + ax * s.sinE - s.E) / (1 - ax * s.cosE - ay * s.sinE);
    // Near e = 1 the tangent at a poor estimate points far past the root and the undamped
    // iteration wanders; a bounded step keeps it on its way.
    if (std::fabs(step) > kKeplerLargestStep) step = std::copysign(kKeplerLargestStep, step);
    const double next = s.E + step;
    if (std::fabs(next - s.E) <= kKeplerTolerance) break;
    atE = SineCosineAfterStep(atE, next - s.E);
    s.E = next;
  }
  return s;
}

TPropagationError PositionFromMeanElements(const CommonConstants& c, const MeanElements& m,
                                           TSatVector& position, TSatVector& velocity,
                                           KeplerSolver solve) {
  const double a = m.a;
  const double e = m.e;
  const double omega = m.omega;
  const double L = m.L;
  const double node = m.node;
  const double incl = m.incl;
  // The semi-major axis shrinks with the drag factor; both reach 0 together.
  if (HasDecayed(a, e)) {
    SetCannotPropagate(position, velocity);
    return DecayError(a, e);
  }
  const double beta2 = 1 - e * e;
  const double n = GravityRate / (a * std::sqrt(a));  // rad/min

  // Long-period periodics.
  const double ax = e * std::cos(omega);
  const double k = 1 / (a * beta2);
  const double Lt = L + k * c.lL * ax;
  const double ay = e * std::sin(omega) + k * c.ly;
  const double eL2 = ax * ax + ay * ay;
  const double U0 = Lt - node;
  if (!(eL2 < 1)) {
    SetCannotPropagate(position, velocity);
    return std::isnan(eL2) ? TPropagationError::StateNotFinite
                           : TPropagationError::SemiLatusRectumNotPositive;
  }
  if (!(std::fabs(U0) < kLargestReducibleAngle)) {
    SetCannotPropagate(position, velocity);
    return std::isnan(U0) ? TPropagationError::StateNotFinite : TPropagationError::TooFarFromEpoch;
  }

  const KeplerSolution kepler = solve(Reduce2Pi(U0), ax, ay);
  const double sinE = kepler.sinE;
  const double cosE = kepler.cosE;

  // Short-period preliminary quantities.
  const double ecosE = ax * cosE + ay * sinE;
  const double esinE = ax * sinE - ay * cosE;
  const double pL = a * (1 - eL2);
  const double r = a * (1 - ecosE);
  const double rdot = GravityRate * std::sqrt(a) * esinE / r;
  const double rfdot = GravityRate * std::sqrt(pL) / r;
  const double betaL = std::sqrt(1 - eL2);
  const double w = 1 / (1 + betaL);
  const double cosu = (a / r) * (cosE - ax + ay * esinE * w);
  const double sinu = (a / r) * (sinE - ay - ax * esinE * w);
  const double sin2u = 2 * sinu * cosu;
  const double cos2u = 2 * cosu * cosu - 1;
  const double q1 = kK2 / pL;
  const double q2 = q1 / pL;

  // Short-period periodics.
  const double rk = r * (1 - 1.5 * q2 * betaL * c.x3thm1) + 0.5 * q1 * c.x1mth2 * cos2u;
  const double ukStep = -0.25 * q2 * c.x7thm1 * sin2u;  // uk - u
  const double nodek = node + 1.5 * q2 * c.theta * sin2u;
  const double ik = incl + 1.5 * q2 * c.theta * c.sinio * cos2u;
  const double rdotk = rdot - n * q1 * c.x1mth2 * sin2u;
  const double rfdotk = rfdot + n * q1 * (c.x1mth2 * cos2u + 1.5 * c.x3thm1);

  // Orientation: unit vectors along the radius (U) and across it in the orbit plane (V).
  // uk and ik are u and i moved by small corrections: their sines and cosines step on from those
  // of u, which lie on the unit circle by construction, and of i, which near Earth is the set's
  // own inclination with its sine and cosine already known.
  const SineCosine atUk = SineCosineAfterStep({sinu, cosu}, ukStep);
  const SineCosine atI = incl == c.i0 ? SineCosine{c.sinio, c.theta} : SineCosineOf(incl);
  const SineCosine atIk = SineCosineAfterStep(atI, ik - incl);
  const double sinuk = atUk.sin;
  const double cosuk = atUk.cos;
  const double sinik = atIk.sin;
  const double cosik = atIk.cos;
  const double sinnok = std::sin(nodek);
  const double cosnok = std::cos(nodek);
  const double mx = -sinnok * cosik;
  const double my = cosnok * cosik;
  const double ux = mx * sinuk + cosnok * cosuk;
  const double uy = my * sinuk + sinnok * cosuk;
  const double uz = sinik * sinuk;
  const double vx = mx * cosuk - cosnok * sinuk;
  const double vy = my * cosuk - sinnok * sinuk;
  const double vz = sinik * cosuk;

  position.x = rk * ux;
  position.y = rk * uy;
  position.z = rk * uz;
  velocity.x = rdotk * ux + rfdotk * vx;
  velocity.y = rdotk * uy + rfdotk * vy;
  velocity.z = rdotk * uz + rfdotk * vz;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z) ||
      !std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
    SetCannotPropagate(position, velocity);
    return TPropagationError::StateNotFinite;
  }
  return TPropagationError::None;
}

}  // namespace orbit
