// The Sun's place and elevation against the independent ephemeris of ReferenceSun.h.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mat/SatMat.h"
#include "orbit/SatOrbit.h"
#include "orbit/Sun.h"
#include "tests/orbit/ReferenceSun.h"

namespace {

using namespace reference_sun;

double SeparationDegrees(double ra1, double dec1, double ra2, double dec2) {
  const double c =
      std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
  const double s = std::hypot(
      std::cos(dec2) * std::sin(ra1 - ra2),
      std::cos(dec1) * std::sin(dec2) - std::sin(dec1) * std::cos(dec2) * std::cos(ra1 - ra2));
  return std::atan2(s, c) / kDeg;
}

// The book's example 25.b (1992 October 13.0 TD) checks that the reference series is typed right:
// alpha 13h13m30.749s, delta -7 deg 47' 01.74", R 0.99760775 AU.
TEST(ReferenceSun, ReproducesThePublishedExample) {
  const ReferenceSun sun = ReferenceSunAt(2448908.5);
  const double alpha = (13 + 13 / 60.0 + 30.749 / 3600) * 15 * kDeg;
  const double delta = -(7 + 47 / 60.0 + 1.74 / 3600) * kDeg;
  // The book used the full nutation; the short one here differs by a fraction of an arcsecond.
  EXPECT_NEAR(sun.rightAscension, alpha, 1 * kArcsec);
  EXPECT_NEAR(sun.declination, delta, 1 * kArcsec);
  EXPECT_NEAR(sun.distanceAu, 0.99760775, 1e-7);
}

// The ephemeris under test at the example's instant (its UT is TD less about 59 s).
TEST(SunPosition, MatchesThePublishedExampleToAHundredthOfADegree) {
  const TSunPosition sun = SunPosition(2448908.5 - 59.0 / 86400);
  const double alpha = (13 + 13 / 60.0 + 30.749 / 3600) * 15 * kDeg;
  const double delta = -(7 + 47 / 60.0 + 1.74 / 3600) * kDeg;
  EXPECT_LT(SeparationDegrees(sun.rightAscension, sun.declination, alpha, delta), 0.01);
  EXPECT_NEAR(sun.distanceKm / 149597870.7, 0.99760775, 1e-4);
}

class SunOverYear : public testing::TestWithParam<int> {};

// Every 2.3 days of the year (so that the samples walk through the seasons and times of day).
TEST_P(SunOverYear, DirectionWithinAHundredthOfADegree) {
  const double yearStart = JulianDayZero(GetParam()) + 1;
  double worst = 0;
  for (double day = 0; day < 366; day += 2.3) {
    const double ut = yearStart + day;
    const TSunPosition sun = SunPosition(ut);
    const ReferenceSun ref = ReferenceSunAt(ut + DeltaTSeconds(ut) / 86400);
    const double separation =
        SeparationDegrees(sun.rightAscension, sun.declination, ref.rightAscension, ref.declination);
    worst = std::max(worst, separation);
    const TSatVector d = sun.direction;
    ASSERT_NEAR(std::atan2(d.y, d.x), std::remainder(sun.rightAscension, 2 * kPi), 1e-12);
    ASSERT_NEAR(std::asin(d.z), sun.declination, 1e-12);
    ASSERT_NEAR(sun.distanceKm / 149597870.7, ref.distanceAu, 2e-4) << "day " << day;
  }
  EXPECT_LT(worst, 0.01) << "largest separation " << worst << " deg";
  RecordProperty("worst_degrees", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Years2000To2050, SunOverYear,
                         testing::Values(2000, 2005, 2010, 2015, 2020, 2025, 2030, 2035, 2040, 2045,
                                         2050),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Year" + std::to_string(info.param);
                         });

struct ElevationCase {
  const char* name;
  double latitudeDeg;
  double longitudeDeg;
  double julian;
};

class SunElevationAt : public testing::TestWithParam<ElevationCase> {};

// From the reference place and the hour angle; the Sun's 8.8" parallax is below the tolerance.
TEST_P(SunElevationAt, AgreesWithTheHourAngle) {
  const ElevationCase& c = GetParam();
  TObserverSite site;
  site.Latitude = c.latitudeDeg * kDeg;
  site.Longitude = c.longitudeDeg * kDeg;
  const ReferenceSun ref = ReferenceSunAt(c.julian + DeltaTSeconds(c.julian) / 86400);
  const double hourAngle = MeanSiderealRadians(c.julian) + site.Longitude - ref.rightAscension;
  const double expected =
      std::asin(std::sin(site.Latitude) * std::sin(ref.declination) +
                std::cos(site.Latitude) * std::cos(ref.declination) * std::cos(hourAngle));
  EXPECT_NEAR(SunElevation(site, c.julian), expected, 0.01 * kDeg);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunElevationAt,
    testing::Values(ElevationCase{"PragueSummerEvening", 50.08, 14.42, 2461192.3},
                    ElevationCase{"PragueWinterNoon", 50.08, 14.42, 2461043.96},
                    ElevationCase{"SydneyMorning", -33.87, 151.21, 2461190.9},
                    ElevationCase{"QuitoNight", -0.18, -78.47, 2451545.2},
                    ElevationCase{"NearNorthPoleMidnight", 89.5, 0.0, 2461213.5}),
    [](const testing::TestParamInfo<ElevationCase>& info) { return info.param.name; });

}  // namespace
