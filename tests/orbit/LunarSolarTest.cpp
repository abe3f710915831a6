// The lunar-solar terms of the deep-space model: reuse of the periodic corrections, the two
// forms of applying them, the reflected inclination, degenerate inclinations and decay.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "DeepSpaceFixtures.h"
#include "mat/SatMat.h"
#include "orbit/DeepSpace.h"
#include "orbit/ModelState.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace deepspace_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

const orbit::DeepSpaceState& Deep(const TSatModel& model) {
  return model.Internals().sdp4.deep;
}

TSatVector Propagate(const TSatModel& model, double t) {
  auto [p, v, error] = model.Propagate(t);
  ScaleToKm(p, v);
  return p;
}

// The position a new model of the set gives at t.
TSatVector Fresh(const TSatElements& el, double t) {
  return Propagate(TSatModel(el), t);
}

bool AllNaN(const TSatVector& p, const TSatVector& v) {
  return std::isnan(p.x) && std::isnan(p.y) && std::isnan(p.z) && std::isnan(v.x) &&
         std::isnan(v.y) && std::isnan(v.z);
}

TEST(PeriodicCorrections, ReusedWithinThirtyMinutesOfTheirTime) {
  struct Case {
    double first, second;
    bool recomputed;
  } const cases[] = {
      {0, 29, false}, {0, 30, true},       {0, -29, false},
      {0, -30, true}, {100, 129.9, false}, {100, 70, true},
  };
  // The published deep-space set: no resonance, so only the periodics depend on the history.
  TSatElements el = Convert(ReadVectorCase(DataPath("str3-vectors.txt"), "SDP4").set);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    const TSatModel model(el);
    Propagate(model, c.first);
    EXPECT_EQ(Deep(model).periodic.time, c.first) << "the first call after DeepInit computes";
    const TSatVector p = Propagate(model, c.second);
    const TSatVector fresh = Fresh(el, c.second);
    if (c.recomputed) {
      EXPECT_EQ(Deep(model).periodic.time, c.second);
      EXPECT_EQ(p.x, fresh.x);
      EXPECT_EQ(p.y, fresh.y);
      EXPECT_EQ(p.z, fresh.z);
    } else {
      EXPECT_EQ(Deep(model).periodic.time, c.first);
      // The corrections of the earlier time place the satellite measurably elsewhere than
      // corrections of its own time would.
      EXPECT_GT(std::hypot(p.x - fresh.x, p.y - fresh.y, p.z - fresh.z), 1e-4);
    }
  }
}

// The elements after the periodic corrections, in the two forms the model knows.
struct Elements5 {
  double e, i, argp, node, m;
};

Elements5 DirectForm(Elements5 x, const orbit::PeriodicTerms& p, double i0) {
  const double ph = (p.phSolar + p.phLunar) / std::sin(i0);
  const double pgh = p.pghSolar + p.pghLunar - std::cos(i0) * ph;
  return {x.e + p.pe, x.i + p.pinc, x.argp + pgh, x.node + ph, x.m + p.pl};
}

Elements5 LyddaneForm(Elements5 x, const orbit::PeriodicTerms& p) {
  const double ph = p.phSolar + p.phLunar;
  const double pgh = p.pghSolar + p.pghLunar;
  const double si = std::sin(x.i), ci = std::cos(x.i);
  const double alpha =
      si * std::sin(x.node) + ph * std::cos(x.node) + p.pinc * ci * std::sin(x.node);
  const double beta =
      si * std::cos(x.node) - ph * std::sin(x.node) + p.pinc * ci * std::cos(x.node);
  const double ls = x.m + x.argp + ci * x.node + p.pl + pgh - p.pinc * x.node * si;
  Elements5 y;
  y.e = x.e + p.pe;
  y.i = x.i + p.pinc;
  y.node = std::atan2(alpha, beta);
  y.node += 2 * kPi * std::round((x.node - y.node) / (2 * kPi));
  y.m = x.m + p.pl;
  y.argp = ls - y.m - std::cos(y.i) * y.node;
  return y;
}

double Distance(const Elements5& a, const Elements5& b) {
  return std::fabs(a.e - b.e) + std::fabs(a.i - b.i) + std::fabs(a.argp - b.argp) +
         std::fabs(a.node - b.node) + std::fabs(a.m - b.m);
}

// The form is chosen by the inclination at epoch: the Lyddane form below 0.2 rad, the direct
// one from 0.2 rad up. An inclination handed in far from the one at epoch makes the two forms
// differ by much more than rounding.
TEST(PeriodicCorrections, LyddaneFormBelowPointTwoRadiansDirectFormFromIt) {
  for (const double i0 : {0.19, 0.2, 0.21, 0.1}) {
    SCOPED_TRACE("i0 = " + std::to_string(i0));
    TSatElements el = Convert(MakeSet(11, 40, 0.01, 30, 50, 1.2));
    el.Inclination = i0;
    const TSatModel model(el);
    Propagate(model, 0);
    orbit::DeepSpaceState deep = Deep(model);
    const orbit::PeriodicTerms terms = deep.periodic;
    const Elements5 in{0.01, 0.6, 1.0, 2.0, 3.0};
    Elements5 out = in;
    orbit::DeepPeriodic(deep, out.e, out.i, out.argp, out.node, out.m, model.Elements(), 0);
    ASSERT_EQ(deep.periodic.time, 0) << "the corrections of time 0 are reused";
    const Elements5 direct = DirectForm(in, terms, i0);
    const Elements5 lyddane = LyddaneForm(in, terms);
    ASSERT_GT(Distance(direct, lyddane), 1e-6);
    if (i0 < 0.2) {
      EXPECT_LT(Distance(out, lyddane), 1e-12);
    } else {
      EXPECT_LT(Distance(out, direct), 1e-12);
    }
  }
}

// The Lyddane form's arctangent lies between -pi/2 and 3*pi/2; the node handed back stays in
// the revolution of the node handed in, and the perigee keeps the longitude whole.
TEST(PeriodicCorrections, LyddaneNodeStaysInItsRevolution) {
  const TSatModel model(Convert(MakeSet(3, 300, 0.0003, 30, 50, 1.0027)));
  Propagate(model, 0);
  orbit::DeepSpaceState deep = Deep(model);
  for (const double node : {0.1, 3.0, 4.8, 5.5, 6.2, 6.2 + 2 * kPi, -0.5, -3.0}) {
    SCOPED_TRACE("node " + std::to_string(node));
    Elements5 x{0.0003, 0.05, 1.0, node, 2.0};
    const double longitude = x.argp + x.node + x.m;
    orbit::DeepPeriodic(deep, x.e, x.i, x.argp, x.node, x.m, model.Elements(), 0);
    EXPECT_NEAR(x.node, node, 0.01);
    EXPECT_NEAR(x.argp + x.node + x.m, longitude, 0.01);
  }
}

TEST(SecularTerms, NegativeInclinationIsReflected) {
  TSatElements el = Convert(MakeSet(0, 120, 0.0002, 40, 10, 1.0027));
  el.Inclination = 1e-4;
  const TSatModel model(el);
  Propagate(model, 0);
  orbit::DeepSpaceState deep = Deep(model);
  const double ssi = deep.ssi;
  ASSERT_NE(ssi, 0);
  // One time on each side of the epoch; only at the first does the inclination turn negative.
  for (const double sign : {1.0, -1.0}) {
    const double t = -sign * 3 * el.Inclination / ssi;
    SCOPED_TRACE("t = " + std::to_string(t));
    const double i = el.Inclination + deep.ssi * t;
    double meanLongitude = 1, argp = 2, node = 3, e = 0, incl = 0, n = 0.0043;
    orbit::DeepSecular(deep, meanLongitude, argp, node, e, incl, n, t, model.Elements());
    if (i < 0) {
      EXPECT_DOUBLE_EQ(incl, -i);
      EXPECT_DOUBLE_EQ(node, 3 + deep.ssh * t + kPi);
      EXPECT_DOUBLE_EQ(argp, 2 + deep.ssg * t - kPi);
    } else {
      EXPECT_DOUBLE_EQ(incl, i);
      EXPECT_DOUBLE_EQ(node, 3 + deep.ssh * t);
      EXPECT_DOUBLE_EQ(argp, 2 + deep.ssg * t);
    }
    const TSatVector p = Fresh(el, t);
    const double a = SemiMajorAxis(el) * EarthRadiusKm;
    EXPECT_LE(std::fabs(std::hypot(p.x, p.y, p.z) - a), (el.Eccentricity + 0.005) * a);
  }
}

// At exactly 0 or pi the node is undefined: sin i0 is 0 (or a rounding residue) and 1 + cos i0
// is 0 at pi. The model takes no node share there and still places the satellite on its orbit.
TEST(DegenerateInclination, EquatorialOrbitsStayFiniteAndOnTheirOrbit) {
  for (const double i0 : {0.0, kPi}) {
    SCOPED_TRACE("i0 = " + std::to_string(i0));
    TSatElements el = Convert(MakeSet(0, 75, 0.0004, 120, 33, 1.0027));
    el.Inclination = i0;
    const TSatModel model(el);
    Propagate(model, 0);
    const orbit::DeepSpaceState& d = Deep(model);
    for (const double rate : {d.sse, d.ssi, d.ssl, d.ssg, d.ssh}) EXPECT_TRUE(std::isfinite(rate));
    const double a = SemiMajorAxis(el) * EarthRadiusKm;
    for (double t = -1440; t <= 1440; t += 60) {
      auto [p, v, error] = model.Propagate(t);
      ScaleToKm(p, v);
      ASSERT_TRUE(std::isfinite(p.w) && std::isfinite(v.w)) << "t = " << t;
      EXPECT_LE(std::fabs(p.w - a), (el.Eccentricity + 0.005) * a) << "t = " << t;
      // An equatorial orbit stays near the equator.
      EXPECT_LT(std::fabs(p.z), 0.01 * a) << "t = " << t;
    }
  }
}

TEST(Decay, DecayedStatesAreNotFiniteAndLeaveNoTrace) {
  // B* chosen so that the drag factor 1 - C1 t, or the eccentricity e0 - B* C4 t (less the
  // lunar-solar terms), runs out about 100 days after the epoch. Drag circularises the orbit
  // as it shrinks, so the eccentricity may give out first, some 50 days on.
  constexpr double kDecayMin = 100 * 1440.0;
  TSatElements el = Convert(MakeSet(30, 10, 0.5, 270, 0, 4.0));
  orbit::CommonConstants c;
  el.BStar = 1;
  orbit::DeriveCommonConstants(el, c);
  ASSERT_EQ(c.error, TPropagationError::None);
  struct Case {
    const char* name;
    double bstar;  // per earth radius
  } const cases[] = {
      {"drag brings the orbit down", 1 / (c.c2 * kDecayMin)},
      {"eccentricity driven to 1", -(1 - el.Eccentricity) / (c.c4 * kDecayMin)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    el.BStar = k.bstar;
    const TSatModel model(el);
    testing::internal::CaptureStdout();
    bool sawDecay = false;
    double lastFinite = 0;
    for (double t = 0; t <= 2 * kDecayMin; t += 1440) {
      auto [p, v, error] = model.Propagate(t);
      if (AllNaN(p, v)) {
        sawDecay = true;
      } else {
        ASSERT_FALSE(sawDecay) << "finite again at " << t;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(v.x));
        lastFinite = t;
      }
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no complaint from Power";
    EXPECT_TRUE(sawDecay);
    EXPECT_GT(lastFinite, 0.4 * kDecayMin);
    EXPECT_LE(lastFinite, kDecayMin);
    // The state before the decay is unharmed by the decayed calls.
    const TSatVector p = Propagate(model, lastFinite);
    const TSatVector fresh = Fresh(el, lastFinite);
    EXPECT_EQ(p.x, fresh.x);
  }
}

TEST(Decay, UnusableRecordsAndTimesGiveNaNWithoutHanging) {
  TSatElements geo = Convert(MakeSet(0.1, 75, 0.0004, 120, 33, 1.0027));
  struct Case {
    const char* name;
    double eccentricity;
    double meanMotion;  // rad/min
    double t;
  } const cases[] = {
      {"eccentricity above 1", 1.2, geo.MeanMotion, 100},
      {"eccentricity 1", 1.0, geo.MeanMotion, 100},
      {"perigee inside the Earth at epoch", 0.9, geo.MeanMotion, 100},
      {"no mean motion", geo.Eccentricity, 0, 100},
      {"time not a number", geo.Eccentricity, geo.MeanMotion,
       std::numeric_limits<double>::quiet_NaN()},
      {"time infinite", geo.Eccentricity, geo.MeanMotion, std::numeric_limits<double>::infinity()},
      {"time beyond the integration's reach", geo.Eccentricity, geo.MeanMotion, 1e12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSatElements el = geo;
    el.Eccentricity = c.eccentricity;
    el.MeanMotion = c.meanMotion;
    const TSatModel model(el);
    testing::internal::CaptureStdout();
    auto [p, v, error] = model.Propagate(c.t);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(AllNaN(p, v));
  }
}

}  // namespace
}  // namespace deepspace_test
