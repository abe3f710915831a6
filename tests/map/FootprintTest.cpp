// The footprint's radius and circle against the geometry of a spherical Earth.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "map/Footprint.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct FootprintCase {
  std::string name;
  double heightKm;
  double horizonDeg;
};

class FootprintRadii : public testing::TestWithParam<FootprintCase> {};

// The elevation of a satellite at radius r over the centre, seen from the ground at an angle
// rho from it, by vectors: the edge of the footprint is where that equals the horizon.
double ElevationFromGround(double radiusKm, double rho) {
  const double upX = std::sin(rho), upZ = std::cos(rho);
  const double dx = -EarthRadiusKm * upX;
  const double dz = radiusKm - EarthRadiusKm * upZ;
  return std::asin((dx * upX + dz * upZ) / std::hypot(dx, dz));
}

TEST_P(FootprintRadii, EdgeSeesTheSatelliteAtTheHorizonAngle) {
  const FootprintCase& c = GetParam();
  const double r = EarthRadiusKm + c.heightKm;
  const double h = c.horizonDeg * kDeg;
  const double rho = FootprintRadius(r, h);
  EXPECT_NEAR(rho, std::acos(EarthRadiusKm / r * std::cos(h)) - h, 1e-15);
  EXPECT_NEAR(ElevationFromGround(r, rho), h, 1e-12);
  // A step inside sees it higher, a step outside lower.
  EXPECT_GT(ElevationFromGround(r, rho * 0.99), h);
  EXPECT_LT(ElevationFromGround(r, rho * 1.01), h);
}

INSTANTIATE_TEST_SUITE_P(Footprint, FootprintRadii,
                         testing::Values(FootprintCase{"StationAtTheHorizon", 420, 0},
                                         FootprintCase{"StationAboveFiveDegrees", 420, 5},
                                         FootprintCase{"WeatherSatelliteAboveTenDegrees", 830, 10},
                                         FootprintCase{"GeostationaryAtTheHorizon", 35786, 0},
                                         FootprintCase{"LowSatelliteAboveSteepHorizon", 200, 60}),
                         [](const testing::TestParamInfo<FootprintCase>& info) {
                           return info.param.name;
                         });

TEST(Footprint, GeostationaryAtTheHorizonReachesEightyOneDegrees) {
  // The textbook figure: a geostationary satellite is seen up to 81.3 degrees of arc away.
  EXPECT_NEAR(FootprintRadius(42164, 0) / kDeg, 81.3, 0.05);
}

TEST(Footprint, NothingBelowTheSurface) {
  EXPECT_EQ(FootprintRadius(EarthRadiusKm - 1, 0), 0);
  EXPECT_EQ(FootprintRadius(std::nan(""), 0), 0);
}

// Great-circle angle between two places, by the haversine.
double ArcBetween(const GeoPoint& a, const GeoPoint& b) {
  const double s = std::sin((b.latitude - a.latitude) / 2);
  const double t = std::sin((b.longitude - a.longitude) / 2);
  return 2 * std::asin(std::sqrt(s * s + std::cos(a.latitude) * std::cos(b.latitude) * t * t));
}

struct CircleCase {
  std::string name;
  double latDeg, lonDeg, radiusDeg;
};

class FootprintCircles : public testing::TestWithParam<CircleCase> {};

TEST_P(FootprintCircles, EveryPointLiesAtTheRadiusAndTheRingCloses) {
  const CircleCase& c = GetParam();
  const GeoPoint centre{c.latDeg * kDeg, c.lonDeg * kDeg};
  const std::vector<GeoPoint> circle = FootprintCircle(centre, c.radiusDeg * kDeg, 72);
  ASSERT_EQ(circle.size(), 73u);
  EXPECT_EQ(circle.front().latitude, circle.back().latitude);
  EXPECT_EQ(circle.front().longitude, circle.back().longitude);
  for (const GeoPoint& p : circle) EXPECT_NEAR(ArcBetween(centre, p), c.radiusDeg * kDeg, 1e-9);
  // The first point is due north of the centre, or past the pole on the far meridian.
  EXPECT_NEAR(
      circle.front().latitude,
      (c.latDeg + c.radiusDeg <= 90 ? c.latDeg + c.radiusDeg : 180 - c.latDeg - c.radiusDeg) * kDeg,
      1e-9);
}

INSTANTIATE_TEST_SUITE_P(Footprint, FootprintCircles,
                         testing::Values(CircleCase{"OverTheEquator", 0, 30, 20},
                                         CircleCase{"OverTheDateLine", -30, 179, 25},
                                         CircleCase{"RoundThePole", 80, -40, 20}),
                         [](const testing::TestParamInfo<CircleCase>& info) {
                           return info.param.name;
                         });

}  // namespace
