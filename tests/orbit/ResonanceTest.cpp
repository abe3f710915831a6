// Which orbits resonate with the Earth's gravity field, the 12-hour coefficients across their
// eccentricity bands, and the path the integrator takes between calls.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "DeepSpaceFixtures.h"
#include "orbit/DeepSpace.h"
#include "orbit/ModelState.h"
#include "orbit/Resonance.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace deepspace_test {
namespace {

const orbit::ResonanceState& Resonance(const TSatModel& model) {
  return model.Internals().sdp4.deep.resonance;
}

// Propagates a new model of the set to t and gives the kilometre position.
TSatVector FreshPositionKm(const TSatElements& el, double t) {
  const TSatModel model(el);
  auto [p, v, error] = model.Propagate(t);
  ScaleToKm(p, v);
  return p;
}

enum class Kind { kNone, kSynchronous, kTwelveHour };

TEST(ResonanceClassification, ByMeanMotionAndEccentricity) {
  struct Case {
    const char* name;
    double revsPerDay;
    double eccentricity;
    Kind expected;
  } const cases[] = {
      {"geosynchronous", 1.0027, 0.0003, Kind::kSynchronous},
      {"geosynchronous, eccentric", 1.0027, 0.3, Kind::kSynchronous},
      {"12-hour at e = 0.5", 2.0, 0.5, Kind::kTwelveHour},
      {"12-hour Molniya", 2.0, 0.74, Kind::kTwelveHour},
      {"12-hour just below e = 0.5", 2.0, 0.4999, Kind::kNone},
      {"12-hour navigation orbit", 2.0, 0.005, Kind::kNone},
      {"8-hour", 3.0, 0.6, Kind::kNone},
      {"8-hour, near circular", 3.0, 0.01, Kind::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSatElements el = Convert(MakeSet(63.4, 100, c.eccentricity, 270, 10, c.revsPerDay));
    ASSERT_EQ(el.DeepSpace, 1);
    const TSatModel model(el);
    auto [p, v, error] = model.Propagate(1440);
    const orbit::ResonanceState& r = Resonance(model);
    const Kind kind = !r.resonant     ? Kind::kNone
                      : r.synchronous ? Kind::kSynchronous
                                      : Kind::kTwelveHour;
    EXPECT_EQ(static_cast<int>(kind), static_cast<int>(c.expected));
    if (c.expected == Kind::kNone) {
      // Without resonance nothing is integrated.
      EXPECT_EQ(r.atime, 0);
      EXPECT_EQ(r.trace.stepsOut, 0);
    } else {
      EXPECT_EQ(r.atime, 1440);
      EXPECT_EQ(r.trace.stepsOut, 2);
    }
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(v.x));
  }
}

// Real 12-hour element sets, one per eccentricity band of the polynomial table, integrate
// over two days and stay on their orbit.
TEST(ResonanceClassification, TwelveHourSetInEveryEccentricityBand) {
  struct Case {
    const char* catalog;
    double lowE, highE;
  } const cases[] = {
      {"26975", 0.5, 0.65},   // band up to 0.65
      {"08195", 0.65, 0.7},   // 0.65 to 0.7
      {"09880", 0.7, 0.715},  // 0.7 to 0.715
      {"21897", 0.715, 1.0},  // above 0.715
  };
  const std::vector<SpanSet> sets = ReadVerificationFile(DataPath("SGP4-VER.TLE"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalog);
    const SpanSet* found = nullptr;
    for (const SpanSet& s : sets) {
      if (s.set.name == c.catalog) found = &s;
    }
    ASSERT_NE(found, nullptr);
    TSatElements el = Convert(found->set);
    ASSERT_GT(el.Eccentricity, c.lowE);
    ASSERT_LE(el.Eccentricity, c.highE);
    const double a = SemiMajorAxis(el) * EarthRadiusKm;
    const TSatModel model(el);
    for (double t = 0; t <= 2880; t += 120) {
      auto [p, v, error] = model.Propagate(t);
      ScaleToKm(p, v);
      ASSERT_TRUE(Resonance(model).resonant && !Resonance(model).synchronous);
      EXPECT_LE(std::fabs(p.w - a), (el.Eccentricity + 0.005) * a) << "t = " << t;
    }
    EXPECT_EQ(Resonance(model).atime, 2880);
  }
}

// The polynomial fits of adjacent bands meet within 2 % at their switch points (0.65, 0.7 and
// 0.715); a coefficient in the wrong band or mistyped shows as a jump there.
TEST(ResonanceClassification, TwelveHourAmplitudesMeetAtBandSwitchPoints) {
  for (const double switchE : {0.65, 0.7, 0.715}) {
    orbit::ResonanceInputs in;
    in.n0dp = 0.0087;
    in.a0dp = 4.16;
    in.cosi0 = std::cos(1.1);
    in.sini0 = std::sin(1.1);
    orbit::ResonanceState below, above;
    in.e0 = std::nextafter(switchE, 0.0);
    orbit::SetUpResonance(below, in);
    in.e0 = std::nextafter(switchE, 1.0);
    orbit::SetUpResonance(above, in);
    ASSERT_TRUE(below.resonant && !below.synchronous);
    ASSERT_TRUE(above.resonant && !above.synchronous);
    const double lo[] = {below.d2201, below.d2211, below.d3210, below.d3222, below.d4410,
                         below.d4422, below.d5220, below.d5232, below.d5421, below.d5433};
    const double hi[] = {above.d2201, above.d2211, above.d3210, above.d3222, above.d4410,
                         above.d4422, above.d5220, above.d5232, above.d5421, above.d5433};
    for (int k = 0; k < 10; ++k) {
      ASSERT_NE(lo[k], 0) << "e = " << switchE << ", amplitude " << k;
      EXPECT_NEAR(hi[k] / lo[k], 1.0, 0.03) << "e = " << switchE << ", amplitude " << k;
    }
  }
}

// The second derivative of the mean motion is the first one's rate as the mean longitude moves
// (d/dlambda times lambda dot): a multiple of a term left out, or a sine and cosine of different
// arguments, breaks it. Central differences in the initial longitude, with h = 1e-5 rad, are good
// to some 1e-9 of the terms' size.
TEST(ResonanceDerivatives, SecondDerivativeIsTheRateOfTheFirstAlongTheLongitude) {
  struct Case {
    const char* name;
    double n0dp, a0dp, e0, inclination;
  } const cases[] = {
      {"synchronous", 0.004375, 6.6, 0.001, 0.1},
      {"12-hour, e below 0.65", 0.0087, 4.16, 0.6, 1.1},
      {"12-hour, e above 0.715", 0.0087, 4.16, 0.74, 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto at = [&c](double m0) {
      orbit::ResonanceInputs in;
      in.n0dp = c.n0dp;
      in.a0dp = c.a0dp;
      in.e0 = c.e0;
      in.cosi0 = std::cos(c.inclination);
      in.sini0 = std::sin(c.inclination);
      in.m0 = m0;
      in.node0 = 0.7;
      in.argp0 = 4.7;
      in.thetaG = 1.9;
      in.mDot = c.n0dp;
      in.argpDot = 1e-6;
      in.nodeDot = -2e-6;
      orbit::ResonanceState r;
      orbit::SetUpResonance(r, in);
      double meanLongitude = 0, meanMotion = 0;
      orbit::IntegrateResonance(r, 0, 0.7, 4.7, meanLongitude, meanMotion);  // at the epoch
      return r;
    };
    const double h = 1e-5;
    for (const double m0 : {0.3, 2.0, 4.4}) {
      const orbit::ResonanceState r = at(m0);
      ASSERT_TRUE(r.resonant);
      ASSERT_EQ(r.atime, 0);
      const double size =
          3 * std::fabs(r.xldot) *
          (std::fabs(r.del1) + std::fabs(r.del2) + std::fabs(r.del3) + std::fabs(r.d2201) +
           std::fabs(r.d2211) + std::fabs(r.d3210) + std::fabs(r.d3222) + std::fabs(r.d4410) +
           std::fabs(r.d4422) + std::fabs(r.d5220) + std::fabs(r.d5232) + std::fabs(r.d5421) +
           std::fabs(r.d5433));
      ASSERT_GT(size, 0);
      const double rate = (at(m0 + h).xndot - at(m0 - h).xndot) / (2 * h) * r.xldot;
      EXPECT_NEAR(rate, r.xnddt, 1e-7 * size) << "m0 " << m0;
    }
  }
}

// The synchronous terms must reproduce the geostationary ring's libration points as geodesy
// gives them: stable near 75.1 and 255.1 degrees east, unstable near 161.9 and 348.5. Amplitudes,
// phases and signs of all three orders set where the drift rate changes sign; the model keeps
// three terms of the field, which moves the points by some tenths of a degree, so 1 degree.
TEST(ResonanceDerivatives, GeostationaryDriftChangesSignAtTheLibrationPoints) {
  const auto driftRate = [](double longitude) {  // rad/min^2 at east longitude, rad
    orbit::ResonanceInputs in;
    in.n0dp = 0.0043752691;
    in.a0dp = 6.6107;  // 42164 km
    in.e0 = 0.0002;
    in.cosi0 = std::cos(0.001);
    in.sini0 = std::sin(0.001);
    in.m0 = longitude;  // node, perigee and sidereal angle 0: the initial longitude is m0
    in.mDot = in.n0dp;
    orbit::ResonanceState r;
    orbit::SetUpResonance(r, in);
    EXPECT_TRUE(r.synchronous);
    double meanLongitude = 0, meanMotion = 0;
    orbit::IntegrateResonance(r, 0, 0, 0, meanLongitude, meanMotion);
    return r.xndot;
  };
  struct Point {
    double longitudeDeg;
    bool stable;  // the rate turns from speeding up to slowing down the drift
  };
  std::vector<Point> found;
  const double degree = 3.14159265358979323846 / 180;
  double previous = driftRate(0);
  for (int tenth = 1; tenth <= 3600; ++tenth) {
    const double rate = driftRate(tenth * 0.1 * degree);
    if ((previous < 0) != (rate < 0)) found.push_back({tenth * 0.1 - 0.05, rate < 0});
    previous = rate;
  }
  const Point expected[] = {{75.1, true}, {161.9, false}, {255.1, true}, {348.5, false}};
  ASSERT_EQ(found.size(), std::size(expected));
  for (std::size_t k = 0; k < found.size(); ++k) {
    EXPECT_NEAR(found[k].longitudeDeg, expected[k].longitudeDeg, 1) << k;
    EXPECT_EQ(found[k].stable, expected[k].stable) << k;
  }
}

class IntegratorPath : public ::testing::Test {
 protected:
  void SetUp() override {
    // A geostationary set: synchronous resonance.
    el_ = Convert(MakeSet(0.05, 80, 0.0002, 90, 200, 1.00272));
    ASSERT_EQ(el_.DeepSpace, 1);
  }
  // Propagates the same model: the integrator continues from where it was.
  void Go(double t) {
    model_->Propagate(t);
    ASSERT_TRUE(Resonance().resonant && Resonance().synchronous);
  }
  // Propagates a new model of the set.
  void Fresh(double t) {
    model_.emplace(el_);
    Go(t);
  }
  const orbit::ResonanceState& Resonance() const { return deepspace_test::Resonance(*model_); }
  TSatElements el_;
  std::optional<TSatModel> model_;
};

TEST_F(IntegratorPath, WholeStepsAndPartialStepsFromTheEpoch) {
  struct Case {
    double t;
    int stepsOut;
    double reached;
    double partial;
  } const cases[] = {
      {1440, 2, 1440, 0}, {1500, 2, 1440, 60}, {-1500, 2, -1440, -60},
      {719, 0, 0, 719},   {720, 1, 720, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("t = " + std::to_string(c.t));
    Fresh(c.t);
    const orbit::ResonanceState& r = Resonance();
    EXPECT_TRUE(r.trace.restarted);
    EXPECT_EQ(r.trace.stepsBack, 0);
    EXPECT_EQ(r.trace.stepsOut, c.stepsOut);
    EXPECT_EQ(r.atime, c.reached);
    EXPECT_EQ(r.trace.partial, c.partial);
    EXPECT_EQ(r.step, c.t > 0 ? 720 : -720);
  }
}

TEST_F(IntegratorPath, StepsBackTowardTheEpochAndRestartsAcrossIt) {
  Fresh(10000);
  EXPECT_EQ(Resonance().atime, 9360);
  EXPECT_EQ(Resonance().trace.stepsOut, 13);

  // Back toward the epoch from where it stands: seven steps to 4320, no new start.
  Go(5000);
  const orbit::ResonanceState walked = Resonance();
  EXPECT_FALSE(walked.trace.restarted);
  EXPECT_EQ(walked.trace.stepsBack, 7);
  EXPECT_EQ(walked.trace.stepsOut, 0);
  EXPECT_EQ(walked.atime, 4320);
  EXPECT_EQ(walked.trace.partial, 680);

  // The walk back does not retrace the forward steps exactly, but it reaches the same state:
  // 1e-9 rad is 4 cm along a geostationary orbit, 1e-13 rad/min a few millimetres a day.
  Fresh(4320);
  const orbit::ResonanceState direct = Resonance();
  EXPECT_EQ(direct.trace.stepsOut, 6);
  EXPECT_NEAR(walked.xli, direct.xli, 1e-9);
  EXPECT_NEAR(walked.xni, direct.xni, 1e-13);

  // Across the epoch the integration starts again from it: the result is that of a fresh
  // initialisation, to the last bit.
  Fresh(10000);
  auto [p, v, error] = model_->Propagate(-100);
  EXPECT_TRUE(Resonance().trace.restarted);
  EXPECT_EQ(Resonance().trace.stepsOut, 0);
  EXPECT_EQ(Resonance().atime, 0);
  EXPECT_EQ(Resonance().trace.partial, -100);
  ScaleToKm(p, v);
  const TSatVector fresh = FreshPositionKm(el_, -100);
  EXPECT_EQ(p.x, fresh.x);
  EXPECT_EQ(p.y, fresh.y);
  EXPECT_EQ(p.z, fresh.z);
}

TEST_F(IntegratorPath, WalkBackThatReachesTheEpochStartsAgain) {
  for (const double t : {100.0, 0.0}) {
    SCOPED_TRACE("t = " + std::to_string(t));
    Fresh(1500);
    Go(t);
    EXPECT_EQ(Resonance().trace.stepsBack, 2);
    EXPECT_TRUE(Resonance().trace.restarted);
    EXPECT_EQ(Resonance().atime, 0);
    EXPECT_EQ(Resonance().trace.partial, t);
  }
}

TEST_F(IntegratorPath, ContinuesForwardFromThePointReached) {
  Fresh(1500);
  Go(3000);
  EXPECT_FALSE(Resonance().trace.restarted);
  EXPECT_EQ(Resonance().trace.stepsOut, 2);
  EXPECT_EQ(Resonance().atime, 2880);
  EXPECT_EQ(Resonance().trace.partial, 120);
  const orbit::ResonanceState continued = Resonance();
  Fresh(3000);
  // The forward steps are the same whether taken in one call or two.
  EXPECT_EQ(continued.xli, Resonance().xli);
  EXPECT_EQ(continued.xni, Resonance().xni);
}

}  // namespace
}  // namespace deepspace_test
