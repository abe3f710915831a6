// Real deep-space element sets: the geostationary catalogue (CR LF line ends) and the
// deep-space records of the verification set, over days around their epochs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The distance from the Earth's centre stays within (e + 0.005) a of the semi-major axis a
// that the mean motion implies: the conic's own swing, plus what the perturbations add.
// Over years the Sun and the Moon raise the eccentricity measurably; the bound then takes the
// eccentricity the lunar-solar secular rate has reached, where that is the larger.
struct RadiusBound {
  const TSatModel& model;  // propagated before each check
  double aKm;
  double e0;
  explicit RadiusBound(const TSatModel& m)
      : model(m), aKm(SemiMajorAxis(m.Elements()) * EarthRadiusKm), e0(m.Elements().Eccentricity) {}
  bool Holds(const TSatVector& p, double t) const {
    const double e = std::max(e0, e0 + model.Internals().sdp4.deep.sse * t);
    return std::fabs(p.w - aKm) <= (e + 0.005) * aKm;
  }
};

double WrapAngle(double a) {
  return std::remainder(a, 2 * kPi);
}

// For a near-circular, low-inclination orbit the right ascension at epoch follows from the node
// and the argument of latitude u = perigee + mean anomaly. A node put into the wrong revolution
// by the Lyddane form shifts the perigee by 2 pi cos i and misses this by up to 1.8 degrees.
TEST(GeoCatalogue, LowInclinationSetsStandWhereTheirElementsPlaceThem) {
  const std::vector<ElementSet> sets = ReadElementFile(DataPath("geo.tle"));
  ASSERT_EQ(sets.size(), 574u);
  int checked = 0;
  for (const ElementSet& set : sets) {
    TSatElements el = Convert(set);
    if (!(el.Inclination < 0.2 && el.Eccentricity < 0.001)) continue;
    ++checked;
    auto [p, v, error] = TSatModel(el).Propagate(0);
    const double u = el.ArgPerigee + el.MeanAnomaly;
    const double expected =
        el.AscNode + std::atan2(std::cos(el.Inclination) * std::sin(u), std::cos(u));
    const double miss = WrapAngle(std::atan2(p.y, p.x) - expected);
    EXPECT_LT(std::fabs(RadToDeg(miss)), 0.25) << set.name << " (" << el.CatalogNumber << ")";
  }
  EXPECT_GT(checked, 100) << "the catalogue holds mostly such sets";
}

TEST(GeoCatalogue, EverySetStaysOnItsOrbitTenDaysEitherSide) {
  const std::vector<ElementSet> sets = ReadElementFile(DataPath("geo.tle"));
  ASSERT_EQ(sets.size(), 574u);
  for (const ElementSet& set : sets) {
    TSatElements el = Convert(set);
    ASSERT_EQ(el.DeepSpace, 1) << set.name;
    const TSatModel model(el);
    const RadiusBound bound(model);
    for (double t = -14400; t <= 14400; t += 120) {
      TSatVector p, v;
      model.PropagateKm(el.EpochJulian + t / 1440, p, v);
      ASSERT_TRUE(bound.Holds(p, t)) << set.name << " (" << el.CatalogNumber << ") at " << t
                                     << " min: " << p.w << " km, a = " << bound.aKm;
    }
  }
}

// Where the verification file's records cannot be propagated: the model answers NaN there and
// must answer NaN at every time of the span.
struct NoOrbit {
  const char* catalog;
  double fromMin;  // the spans of the record starting here or later
  const char* why;
};
constexpr NoOrbit kNoOrbit[] = {
    {"33333", 0, "perigee 84 km from the Earth's centre at epoch: never in orbit"},
    {"33334", 0, "a period of 100,000 days, far outside the Moon's orbit"},
};

TEST(VerificationSets, DeepSpaceRecordsStayOnTheirOrbitOverTheirSpans) {
  int deepSets = 0;
  for (const SpanSet& s : ReadVerificationFile(DataPath("SGP4-VER.TLE"))) {
    TSatElements el = Convert(s.set);
    if (el.DeepSpace == 0) continue;
    ++deepSets;
    const NoOrbit* noOrbit = nullptr;
    for (const NoOrbit& n : kNoOrbit) {
      if (s.set.name == n.catalog && s.startMin >= n.fromMin) noOrbit = &n;
    }
    const TSatModel model(el);
    const RadiusBound bound(model);
    ASSERT_GT(s.stepMin, 0) << s.set.name;
    for (double t = s.startMin; t <= s.stopMin; t += s.stepMin) {
      auto [p, v, error] = model.Propagate(t);
      ScaleToKm(p, v);
      if (noOrbit) {
        ASSERT_TRUE(std::isnan(p.w) && std::isnan(v.w))
            << s.set.name << " at " << t << " min: " << noOrbit->why;
      } else {
        ASSERT_TRUE(bound.Holds(p, t))
            << s.set.name << " at " << t << " min: " << p.w << " km, a = " << bound.aKm;
      }
    }
  }
  EXPECT_GT(deepSets, 0);
}

}  // namespace
}  // namespace deepspace_test
