#include "orbit/Resonance.h"

#include <cmath>

namespace orbit {

namespace {

constexpr double kEarthRotation = 0.0043752691;  // rad/min
constexpr double kStep = 720;                    // minutes
constexpr double kHalfStepSquared = 259200;      // 720^2 / 2, min^2
constexpr double kLongestIntegration = 1e8;      // minutes from the epoch, some 190 years

// Synchronous phases of the terms of orders 1, 2, 3, rad.
constexpr double kFasx2 = 0.13130908;
constexpr double kFasx4 = 2.8843198;
constexpr double kFasx6 = 0.37448087;
// 12-hour phases of the (2,2), (3,2), (4,4), (5,2), (5,4) terms, rad.
constexpr double kG22 = 5.7686396;
constexpr double kG32 = 0.95240898;
constexpr double kG44 = 1.8014998;
constexpr double kG52 = 1.050833;
constexpr double kG54 = 4.4108898;

double Cubic(double e, double b0, double b1, double b2, double b3) {
  return b0 + e * (b1 + e * (b2 + e * b3));
}

void SetUpSynchronous(ResonanceState& r, const ResonanceInputs& in) {
  const double e = in.e0;
  const double eoq = e * e;
  const double c = in.cosi0;
  const double s = in.sini0;
  const double aqnv = 1 / in.a0dp;
  const double g200 = 1 + eoq * (-2.5 + 0.8125 * eoq);
  const double g310 = 1 + 2 * eoq;
  const double g300 = 1 + eoq * (-6 + 6.60937 * eoq);
  const double f220 = 0.75 * (1 + c) * (1 + c);
  const double f311 = 0.9375 * s * s * (1 + 3 * c) - 0.75 * (1 + c);
  const double f330 = 1.875 * (1 + c) * (1 + c) * (1 + c);
  const double del = 3 * in.n0dp * in.n0dp * aqnv * aqnv;
  r.del2 = 2 * del * f220 * g200 * 1.7891679e-6;
  r.del3 = 3 * del * f330 * g300 * 2.2123015e-7 * aqnv;
  r.del1 = del * f311 * g310 * 2.1460748e-6 * aqnv;
  r.xlamo = in.m0 + in.node0 + in.argp0 - in.thetaG;
  r.xfact = in.mDot + in.argpDot + in.nodeDot - kEarthRotation + in.sseL + in.sseArgp + in.sseNode;
}

void SetUpTwelveHour(ResonanceState& r, const ResonanceInputs& in) {
  const double e = in.e0;
  const double c = in.cosi0;
  const double s = in.sini0;
  const double s2 = s * s;
  const double c2 = c * c;
  const double aqnv = 1 / in.a0dp;

  const double g201 = -0.306 - (e - 0.64) * 0.44;
  double g211, g310, g322, g410, g422, g520;
  if (e <= 0.65) {
    g211 = Cubic(e, 3.616, -13.247, 16.29, 0);
    g310 = Cubic(e, -19.302, 117.39, -228.419, 156.591);
    g322 = Cubic(e, -18.9068, 109.7927, -214.6334, 146.5816);
    g410 = Cubic(e, -41.122, 242.694, -471.094, 313.953);
    g422 = Cubic(e, -146.407, 841.88, -1629.014, 1083.435);
    g520 = Cubic(e, -532.114, 3017.977, -5740, 3708.276);
  } else {
    g211 = Cubic(e, -72.099, 331.819, -508.738, 266.724);
    g310 = Cubic(e, -346.844, 1582.851, -2415.925, 1246.113);
    g322 = Cubic(e, -342.585, 1554.908, -2366.899, 1215.972);
    g410 = Cubic(e, -1052.797, 4758.686, -7193.992, 3651.957);
    g422 = Cubic(e, -3581.69, 16178.11, -24462.77, 12422.52);
    g520 = e > 0.715 ? Cubic(e, -5149.66, 29936.92, -54087.36, 31324.56)
                     : Cubic(e, 1464.74, -4664.75, 3763.64, 0);
  }
  double g533, g521, g532;
  if (e < 0.7) {
    g533 = Cubic(e, -919.2277, 4988.61, -9064.77, 5542.21);
    g521 = Cubic(e, -822.71072, 4568.6173, -8491.4146, 5337.524);
    g532 = Cubic(e, -853.666, 4690.25, -8624.77, 5341.4);
  } else {
    g533 = Cubic(e, -37995.78, 161616.52, -229838.2, 109377.94);
    g521 = Cubic(e, -51752.104, 218913.95, -309468.16, 146349.42);
    g532 = Cubic(e, -40023.88, 170470.89, -242699.48, 115605.82);
  }

  const double f220 = 0.75 * (1 + 2 * c + c2);
  const double f221 = 1.5 * s2;
  const double f321 = 1.875 * s * (1 - 2 * c - 3 * c2);
  const double f322 = -1.875 * s * (1 + 2 * c - 3 * c2);
  const double f441 = 35 * s2 * f220;
  const double f442 = 39.375 * s2 * s2;
  const double f522 =
      9.84375 * s * (s2 * (1 - 2 * c - 5 * c2) + 0.33333333 * (-2 + 4 * c + 6 * c2));
  const double f523 =
      s * (4.92187512 * s2 * (-2 - 4 * c + 10 * c2) + 6.56250012 * (1 + 2 * c - 3 * c2));
  const double f542 = 29.53125 * s * (2 - 8 * c + c2 * (-12 + 8 * c + 10 * c2));
  const double f543 = 29.53125 * s * (-2 - 8 * c + c2 * (12 + 8 * c - 10 * c2));

  double tau = 3 * in.n0dp * in.n0dp * aqnv * aqnv;
  double k = tau * 1.7891679e-6;
  r.d2201 = k * f220 * g201;
  r.d2211 = k * f221 * g211;
  tau *= aqnv;
  k = tau * 3.7393792e-7;
  r.d3210 = k * f321 * g310;
  r.d3222 = k * f322 * g322;
  tau *= aqnv;
  k = 2 * tau * 7.3636953e-9;
  r.d4410 = k * f441 * g410;
  r.d4422 = k * f442 * g422;
  tau *= aqnv;
  k = tau * 1.1428639e-7;
  r.d5220 = k * f522 * g520;
  r.d5232 = k * f523 * g532;
  k = 2 * tau * 2.1765803e-9;
  r.d5421 = k * f542 * g521;
  r.d5433 = k * f543 * g533;

  r.xlamo = in.m0 + 2 * in.node0 - 2 * in.thetaG;
  r.xfact = in.mDot + 2 * in.nodeDot - 2 * kEarthRotation + in.sseL + 2 * in.sseNode;
}

// Derivatives of the mean motion at the integrator's current point, into r.xldot, xndot, xnddt.
void Derivatives(ResonanceState& r) {
  const double xli = r.xli;
  if (r.synchronous) {
    r.xndot = r.del1 * std::sin(xli - kFasx2) + r.del2 * std::sin(2 * (xli - kFasx4)) +
              r.del3 * std::sin(3 * (xli - kFasx6));
    r.xnddt = r.del1 * std::cos(xli - kFasx2) + 2 * r.del2 * std::cos(2 * (xli - kFasx4)) +
              3 * r.del3 * std::cos(3 * (xli - kFasx6));
  } else {
    const double w = r.argp0 + r.argpDot * r.atime;
    const double w2 = w + w;
    const double l2 = xli + xli;
    r.xndot = r.d2201 * std::sin(w2 + xli - kG22) + r.d2211 * std::sin(xli - kG22) +
              r.d3210 * std::sin(w + xli - kG32) + r.d3222 * std::sin(-w + xli - kG32) +
              r.d4410 * std::sin(w2 + l2 - kG44) + r.d4422 * std::sin(l2 - kG44) +
              r.d5220 * std::sin(w + xli - kG52) + r.d5232 * std::sin(-w + xli - kG52) +
              r.d5421 * std::sin(w + l2 - kG54) + r.d5433 * std::sin(-w + l2 - kG54);
    r.xnddt = r.d2201 * std::cos(w2 + xli - kG22) + r.d2211 * std::cos(xli - kG22) +
              r.d3210 * std::cos(w + xli - kG32) + r.d3222 * std::cos(-w + xli - kG32) +
              r.d5220 * std::cos(w + xli - kG52) + r.d5232 * std::cos(-w + xli - kG52) +
              2 * (r.d4410 * std::cos(w2 + l2 - kG44) + r.d4422 * std::cos(l2 - kG44) +
                   r.d5421 * std::cos(w + l2 - kG54) + r.d5433 * std::cos(-w + l2 - kG54));
  }
  r.xldot = r.xni + r.xfact;
  r.xnddt *= r.xldot;
}

void Restart(ResonanceState& r, double t) {
  r.atime = 0;
  r.xli = r.xlamo;
  r.xni = r.n0dp;
  r.step = t >= 0 ? kStep : -kStep;
  r.trace.restarted = true;
}

void TakeStep(ResonanceState& r) {
  Derivatives(r);
  r.xli += r.xldot * r.step + r.xndot * kHalfStepSquared;
  r.xni += r.xndot * r.step + r.xnddt * kHalfStepSquared;
  r.atime += r.step;
}

}  // namespace

void SetUpResonance(ResonanceState& r, const ResonanceInputs& in) {
  r = ResonanceState{};
  if (in.n0dp > 0.0034906585 && in.n0dp < 0.0052359877) {
    r.resonant = true;
    r.synchronous = true;
    SetUpSynchronous(r, in);
  } else if (in.n0dp >= 0.00826 && in.n0dp <= 0.00924 && in.e0 >= 0.5) {
    r.resonant = true;
    SetUpTwelveHour(r, in);
  } else {
    return;
  }
  r.xfact -= in.n0dp;
  r.n0dp = in.n0dp;
  r.argp0 = in.argp0;
  r.argpDot = in.argpDot;
  r.thetaG = in.thetaG;
  r.atime = 0;
  r.xli = r.xlamo;
  r.xni = in.n0dp;
}

bool IntegrateResonance(ResonanceState& r, double t, double node, double argp,
                        double& meanLongitude, double& meanMotion) {
  r.trace = IntegratorTrace{};
  // A time that is not finite would never close the gap, and one far beyond any element set's
  // useful life would take millions of steps; leave the integrator where it is.
  if (!(std::fabs(t) <= kLongestIntegration)) return false;
  // Walk back toward the epoch until t lies at or beyond the point reached; a walk that
  // arrives at the epoch, or a time on the other side of it, starts again from the epoch.
  for (;;) {
    if (r.atime == 0 || (t >= 0 && r.atime < 0) || (t < 0 && r.atime >= 0)) {
      Restart(r, t);
      break;
    }
    if (std::fabs(t) >= std::fabs(r.atime)) break;
    r.step = t >= 0 ? -kStep : kStep;
    TakeStep(r);
    ++r.trace.stepsBack;
  }
  r.step = t > 0 ? kStep : -kStep;
  while (std::fabs(t - r.atime) >= kStep) {
    TakeStep(r);
    ++r.trace.stepsOut;
  }
  const double ft = t - r.atime;
  r.trace.partial = ft;
  Derivatives(r);
  meanMotion = r.xni + r.xndot * ft + r.xnddt * ft * ft * 0.5;
  const double xl = r.xli + r.xldot * ft + r.xndot * ft * ft * 0.5;
  const double theta = -node + r.thetaG + kEarthRotation * t;
  meanLongitude = r.synchronous ? xl - argp + theta : xl + 2 * theta;
  return true;
}

}  // namespace orbit
