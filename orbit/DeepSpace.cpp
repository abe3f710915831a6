#include "orbit/DeepSpace.h"

#include <cmath>
#include <numbers>

#include "mat/SatMat.h"

namespace orbit {

namespace {

// Sun and Moon: mean motion (rad/min), perturbation coefficient, eccentricity.
constexpr double kZns = 1.19459e-5;
constexpr double kC1ss = 2.9864797e-6;
constexpr double kZes = 0.01675;
constexpr double kZnl = 0.00015835218;
constexpr double kC1l = 4.7968065e-7;
constexpr double kZel = 0.0549;
// Ecliptic obliquity and the Sun's argument of perigee.
constexpr double kZcosis = 0.91744867;
constexpr double kZsinis = 0.39785416;
constexpr double kZcosgs = 0.1945905;
constexpr double kZsings = -0.98088458;

// Below this inclination at epoch (rad) the node takes no lunar-solar secular term.
constexpr double kNodeTermLimit = 0.052359877;
// Below this inclination at epoch (rad) the periodics are applied in the Lyddane form.
constexpr double kLyddaneLimit = 0.2;
// Periodic corrections are reused for times closer than this to their own (minutes).
constexpr double kPeriodicReuse = 30;

// One body's angles for the lunar-solar set-up: its argument of perigee g, the inclination of
// its orbit and its node relative to the satellite's node.
struct BodyGeometry {
  double n = 0;               // mean motion, rad/min
  double c = 0;               // perturbation coefficient
  double e = 0;               // eccentricity
  double cosg = 1, sing = 0;  // argument of perigee
  double cosi = 1, sini = 0;  // inclination of the body's orbit to the equator
  double cosh = 1, sinh = 0;  // node relative to the satellite's node
};

struct BodySecular {
  double ee, inc, l, gh, h;  // per minute
};

// A share of the node (a term divided by sin i0). The node of an orbit at an inclination of
// exactly 0 or pi is undefined, and sin i0 there is zero or a rounding residue: no share then.
double NodeShare(double term, double sini0) {
  return std::fabs(sini0) < 1e-12 ? 0 : term / sini0;
}

LunarTerms ComputeLunarTerms(double day) {
  LunarTerms m;
  m.day = day;
  m.valid = true;
  const double xnodce = 4.523602 - 0.00092422029 * day;
  const double stem = std::sin(xnodce);
  const double ctem = std::cos(xnodce);
  m.zcosil = 0.91375164 - 0.03568096 * ctem;
  m.zsinil = std::sqrt(1 - m.zcosil * m.zcosil);
  m.zsinhl = 0.089683511 * stem / m.zsinil;
  m.zcoshl = std::sqrt(1 - m.zsinhl * m.zsinhl);
  const double c = 4.7199672 + 0.2299715 * day;
  const double gam = 5.8351514 + 0.001944368 * day;
  m.zmol = Reduce2Pi(c - gam);
  const double zx = kZsinis * stem / m.zsinil;
  const double zy = m.zcoshl * ctem + kZcosis * m.zsinhl * stem;
  const double zg = ArcTanQuadrant(zx, zy) + gam - xnodce;
  m.zcosgl = std::cos(zg);
  m.zsingl = std::sin(zg);
  m.zmos = Reduce2Pi(6.2565837 + 0.017201977 * day);
  return m;
}

// One pass of the lunar-solar set-up: the body's secular terms and periodic coefficients.
BodySecular BodyPass(const BodyGeometry& b, const CommonConstants& k, double e0, double i0,
                     BodyCoefficients& p) {
  const double cosi0 = k.theta;
  const double sini0 = k.sinio;
  const double cosw = k.cosw0;
  const double sinw = k.sinw0;
  const double eqsq = k.e0sq;

  const double a1 = b.cosg * b.cosh + b.sing * b.cosi * b.sinh;
  const double a3 = -b.sing * b.cosh + b.cosg * b.cosi * b.sinh;
  const double a7 = -b.cosg * b.sinh + b.sing * b.cosi * b.cosh;
  const double a8 = b.sing * b.sini;
  const double a9 = b.sing * b.sinh + b.cosg * b.cosi * b.cosh;
  const double a10 = b.cosg * b.sini;
  const double a2 = cosi0 * a7 + sini0 * a8;
  const double a4 = cosi0 * a9 + sini0 * a10;
  const double a5 = -sini0 * a7 + cosi0 * a8;
  const double a6 = -sini0 * a9 + cosi0 * a10;

  const double x1 = a1 * cosw + a2 * sinw;
  const double x2 = a3 * cosw + a4 * sinw;
  const double x3 = -a1 * sinw + a2 * cosw;
  const double x4 = -a3 * sinw + a4 * cosw;
  const double x5 = a5 * sinw;
  const double x6 = a6 * sinw;
  const double x7 = a5 * cosw;
  const double x8 = a6 * cosw;

  const double z31 = 12 * x1 * x1 - 3 * x3 * x3;
  const double z32 = 24 * x1 * x2 - 6 * x3 * x4;
  const double z33 = 12 * x2 * x2 - 3 * x4 * x4;
  double z1 = 3 * (a1 * a1 + a2 * a2) + z31 * eqsq;
  double z2 = 6 * (a1 * a3 + a2 * a4) + z32 * eqsq;
  double z3 = 3 * (a3 * a3 + a4 * a4) + z33 * eqsq;
  const double z11 = -6 * a1 * a5 + eqsq * (-24 * x1 * x7 - 6 * x3 * x5);
  const double z12 =
      -6 * (a1 * a6 + a3 * a5) + eqsq * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
  const double z13 = -6 * a3 * a6 + eqsq * (-24 * x2 * x8 - 6 * x4 * x6);
  const double z21 = 6 * a2 * a5 + eqsq * (24 * x1 * x5 - 6 * x3 * x7);
  const double z22 =
      6 * (a4 * a5 + a2 * a6) + eqsq * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
  const double z23 = 6 * a4 * a6 + eqsq * (24 * x2 * x6 - 6 * x4 * x8);
  z1 = 2 * z1 + k.beta0sq * z31;
  z2 = 2 * z2 + k.beta0sq * z32;
  z3 = 2 * z3 + k.beta0sq * z33;

  const double s3 = b.c / k.n0dp;
  const double s2 = -0.5 * s3 / k.beta0;
  const double s4 = s3 * k.beta0;
  const double s1 = -15 * e0 * s4;
  const double s5 = x1 * x3 + x2 * x4;
  const double s6 = x2 * x3 + x1 * x4;
  const double s7 = x2 * x4 - x1 * x3;

  BodySecular sec;
  sec.ee = s1 * b.n * s5;
  sec.inc = s2 * b.n * (z11 + z13);
  sec.l = -b.n * s3 * (z1 + z3 - 14 - 6 * eqsq);
  sec.gh = s4 * b.n * (z31 + z33 - 6);
  sec.h = i0 < kNodeTermLimit ? 0 : -b.n * s2 * (z21 + z23);

  p.e2 = 2 * s1 * s6;
  p.e3 = 2 * s1 * s7;
  p.i2 = 2 * s2 * z12;
  p.i3 = 2 * s2 * (z13 - z11);
  p.l2 = -2 * s3 * z2;
  p.l3 = -2 * s3 * (z3 - z1);
  p.l4 = -2 * s3 * (-21 - 9 * eqsq) * b.e;
  p.gh2 = 2 * s4 * z32;
  p.gh3 = 2 * s4 * (z33 - z31);
  p.gh4 = -18 * s4 * b.e;
  p.h2 = -2 * s2 * z22;
  p.h3 = -2 * s2 * (z23 - z21);
  return sec;
}

// One body's periodic corrections at its mean anomaly zm; twiceE is twice its eccentricity.
struct BodyPeriodics {
  double pe, pinc, pl, pgh, ph;
};

BodyPeriodics Periodics(const BodyCoefficients& p, double zm, double twiceE) {
  const double zf = zm + twiceE * std::sin(zm);
  const double sinzf = std::sin(zf);
  const double f2 = 0.5 * sinzf * sinzf - 0.25;
  const double f3 = -0.5 * sinzf * std::cos(zf);
  return {p.e2 * f2 + p.e3 * f3, p.i2 * f2 + p.i3 * f3, p.l2 * f2 + p.l3 * f3 + p.l4 * sinzf,
          p.gh2 * f2 + p.gh3 * f3 + p.gh4 * sinzf, p.h2 * f2 + p.h3 * f3};
}

}  // namespace

void DeepInit(DeepSpaceState& deep, const CommonConstants& c, const TSatElements& elements) {
  deep = DeepSpaceState{};
  double daysSince1950 = 0;
  deep.thetaG = SiderealAtEpoch(elements.Epoch, daysSince1950);
  deep.lunar = ComputeLunarTerms(daysSince1950 + 18261.5);
  const LunarTerms& moon = deep.lunar;

  deep.e0 = elements.Eccentricity;
  deep.i0 = elements.Inclination;
  deep.m0 = elements.MeanAnomaly;
  deep.node0 = elements.AscNode;
  deep.argp0 = elements.ArgPerigee;
  deep.sini0 = c.sinio;
  deep.cosi0 = c.theta;
  deep.sinNode0 = std::sin(deep.node0);
  deep.cosNode0 = std::cos(deep.node0);
  deep.periodic = PeriodicTerms{};

  BodyGeometry sun;
  sun.n = kZns;
  sun.c = kC1ss;
  sun.e = kZes;
  sun.cosg = kZcosgs;
  sun.sing = kZsings;
  sun.cosi = kZcosis;
  sun.sini = kZsinis;
  sun.cosh = deep.cosNode0;
  sun.sinh = deep.sinNode0;
  const BodySecular s = BodyPass(sun, c, deep.e0, deep.i0, deep.solarCoefficients);
  deep.sse = s.ee;
  deep.ssi = s.inc;
  deep.ssl = s.l;
  deep.ssh = NodeShare(s.h, deep.sini0);
  deep.ssg = s.gh - deep.cosi0 * deep.ssh;

  // The Moon's node is measured from the satellite's.
  BodyGeometry moonGeometry;
  moonGeometry.n = kZnl;
  moonGeometry.c = kC1l;
  moonGeometry.e = kZel;
  moonGeometry.cosg = moon.zcosgl;
  moonGeometry.sing = moon.zsingl;
  moonGeometry.cosi = moon.zcosil;
  moonGeometry.sini = moon.zsinil;
  moonGeometry.cosh = moon.zcoshl * deep.cosNode0 + moon.zsinhl * deep.sinNode0;
  moonGeometry.sinh = deep.sinNode0 * moon.zcoshl - deep.cosNode0 * moon.zsinhl;
  const BodySecular l = BodyPass(moonGeometry, c, deep.e0, deep.i0, deep.lunarCoefficients);
  deep.sse += l.ee;
  deep.ssi += l.inc;
  deep.ssl += l.l;
  const double lunarNode = NodeShare(l.h, deep.sini0);
  deep.ssg += l.gh - deep.cosi0 * lunarNode;
  deep.ssh += lunarNode;

  ResonanceInputs in;
  in.n0dp = c.n0dp;
  in.a0dp = c.a0dp;
  in.e0 = deep.e0;
  in.cosi0 = deep.cosi0;
  in.sini0 = deep.sini0;
  in.m0 = deep.m0;
  in.node0 = deep.node0;
  in.argp0 = deep.argp0;
  in.thetaG = deep.thetaG;
  in.mDot = c.mdot;
  in.argpDot = c.omegadot;
  in.nodeDot = c.nodedot;
  in.sseL = deep.ssl;
  in.sseArgp = deep.ssg;
  in.sseNode = deep.ssh;
  SetUpResonance(deep.resonance, in);
}

bool DeepSecular(DeepSpaceState& deep, double& meanLongitude, double& argPerigee, double& node,
                 double& eccentricity, double& inclination, double& meanMotion, double t,
                 const TSatElements& elements) {
  meanLongitude += deep.ssl * t;
  argPerigee += deep.ssg * t;
  node += deep.ssh * t;
  eccentricity = elements.Eccentricity + deep.sse * t;
  inclination = elements.Inclination + deep.ssi * t;
  if (inclination < 0) {
    inclination = -inclination;
    node += std::numbers::pi;
    argPerigee -= std::numbers::pi;
  }
  if (!deep.resonance.resonant) return true;
  return IntegrateResonance(deep.resonance, t, node, argPerigee, meanLongitude, meanMotion);
}

void DeepPeriodic(DeepSpaceState& deep, double& eccentricity, double& inclination,
                  double& argPerigee, double& node, double& meanAnomaly,
                  const TSatElements& elements, double t) {
  const double sinis = std::sin(inclination);
  const double cosis = std::cos(inclination);
  PeriodicTerms& p = deep.periodic;
  if (std::fabs(t - p.time) >= kPeriodicReuse) {
    p.time = t;
    const BodyPeriodics sun =
        Periodics(deep.solarCoefficients, deep.lunar.zmos + kZns * t, 2 * kZes);
    const BodyPeriodics moon =
        Periodics(deep.lunarCoefficients, deep.lunar.zmol + kZnl * t, 2 * kZel);
    p.pe = sun.pe + moon.pe;
    p.pinc = sun.pinc + moon.pinc;
    p.pl = sun.pl + moon.pl;
    p.pghSolar = sun.pgh;
    p.pghLunar = moon.pgh;
    p.phSolar = sun.ph;
    p.phLunar = moon.ph;
  }
  double pgh = p.pghSolar + p.pghLunar;
  double ph = p.phSolar + p.phLunar;
  inclination += p.pinc;
  eccentricity += p.pe;

  if (elements.Inclination >= kLyddaneLimit) {
    ph = NodeShare(ph, deep.sini0);
    pgh -= deep.cosi0 * ph;
    argPerigee += pgh;
    node += ph;
    meanAnomaly += p.pl;
    return;
  }

  // Near the equator the node is ill-defined; correct the node vector (sin i sin node,
  // sin i cos node) and the longitude instead of the node and perigee apart.
  const double sinok = std::sin(node);
  const double cosok = std::cos(node);
  const double alfdp = sinis * sinok + (ph * cosok + p.pinc * cosis * sinok);
  const double betdp = sinis * cosok + (-ph * sinok + p.pinc * cosis * cosok);
  const double xls = meanAnomaly + argPerigee + cosis * node + p.pl + pgh - p.pinc * node * sinis;
  double newNode = ArcTanQuadrant(alfdp, betdp);
  // The arctangent gives a node between -pi/2 and 3*pi/2, the node it replaces is not reduced:
  // keep the new one in the same revolution, or the perigee takes a spurious 2*pi*cos i.
  newNode += kTwoPi * std::round((node - newNode) / kTwoPi);
  node = newNode;
  meanAnomaly += p.pl;
  argPerigee = xls - meanAnomaly - std::cos(inclination) * node;
}

}  // namespace orbit
