// The near-Earth model: published vectors, the branches of its set-up, and the states it cannot
// propagate.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "mat/SatMat.h"
#include "orbit/ModelState.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"
#include "orbit/Sgp4Internals.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Rad(double degrees) {
  return degrees * kPi / 180;
}

struct State {
  TSatVector position;  // km
  TSatVector velocity;  // km/s
};

State PropagateKm(const TSatModel& model, double minutes) {
  const TPropagation propagated = model.Propagate(minutes);
  State s{propagated.position, propagated.velocity};
  ScaleToKm(s.position, s.velocity);
  return s;
}

bool AllFinite(const State& s) {
  return std::isfinite(s.position.x) && std::isfinite(s.position.y) &&
         std::isfinite(s.position.z) && std::isfinite(s.velocity.x) &&
         std::isfinite(s.velocity.y) && std::isfinite(s.velocity.z);
}

bool AllNaN(const State& s) {
  return std::isnan(s.position.x) && std::isnan(s.position.y) && std::isnan(s.position.z) &&
         std::isnan(s.velocity.x) && std::isnan(s.velocity.y) && std::isnan(s.velocity.z);
}

double Distance(const TSatVector& a, double x, double y, double z) {
  return std::hypot(a.x - x, a.y - y, a.z - z);
}

// A near-Earth record straight from its elements, as ConvertElements leaves it.
TSatElements MakeElements(double revPerDay, double e, double inclinationDeg, double bstar) {
  TSatElements el;
  el.MeanMotion = revPerDay * 2 * kPi / kMinutesPerDay;
  el.Eccentricity = e;
  el.Inclination = Rad(inclinationDeg);
  el.BStar = bstar;
  el.ArgPerigee = Rad(30);
  el.MeanAnomaly = Rad(60);
  el.AscNode = Rad(120);
  el.Epoch = 26150.5;
  el.EpochJulian = EpochToJulian(el.Epoch);
  return el;
}

// The near-Earth constants a new model of the record derives at its first propagation.
orbit::Sgp4Constants ConstantsOf(const TSatElements& el) {
  const TSatModel model(el);
  model.Propagate(0);
  return model.Internals().sgp4;
}

// A record whose recovered perigee lies at heightKm above the surface.
TSatElements ElementsWithPerigee(double heightKm, double e) {
  const double target = (1 + heightKm / EarthRadiusKm) / (1 - e);  // semi-major axis, earth radii
  TSatElements el = MakeElements(0, e, 51.6, 1e-4);
  el.MeanMotion = GravityRate / std::pow(target, 1.5);
  for (int i = 0; i < 20; ++i) {
    const double a0dp = ConstantsOf(el).common.a0dp;
    el.MeanMotion *= std::pow(a0dp / target, 1.5);
  }
  return el;
}

// The published vectors are given to the metre and the millimetre per second; a double-precision
// model lands within some metres of them, well inside 25 m and 0.025 m/s.
TEST(Sgp4, ReproducesThePublishedVectors) {
  const orbit_test::VectorCase vectors = orbit_test::ReadVectorCase("SGP4");
  TSatElements el;
  ConvertElements(el, orbit_test::CombinedText("SGP4 TEST", vectors.line1, vectors.line2));
  ASSERT_EQ(el.DeepSpace, 0);
  const TSatModel model(el);
  for (const orbit_test::VectorRow& row : vectors.rows) {
    const State s = PropagateKm(model, row.minutes);
    EXPECT_LE(Distance(s.position, row.x, row.y, row.z), 0.025) << "minute " << row.minutes;
    EXPECT_LE(Distance(s.velocity, row.xdot, row.ydot, row.zdot), 0.025e-3)
        << "minute " << row.minutes;
    EXPECT_NEAR(s.position.w, std::hypot(s.position.x, s.position.y, s.position.z), 1e-9);
  }
}

// Perigee heights around the switch points of the density parameter and of the simple drag.
TEST(Sgp4, PerigeeHeightChoosesDensityParameterAndDragTerms) {
  struct Case {
    double perigeeKm;
    bool simpleDrag;
    double sStarKm;  // 0: follows the perigee, p - 78 km
  };
  const Case cases[] = {
      {80, true, 20},    {97.9, true, 20},  {98.1, true, 0},    {120, true, 0},   {155.9, true, 0},
      {156.1, true, 78}, {219.9, true, 78}, {220.1, false, 78}, {400, false, 78}, {1200, false, 78},
  };
  for (const Case& c : cases) {
    const TSatModel model(ElementsWithPerigee(c.perigeeKm, 0.002));
    EXPECT_TRUE(AllFinite(PropagateKm(model, 0))) << c.perigeeKm;
    const orbit::Sgp4Constants& k = model.Internals().sgp4;
    ASSERT_EQ(k.common.error, TPropagationError::None) << c.perigeeKm;
    ASSERT_NEAR(k.common.perigeeKm, c.perigeeKm, 1e-6) << "the record is not in its band";
    EXPECT_EQ(k.simpleDrag, c.simpleDrag) << c.perigeeKm;
    const double sStarKm = c.sStarKm != 0 ? c.sStarKm : k.common.perigeeKm - 78;
    const double q0ms = (120 - sStarKm) / EarthRadiusKm;
    EXPECT_NEAR(k.common.s, 1 + sStarKm / EarthRadiusKm, 1e-13) << c.perigeeKm;
    EXPECT_NEAR(k.common.q / (q0ms * q0ms * q0ms * q0ms), 1, 1e-12) << c.perigeeKm;
    if (c.simpleDrag) {
      EXPECT_EQ(k.d2, 0) << c.perigeeKm;
      EXPECT_EQ(k.d3, 0) << c.perigeeKm;
      EXPECT_EQ(k.d4, 0) << c.perigeeKm;
      EXPECT_EQ(k.t5, 0) << c.perigeeKm;
    } else {
      EXPECT_GT(k.d2, 0) << c.perigeeKm;
      EXPECT_GT(k.d3, 0) << c.perigeeKm;
      EXPECT_GT(k.d4, 0) << c.perigeeKm;
      EXPECT_GT(k.t5, 0) << c.perigeeKm;
    }
    EXPECT_TRUE(AllFinite(PropagateKm(model, 60))) << c.perigeeKm;
  }
}

// Steps the eccentricity by units in the last place until value(constants) equals target exactly;
// the value falls as the eccentricity grows, with some rounding noise, so once the walk crosses
// the target it searches the units around the crossing.
template <class Value>
bool LandExactly(TSatElements& el, Value value, double target) {
  int lastDirection = 0;
  for (int i = 0; i < 1000000; ++i) {
    const double v = value(ConstantsOf(el).common);
    if (v == target) return true;
    const int direction = v > target ? 1 : -1;
    if (lastDirection != 0 && direction != lastDirection) break;
    lastDirection = direction;
    el.Eccentricity = std::nextafter(el.Eccentricity, direction > 0 ? 1.0 : 0.0);
  }
  const double crossing = el.Eccentricity;
  double up = crossing;
  double down = crossing;
  for (int i = 0; i < 20000; ++i) {
    up = std::nextafter(up, 1.0);
    down = std::nextafter(down, 0.0);
    for (const double e : {up, down}) {
      el.Eccentricity = e;
      if (value(ConstantsOf(el).common) == target) return true;
    }
  }
  return false;
}

// At a perigee radius of exactly 1 + 220 km the drag terms are used; just below it, not.
TEST(Sgp4, PerigeeOfExactly220KmKeepsTheDragTerms) {
  TSatElements at220 = ElementsWithPerigee(220, 0.002);
  const auto perigeeRadius = [&](const orbit::CommonConstants& c) {
    return c.a0dp * (1 - at220.Eccentricity);
  };
  ASSERT_TRUE(LandExactly(at220, perigeeRadius, orbit::kSimpleDragLimit));
  EXPECT_FALSE(ConstantsOf(at220).simpleDrag);
  // The next representable perigee radius below the limit takes the simple drag.
  while (perigeeRadius(ConstantsOf(at220).common) >= orbit::kSimpleDragLimit) {
    at220.Eccentricity = std::nextafter(at220.Eccentricity, 1.0);
  }
  EXPECT_TRUE(ConstantsOf(at220).simpleDrag);
}

// a = a0'' fa^2 makes the mean motion n0'' / fa^3. The mean longitude's drag terms 1.5 C1 t^2 +
// t3 t^3 + t4 t^4 + t5 t^5 are the power series of its integral less n0'' t, to the fifth power;
// the published vectors take the simple drag and leave t3 to t5 unseen. The series of fa^-3 comes
// from the recurrence for a power of a power series; both sides are exact up to some roundings.
TEST(Sgp4, MeanLongitudeDragTermsIntegrateTheDecayingMeanMotion) {
  for (const double perigeeKm : {240.0, 800.0}) {
    const orbit::Sgp4Constants k = ConstantsOf(ElementsWithPerigee(perigeeKm, 0.01));
    ASSERT_FALSE(k.simpleDrag) << perigeeKm;
    const double fa[] = {1, -k.common.c1, -k.d2, -k.d3, -k.d4};
    constexpr double power = -3;
    double g[5] = {1, 0, 0, 0, 0};  // fa^-3 = g0 + g1 t + ...
    for (int n = 1; n < 5; ++n) {
      for (int j = 1; j <= n; ++j) g[n] += ((power + 1) * j - n) * fa[j] * g[n - j];
      g[n] /= n;
    }
    const double series[] = {k.common.kL, k.t3, k.t4, k.t5};  // of t^2 .. t^5
    for (int n = 1; n < 5; ++n) {
      EXPECT_NEAR(series[n - 1] / (g[n] / (n + 1)), 1, 1e-12)
          << "perigee " << perigeeKm << " km, term of t^" << n + 1;
    }
  }
}

// The drag polynomial fa = 1 - C1 t - D2 t^2 - D3 t^3 - D4 t^4 is the power series of the decay
// under a density falling as (a - s)^-4: dfa/dt = -C1 ((a0'' - s) / (a0'' fa^2 - s))^4, fa(0) = 1.
// Then polynomial less solution shrinks as t^5: 32 times on halving t. A D term off by half a
// percent takes the ratio below 29; one missing, to 16 or 8. The solution is Runge-Kutta in long
// double, far finer than the differences of some 1e-12 compared; C1 t = 1e-4 keeps the next
// terms of the series within a few percent of the ratio.
TEST(Sgp4, DragPolynomialIsTheSeriesOfTheDensityDrivenDecay) {
  for (const double perigeeKm : {240.0, 400.0}) {
    const orbit::Sgp4Constants k = ConstantsOf(ElementsWithPerigee(perigeeKm, 0.01));
    ASSERT_FALSE(k.simpleDrag) << perigeeKm;
    const long double a0 = k.common.a0dp, s = k.common.s, c1 = k.common.c1;
    const auto rate = [&](long double fa) {
      const long double q = (a0 - s) / (a0 * fa * fa - s);
      return -c1 * q * q * q * q;
    };
    const auto solution = [&](long double t) {
      constexpr int kSteps = 4000;
      const long double h = t / kSteps;
      long double fa = 1;
      for (int i = 0; i < kSteps; ++i) {
        const long double k1 = rate(fa), k2 = rate(fa + h / 2 * k1), k3 = rate(fa + h / 2 * k2),
                          k4 = rate(fa + h * k3);
        fa += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
      }
      return fa;
    };
    const auto polynomial = [&](long double t) {
      return 1 - c1 * t - k.d2 * t * t - k.d3 * t * t * t - k.d4 * t * t * t * t;
    };
    const long double t = 1e-4L / c1;
    const long double ratio = (polynomial(t) - solution(t)) / (polynomial(t / 2) - solution(t / 2));
    EXPECT_NEAR(static_cast<double>(ratio), 32, 1.5) << "perigee " << perigeeKm << " km";
  }
}

// Without the D terms the semi-major axis decays only with 1 - C1 t; with them, faster.
TEST(Sgp4, DragTermsShortenTheOrbitOnlyAbove220Km) {
  for (const double perigeeKm : {200.0, 240.0}) {
    const TSatModel model(ElementsWithPerigee(perigeeKm, 0.002));
    const double t = 100;
    const State s = PropagateKm(model, t);
    const orbit::Sgp4Constants& k = model.Internals().sgp4;
    const double linear = 1 - k.common.c1 * t;
    const double expected =
        k.simpleDrag ? linear : linear - k.d2 * t * t - k.d3 * t * t * t - k.d4 * t * t * t * t;
    // The recovered semi-major axis after t follows from the mean motion of the propagated state:
    // a = a0'' fa^2. Recover fa from the energy of the state, which the short-period terms
    // disturb by less than 1e-3.
    const double r = s.position.w / EarthRadiusKm;
    const double v = s.velocity.w / EarthRadiusKm * 60;  // earth radii per minute
    const double a = 1 / (2 / r - v * v / (GravityRate * GravityRate));
    EXPECT_NEAR(std::sqrt(a / k.common.a0dp), expected, 1e-3) << perigeeKm;
    EXPECT_EQ(k.simpleDrag, perigeeKm < 220) << perigeeKm;
  }
}

TEST(Sgp4, SameTimeTwiceGivesIdenticalStates) {
  const TSatModel model(MakeElements(15.5, 0.0012, 51.6, 1e-4));
  const State first = PropagateKm(model, 123.456);
  ASSERT_TRUE(AllFinite(first));
  const State second = PropagateKm(model, 123.456);
  EXPECT_EQ(first.position.x, second.position.x);
  EXPECT_EQ(first.position.y, second.position.y);
  EXPECT_EQ(first.position.z, second.position.z);
  EXPECT_EQ(first.velocity.x, second.velocity.x);
  EXPECT_EQ(first.velocity.y, second.velocity.y);
  EXPECT_EQ(first.velocity.z, second.velocity.z);
}

// The constants belong to the record a model was made from; a new model of it, made after
// another satellite's, gives its states again.
TEST(Sgp4, NewModelSwitchesBackBetweenSatellites) {
  const TSatElements a = MakeElements(15.5, 0.0012, 51.6, 1e-4);
  const TSatElements b = MakeElements(14.2, 0.0300, 98.7, 3e-4);
  const State alone = PropagateKm(TSatModel(a), 500);
  const State other = PropagateKm(TSatModel(b), 500);
  ASSERT_NE(alone.position.x, other.position.x);
  const State again = PropagateKm(TSatModel(a), 500);
  EXPECT_EQ(alone.position.x, again.position.x);
  EXPECT_EQ(alone.velocity.z, again.velocity.z);
}

// Record index (0-based) of a three-line element file.
TSatElements RecordOf(const std::string& file, std::size_t index) {
  const std::vector<std::string> lines = orbit_test::ReadLines(KOLVEX_TEST_DATA "/" + file);
  TSatElements el;
  ConvertElements(el, orbit_test::CombinedText(lines.at(3 * index), lines.at(3 * index + 1),
                                               lines.at(3 * index + 2)));
  return el;
}

void ExpectSameBits(const State& a, const State& b, const std::string& what) {
  EXPECT_EQ(a.position.x, b.position.x) << what;
  EXPECT_EQ(a.position.y, b.position.y) << what;
  EXPECT_EQ(a.position.z, b.position.z) << what;
  EXPECT_EQ(a.velocity.x, b.velocity.x) << what;
  EXPECT_EQ(a.velocity.y, b.velocity.y) << what;
  EXPECT_EQ(a.velocity.z, b.velocity.z) << what;
}

// By the model the record asks for, in km and km/s.
State StateAt(const TSatModel& model, double minutes) {
  const TPropagation propagated = model.Propagate(minutes);
  State s{propagated.position, propagated.velocity};
  ScaleToKm(s.position, s.velocity);
  return s;
}

// Satellites share nothing: another satellite's propagations, between a satellite's own or
// before a new model of it, leave its states as they are to the last bit. The deep-space pairs
// are geostationary, whose resonance integrator and periodics cache move on with each call.
TEST(SatModel, AnotherSatellitesPropagationsLeaveAModelAlone) {
  struct Case {
    const char* what;
    TSatElements a;
    TSatElements b;
    std::int32_t deepSpaceA;
  };
  const Case cases[] = {
      {"near-Earth pair", RecordOf("stations.tle", 0), RecordOf("starlink.tle", 0), 0},
      {"geostationary pair", RecordOf("geo.tle", 0), RecordOf("geo.tle", 1), 1},
      {"geostationary, then near-Earth", RecordOf("geo.tle", 0), RecordOf("stations.tle", 0), 1},
  };
  // A's times run forward, a whole day apart and more; B's lie elsewhere, before the epoch too.
  const double timesA[] = {0, 1500, 3000, 10000, 20000};
  const double timesB[] = {-700, 4321, 100, -15000, 777};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.a.DeepSpace, c.deepSpaceA);
    // A alone: one model through A's times, and a new model for each time.
    std::vector<State> sequence;
    std::vector<State> single;
    const TSatModel alone(c.a);
    for (const double t : timesA) {
      sequence.push_back(StateAt(alone, t));
      single.push_back(StateAt(TSatModel(c.a), t));
      ASSERT_TRUE(AllFinite(sequence.back())) << t;
    }
    if (c.a.DeepSpace != 0) {
      ASSERT_TRUE(alone.Internals().sdp4.deep.resonance.synchronous);
    }

    // A, then B, then A again, with B's steps between A's.
    const TSatModel a(c.a);
    const TSatModel b(c.b);
    for (std::size_t k = 0; k < std::size(timesA); ++k) {
      const std::string step = "minute " + std::to_string(timesA[k]);
      const State own = StateAt(a, timesA[k]);
      ASSERT_TRUE(AllFinite(StateAt(b, timesB[k]))) << step;
      ASSERT_TRUE(AllFinite(StateAt(b, timesA[k]))) << step;
      ExpectSameBits(own, sequence[k], "interleaved model, " + step);
      ExpectSameBits(StateAt(TSatModel(c.a), timesA[k]), single[k], "new model, " + step);
      ExpectSameBits(StateAt(a, timesA[k]), own, "same model again, " + step);
    }
  }
}

// The position alone, for a search, is the one that comes with the velocity, near Earth and in
// deep space, before and after the epoch.
TEST(SatModel, PositionAloneIsThePositionOfTheFullState) {
  for (const TSatElements& el : {RecordOf("stations.tle", 0), RecordOf("geo.tle", 0)}) {
    const TSatModel full(el);
    const TSatModel alone(el);
    for (const double days : {-1.5, 0.0, 0.25, 3.0, 40.0}) {
      const double julian = el.EpochJulian + days;
      TSatVector position, velocity;
      full.PropagateKm(julian, position, velocity);
      const TSatVector p = alone.PositionKm(julian);
      ASSERT_TRUE(std::isfinite(p.x)) << el.CatalogNumber << " day " << days;
      EXPECT_EQ(p.x, position.x) << el.CatalogNumber << " day " << days;
      EXPECT_EQ(p.y, position.y) << el.CatalogNumber << " day " << days;
      EXPECT_EQ(p.z, position.z) << el.CatalogNumber << " day " << days;
    }
  }
}

// Before the epoch the model runs backwards without special handling: the velocity it gives still
// matches the slope of its positions. Central differences over 1 s are good to far below a mm/s;
// the model's own velocity leaves out the rates of its drag and short-period coefficients, which
// for this set stay below 6 cm/s within a day of the epoch.
TEST(Sgp4, NegativeTimesPropagateBackwards) {
  const orbit_test::VectorCase vectors = orbit_test::ReadVectorCase("SGP4");
  TSatElements el;
  ConvertElements(el, orbit_test::CombinedText("SGP4 TEST", vectors.line1, vectors.line2));
  const TSatModel model(el);
  const double h = 1.0 / 120;  // minutes
  for (const double t : {-1440.0, -720.0, -0.5, 0.5, 720.0}) {
    const State before = PropagateKm(model, t - h);
    const State at = PropagateKm(model, t);
    const State after = PropagateKm(model, t + h);
    ASSERT_TRUE(AllFinite(at)) << t;
    const double seconds = 2 * h * 60;
    const double vx = (after.position.x - before.position.x) / seconds;
    const double vy = (after.position.y - before.position.y) / seconds;
    const double vz = (after.position.z - before.position.z) / seconds;
    EXPECT_LE(Distance(at.velocity, vx, vy, vz), 1e-4) << "minute " << t;
  }
  // Backwards is not a mirror of forwards.
  EXPECT_GT(Distance(PropagateKm(model, -720).position, 2567.56, -6112.50, 713.96), 100);
}

// Zero eccentricity leaves C3 and the mean-anomaly drag term undefined; they are taken as 0. The
// orbit stays within 10 m of one with e = 1e-7: that eccentricity moves the satellite by e a,
// under a metre, and its drag terms, which grow as 1/e, by about as much again.
TEST(Sgp4, ZeroEccentricityPropagates) {
  const TSatModel circular(MakeElements(15.5, 0, 51.6, 1e-4));
  const TSatModel nearly(MakeElements(15.5, 1e-7, 51.6, 1e-4));
  for (double t = -1440; t <= 1440; t += 240) {
    const State c = PropagateKm(circular, t);
    const State n = PropagateKm(nearly, t);
    ASSERT_TRUE(AllFinite(c)) << t;
    EXPECT_LE(Distance(c.position, n.position.x, n.position.y, n.position.z), 0.01) << t;
  }
  EXPECT_EQ(circular.Internals().sgp4.c3, 0);
  EXPECT_EQ(circular.Internals().sgp4.kM, 0);
}

// Drag drives the eccentricity of a nearly circular orbit through zero; the model keeps going
// on the far side, and the path shows no jump there. STARLINK-3255 (catalogue 50201) of the
// 30 May 2026 snapshot, e = 0.0000651, re-entering.
TEST(Sgp4, EccentricityDrivenBelowZeroStillPropagates) {
  TSatElements el;
  ConvertElements(el, orbit_test::CombinedText(
                          "STARLINK-3255",
                          "1 50201U 21125AX  26150.34255296  .01169280  10246-2  70864-3 0  9999",
                          "2 50201  53.1796  85.3896 0000651 187.4228 172.6802 16.17877068251122"));
  const TSatModel model(el);
  double crossing = 0;
  for (double t = 0; t <= 10 * kMinutesPerDay && crossing == 0; t += 10) {
    PropagateKm(model, t);
    if (model.Internals().lastMean.e < 0) crossing = t;
  }
  ASSERT_GT(crossing, 0) << "the eccentricity of this set never turns negative";
  State previous = PropagateKm(model, crossing - 120);
  for (double t = crossing - 119; t <= crossing + 120; t += 1) {
    const State s = PropagateKm(model, t);
    ASSERT_TRUE(AllFinite(s)) << t;
    // A minute of flight is a chord of |v| 60 s, short of the arc by 2e-4 on this orbit.
    const double step =
        Distance(s.position, previous.position.x, previous.position.y, previous.position.z);
    EXPECT_NEAR(step / (s.velocity.w * 60), 1, 1e-3) << "minute " << t;
    previous = s;
  }
}

TEST(Sgp4, StatesThatCannotBePropagatedAreNaN) {
  struct Case {
    const char* what;
    TSatElements el;
    double minutes;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"mean motion 0", MakeElements(0, 0.001, 51.6, 1e-4), 0},
      {"negative mean motion", MakeElements(-15, 0.001, 51.6, 1e-4), 0},
      {"eccentricity 1", MakeElements(15.5, 1, 51.6, 1e-4), 0},
      {"eccentricity 1.5", MakeElements(15.5, 1.5, 51.6, 1e-4), 0},
      {"negative eccentricity", MakeElements(15.5, -0.1, 51.6, 1e-4), 0},
      {"time NaN", MakeElements(15.5, 0.001, 51.6, 1e-4), nan},
      {"time infinite", MakeElements(15.5, 0.001, 51.6, 1e-4), inf},
      {"time far beyond reduction", MakeElements(15.5, 0.001, 51.6, 0), 1e12},
      {"decayed a year on", MakeElements(16.2, 0.001, 51.6, 1e-2), 525960},
  };
  for (Case c : cases) {
    testing::internal::CaptureStdout();
    const State s = PropagateKm(TSatModel(c.el), c.minutes);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
    EXPECT_TRUE(AllNaN(s)) << c.what;
    EXPECT_TRUE(std::isnan(s.position.w)) << c.what;
  }
}

// eta = 1 makes |1 - eta^2| zero; search for an eccentricity that lands on it exactly.
TEST(Sgp4, EtaOfOneCannotBePropagated) {
  TSatElements el = MakeElements(16.4, 0.05, 51.6, 1e-4);
  double low = 0.0;
  double high = 0.5;
  for (int i = 0; i < 200 && low < high; ++i) {
    el.Eccentricity = 0.5 * (low + high);
    const double eta = ConstantsOf(el).common.eta;
    if (eta == 1) break;
    (eta < 1 ? low : high) = el.Eccentricity;
  }
  double e = low;
  for (int i = 0; i < 64 && ConstantsOf(el).common.eta != 1; ++i) {
    el.Eccentricity = e;
    e = std::nextafter(e, 1.0);
  }
  ASSERT_EQ(ConstantsOf(el).common.eta, 1) << "no eccentricity gives eta = 1 exactly";
  EXPECT_EQ(ConstantsOf(el).common.error, TPropagationError::SetUpNotFinite);
  const TSatModel model(el);
  for (const double t : {0.0, 10.0, -10.0}) {
    EXPECT_TRUE(AllNaN(PropagateKm(model, t))) << t;
  }
}

// Far from the epoch a low, draggy orbit decays: from then on the state is NaN, before then it
// was finite and had sunk below the surface.
TEST(Sgp4, DecayIsPermanentAndComesAfterReentry) {
  TSatElements el = ElementsWithPerigee(180, 0.001);
  el.BStar = 5e-3;
  const TSatModel model(el);
  double firstNaN = 0;
  double lowestKm = 1e9;
  for (double t = 0; t <= 200 * kMinutesPerDay; t += 10) {
    const State s = PropagateKm(model, t);
    if (firstNaN == 0 && AllNaN(s)) firstNaN = t;
    if (firstNaN != 0) {
      ASSERT_TRUE(AllNaN(s)) << "minute " << t << " after decay at " << firstNaN;
    } else {
      ASSERT_TRUE(AllFinite(s)) << t;
      lowestKm = std::min(lowestKm, s.position.w);
    }
  }
  EXPECT_GT(firstNaN, 0);
  EXPECT_LT(lowestKm, EarthRadiusKm);
}

}  // namespace
