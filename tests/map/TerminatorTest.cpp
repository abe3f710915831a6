// Day and night on the map: the terminator's latitudes and the shading across the twilight.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "map/Terminator.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// The declination must not be 0: with the Sun over the equator the terminator runs along two
// meridians, so a longitude has no single latitude on it and there is no lit pole to step towards.
struct SunCase {
  std::string name;
  double declinationDeg, longitudeDeg;  // the subsolar point
};

class Terminators : public testing::TestWithParam<SunCase> {};

TEST_P(Terminators, SunIsOnTheHorizonThereAndBelowItOnTheFarSide) {
  const GeoPoint sun{GetParam().declinationDeg * kDeg, GetParam().longitudeDeg * kDeg};
  for (double lonDeg = -180; lonDeg < 180; lonDeg += 15) {
    const double lon = lonDeg * kDeg;
    const double lat = TerminatorLatitude(lon, sun);
    EXPECT_NEAR(SunHeightSine({lat, lon}, sun), 0, 1e-12) << lonDeg;
    // Towards the pole the Sun lights (summer's), the Sun is up on the noon side and down on
    // the midnight side.
    const double towardsLitPole = sun.latitude > 0 ? 1 : -1;
    const double step = 0.5 * kDeg * towardsLitPole;
    // With a declination of 0.5 the terminator comes within about half a degree of a pole, so a
    // step may all but reach it. A latitude past 90 names no place on this meridian, and the
    // comparison would mean nothing there.
    if (std::abs(lat + step) < std::numbers::pi / 2) {
      EXPECT_GT(SunHeightSine({lat + step, lon}, sun), 0) << lonDeg;
    }
    if (std::abs(lat - step) < std::numbers::pi / 2) {
      EXPECT_LT(SunHeightSine({lat - step, lon}, sun), 0) << lonDeg;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Map, Terminators,
                         testing::Values(SunCase{"NorthernSummer", 23.4, 15},
                                         SunCase{"SouthernSummer", -23.4, -120},
                                         SunCase{"NearEquinox", 0.5, 170}),
                         [](const testing::TestParamInfo<SunCase>& info) {
                           return info.param.name;
                         });

TEST(Terminator, SubsolarAndAntisolarPoints) {
  const GeoPoint sun{12 * kDeg, -75 * kDeg};
  EXPECT_NEAR(SunHeightSine(sun, sun), 1, 1e-12);
  // The antisolar point has the latitude negated and the longitude turned half round: -75 + 180 =
  // 105.
  EXPECT_NEAR(SunHeightSine({-12 * kDeg, 105 * kDeg}, sun), -1, 1e-12);
}

struct ShadeCase {
  std::string name;
  double sunElevationDeg;
  double shade;
};

class NightShades : public testing::TestWithParam<ShadeCase> {};

TEST_P(NightShades, DarkenAcrossTheCivilTwilight) {
  // NightShade takes the sine of the elevation, not the angle. The middle case follows from that:
  // sin 3 / sin 6 = 0.05234 / 0.10453 = 0.5007.
  EXPECT_NEAR(NightShade(std::sin(GetParam().sunElevationDeg * kDeg)), GetParam().shade, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Map, NightShades,
                         testing::Values(ShadeCase{"Noon", 60, 0}, ShadeCase{"Sunset", 0, 0},
                                         ShadeCase{"MidTwilight", -3, 0.5007},
                                         ShadeCase{"TwilightEnds", -6, 1},
                                         ShadeCase{"Midnight", -50, 1}),
                         [](const testing::TestParamInfo<ShadeCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // list and hold no spaces or punctuation.
                           return info.param.name;
                         });

}  // namespace
