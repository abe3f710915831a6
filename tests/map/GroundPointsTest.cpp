// The points under the International Space Station and under the Sun against conversions
// written here apart from the program's, and against the pass window's own geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "elements/ElementFile.h"
#include "map/GroundPoints.h"
#include "tests/orbit/ReferenceSun.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kToleranceDeg = 0.01;  // what the map promises

double DegreesApart(double a, double b) {
  return std::abs(std::remainder(a - b, 2 * std::numbers::pi)) / kDeg;
}

TSatModel Iss() {
  const TElementFile file = ReadElementFile(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"));
  for (const TElementRecord& record : file.records) {
    if (record.name == QStringLiteral("ISS (ZARYA)")) return TSatModel(record.elements);
  }
  ADD_FAILURE() << "ISS (ZARYA) is not in stations.tle";
  return TSatModel(TSatElements{});
}

// Bowring's closed form on the observer's ellipsoid (a = 6378.135 km, f = 1/298.26), with the
// IAU 1982 sidereal time: the place under an inertial position.
GeoPoint BowringPoint(const TSatVector& p, double julian) {
  const double a = EarthRadiusKm;
  const double f = 1 / 298.26;
  const double b = a * (1 - f);
  const double e2 = f * (2 - f);
  const double ep2 = e2 / (1 - e2);
  const double axis = std::hypot(p.x, p.y);
  const double theta = std::atan2(p.z * a, axis * b);
  const double latitude = std::atan2(p.z + ep2 * b * std::pow(std::sin(theta), 3),
                                     axis - e2 * a * std::pow(std::cos(theta), 3));
  const double longitude = std::atan2(p.y, p.x) - reference_sun::MeanSiderealRadians(julian);
  return {latitude, std::remainder(longitude, 2 * std::numbers::pi)};
}

class IssGroundPoint : public testing::TestWithParam<double> {};

TEST_P(IssGroundPoint, MatchesAnIndependentGeodeticConversion) {
  const TSatModel iss = Iss();
  const double julian = iss.Elements().EpochJulian + GetParam() / 1440;
  const SubSatellite sub = SubSatellitePoint(iss, julian);
  ASSERT_TRUE(sub.valid);
  const GeoPoint expected = BowringPoint(iss.PositionKm(julian), julian);
  EXPECT_LT(DegreesApart(sub.point.latitude, expected.latitude), kToleranceDeg);
  EXPECT_LT(DegreesApart(sub.point.longitude, expected.longitude), kToleranceDeg);
  EXPECT_GE(sub.point.longitude, -std::numbers::pi);
  EXPECT_LT(sub.point.longitude, std::numbers::pi);
  EXPECT_NEAR(sub.radiusKm, EarthRadiusKm + 420, 40);
}

TEST_P(IssGroundPoint, ObserverThereSeesItAtTheZenith) {
  // The map and the pass window share the observer's geometry: standing on the point under
  // the station, the pass window's look angles put it straight overhead.
  const TSatModel iss = Iss();
  const double julian = iss.Elements().EpochJulian + GetParam() / 1440;
  const SubSatellite sub = SubSatellitePoint(iss, julian);
  ASSERT_TRUE(sub.valid);
  TSatVector position, velocity;
  iss.PropagateKm(julian, position, velocity);
  TLookAngles look;
  LookAngles(position, velocity, TObserverSite{sub.point.latitude, sub.point.longitude, 0, 0},
             julian, look);
  EXPECT_GT(look.Elevation / kDeg, 90 - kToleranceDeg);
  EXPECT_NEAR(look.Range, sub.radiusKm - EarthRadiusKm, 25);
}

INSTANTIATE_TEST_SUITE_P(Map, IssGroundPoint, testing::Values(0.0, 17.0, 45.5, 300.0, 1440.0),
                         [](const testing::TestParamInfo<double>& info) {
                           return "Minutes" + std::to_string(int(info.param * 10));
                         });

TEST(GroundTrack, IssReachesItsInclinationAndEndsAtTheEnd) {
  const TSatModel iss = Iss();
  const double start = iss.Elements().EpochJulian;
  const double end = start + 93.0 / 1440;
  const std::vector<GeoPoint> track = GroundTrack(iss, start, end, 30.0 / 86400);
  ASSERT_EQ(track.size(), 187u);  // 93 minutes every 30 s, both ends
  double highest = 0;
  for (const GeoPoint& p : track) highest = std::max(highest, std::abs(p.latitude));
  // 51.63 degrees of inclination reach a little further in geodetic latitude.
  EXPECT_NEAR(highest / kDeg, 51.8, 0.2);
  const SubSatellite last = SubSatellitePoint(iss, end);
  EXPECT_EQ(track.back().latitude, last.point.latitude);
  EXPECT_EQ(track.back().longitude, last.point.longitude);
}

TEST(GroundTrack, StepThatDoesNotAdvanceGivesNoTrack) {
  const TSatModel iss = Iss();
  EXPECT_TRUE(GroundTrack(iss, 0, 1, 0).empty());
  EXPECT_TRUE(GroundTrack(iss, 0, 1, std::nan("")).empty());
}

struct SunCase {
  std::string name;
  double julian;  // UT
};

class SubsolarPoints : public testing::TestWithParam<SunCase> {};

TEST_P(SubsolarPoints, MatchTheReferenceSunAndSiderealTime) {
  const double julian = GetParam().julian;
  const GeoPoint sub = SubsolarPoint(julian);
  const reference_sun::ReferenceSun sun =
      reference_sun::ReferenceSunAt(julian + reference_sun::DeltaTSeconds(julian) / 86400);
  EXPECT_LT(DegreesApart(sub.latitude, sun.declination), kToleranceDeg);
  EXPECT_LT(
      DegreesApart(sub.longitude, sun.rightAscension - reference_sun::MeanSiderealRadians(julian)),
      kToleranceDeg);
}

INSTANTIATE_TEST_SUITE_P(
    Map, SubsolarPoints,
    testing::Values(SunCase{"ElementsDate", 2461191.0},           // 30 May 2026, 12 h
                    SunCase{"MarchEquinox2026", 2461119.1},       // 20 Mar 2026, about 14:25
                    SunCase{"DecemberSolstice2025", 2461030.15},  // 21 Dec 2025, about 15:35
                    SunCase{"Midnight2000", 2451544.5}, SunCase{"Evening2040", 2466000.8}),
    [](const testing::TestParamInfo<SunCase>& info) { return info.param.name; });

}  // namespace
