// Why a propagation gives no state: one element set for each reason the models detect, through
// both models, and the state that comes with it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A low, near-circular orbit of 15.5 revolutions a day: the near-Earth model.
TElementFields NearEarth() {
  TElementFields f;
  f.epoch = 26150.5;
  f.inclinationDeg = 51.6;
  f.ascNodeDeg = 120;
  f.eccentricity = 0.0012;
  f.argPerigeeDeg = 30;
  f.meanAnomalyDeg = 60;
  f.meanMotionRevPerDay = 15.5;
  f.bstar = 1e-4;
  return f;
}

// A geostationary orbit: the deep-space model with the synchronous resonance.
TElementFields Geostationary() {
  TElementFields f = NearEarth();
  f.inclinationDeg = 0.05;
  f.eccentricity = 0.0002;
  f.meanMotionRevPerDay = 1.00272;
  f.bstar = 0;
  return f;
}

// Four revolutions a day, half eccentric: the deep-space model without resonance.
TElementFields SixHourEccentric(double bstar) {
  TElementFields f = NearEarth();
  f.inclinationDeg = 30;
  f.eccentricity = 0.5;
  f.argPerigeeDeg = 270;
  f.meanMotionRevPerDay = 4;
  f.bstar = bstar;
  return f;
}

template <typename Change>
TElementFields With(TElementFields f, Change change) {
  change(f);
  return f;
}

struct Case {
  std::string name;
  TElementFields fields;
  bool deepSpace;
  double minutes;  // since the epoch
  TPropagationError expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name;
}

// The drag set-ups below run out within months: B* is far beyond any real set's.
const Case kCases[] = {
    {"NearEarthSetPropagates", NearEarth(), false, 90, TPropagationError::None},
    {"DeepSpaceSetPropagates", Geostationary(), true, 90, TPropagationError::None},
    {"MeanMotionZero", With(NearEarth(), [](auto& f) { f.meanMotionRevPerDay = 0; }), false, 0,
     TPropagationError::MeanMotionNotPositive},
    {"EccentricityAboveOne", With(NearEarth(), [](auto& f) { f.eccentricity = 1.2; }), false, 0,
     TPropagationError::EccentricityOutOfRange},
    {"InclinationNotANumber", With(NearEarth(), [](auto& f) { f.inclinationDeg = kNaN; }), false, 0,
     TPropagationError::SetUpNotFinite},
    {"PerigeeInsideTheEarth", With(Geostationary(), [](auto& f) { f.eccentricity = 0.9; }), true, 0,
     TPropagationError::PerigeeInsideEarth},
    {"NearEarthTimeNotANumber", NearEarth(), false, kNaN, TPropagationError::TimeNotFinite},
    {"DeepSpaceTimeInfinite", Geostationary(), true, kInfinity, TPropagationError::TimeNotFinite},
    {"BeyondTheResonanceIntegration", Geostationary(), true, 2e8,
     TPropagationError::BeyondResonanceReach},
    {"NearEarthDecayed",
     With(NearEarth(),
          [](auto& f) {
            f.meanMotionRevPerDay = 16.2;
            f.bstar = 1e-2;
          }),
     false, 365.25 * 1440, TPropagationError::Decayed},
    {"DeepSpaceDecayed", SixHourEccentric(1e4), true, 1e5, TPropagationError::Decayed},
    {"NearEarthEccentricityReachedOne",
     With(NearEarth(),
          [](auto& f) {
            f.eccentricity = 0.1;
            f.bstar = -0.1;
          }),
     false, 1e5, TPropagationError::EccentricityReachedOne},
    {"DeepSpaceEccentricityReachedOne", SixHourEccentric(-1e4), true, 1e5,
     TPropagationError::EccentricityReachedOne},
    {"SemiLatusRectumNegative",
     With(NearEarth(),
          [](auto& f) {
            f.meanMotionRevPerDay = 12;
            f.eccentricity = 0.99;
            f.inclinationDeg = 90;
            f.argPerigeeDeg = 90;
            f.bstar = 0;
          }),
     false, 0, TPropagationError::SemiLatusRectumNotPositive},
    {"MeanLongitudePastReduction", With(NearEarth(), [](auto& f) { f.bstar = 0; }), false, 1e12,
     TPropagationError::TooFarFromEpoch},
    {"TimeWhosePowersOverflow", With(NearEarth(), [](auto& f) { f.bstar = 0; }), false, 1e200,
     TPropagationError::StateNotFinite},
};

class PropagationError : public ::testing::TestWithParam<Case> {};

void ExpectSameOrBothNaN(const TSatVector& a, const TSatVector& b) {
  for (const auto& [x, y] : {std::pair{a.x, b.x}, std::pair{a.y, b.y}, std::pair{a.z, b.z}}) {
    if (std::isnan(x)) {
      EXPECT_TRUE(std::isnan(y));
    } else {
      EXPECT_EQ(x, y);
    }
  }
}

TEST_P(PropagationError, NamesTheReasonAndGivesNoState) {
  const Case& c = GetParam();
  TSatElements elements;
  MakeElements(elements, c.fields);
  ASSERT_EQ(elements.DeepSpace != 0, c.deepSpace) << "the case meant the other model";
  const TPropagation propagated = TSatModel(elements).Propagate(c.minutes);
  EXPECT_EQ(static_cast<int>(propagated.error), static_cast<int>(c.expected));
  const TSatVector& p = propagated.position;
  const TSatVector& v = propagated.velocity;
  if (c.expected == TPropagationError::None) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
                std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  } else {
    EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y) && std::isnan(p.z) && std::isnan(v.x) &&
                std::isnan(v.y) && std::isnan(v.z));
  }
}

// The pass search's forms give the same state, without the reason.
TEST_P(PropagationError, FastFormsAgreeWithPropagate) {
  const Case& c = GetParam();
  TSatElements elements;
  MakeElements(elements, c.fields);
  const TSatModel model(elements);
  const double julian = elements.EpochJulian + c.minutes / 1440;
  TPropagation propagated = model.Propagate(model.MinutesSinceEpoch(julian));
  ScaleToKm(propagated.position, propagated.velocity);
  TSatVector position;
  TSatVector velocity;
  TSatModel(elements).PropagateKm(julian, position, velocity);
  const TSatVector alone = TSatModel(elements).PositionKm(julian);
  ExpectSameOrBothNaN(propagated.position, position);
  ExpectSameOrBothNaN(propagated.velocity, velocity);
  ExpectSameOrBothNaN(propagated.position, alone);
}

INSTANTIATE_TEST_SUITE_P(Conditions, PropagationError, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.name;
                         });

}  // namespace
