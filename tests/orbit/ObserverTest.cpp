// Observer geometry: the observer's inertial place and the look angles of a satellite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "orbit/SatOrbit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRotation = 7.292115855228083e-5;  // rad/s
constexpr double kFlattening = 1 / 298.26;
constexpr double kJulian = 2461191.3;  // 30 May 2026, 19:12 UT

double Rad(double degrees) {
  return degrees * kPi / 180;
}

// Difference of two angles, folded into (-pi, pi].
double AngleBetween(double a, double b) {
  return std::remainder(a - b, kTwoPi);
}

struct Vec {
  double x, y, z;
};

Vec Add(Vec a, Vec b, double scale) {
  return {a.x + scale * b.x, a.y + scale * b.y, a.z + scale * b.z};
}

// The observer's local axes in the inertial frame: up along the ellipsoid's normal.
struct LocalAxes {
  Vec up, north, east;
};

LocalAxes AxesOf(double latitude, double sidereal) {
  const double sp = std::sin(latitude), cp = std::cos(latitude);
  const double st = std::sin(sidereal), ct = std::cos(sidereal);
  return {{cp * ct, cp * st, sp}, {-sp * ct, -sp * st, cp}, {-st, ct, 0}};
}

TSatVector ToSat(Vec v) {
  TSatVector s;
  s.x = v.x;
  s.y = v.y;
  s.z = v.z;
  return s;
}

// A Julian date at which the Greenwich sidereal angle is zero, to within what a Julian date of
// this size resolves (some 3e-9 rad).
double JulianOfZeroSidereal() {
  double jd = kJulian;
  for (int i = 0; i < 3; ++i) {
    const double theta = std::remainder(SiderealAt(jd), kTwoPi);
    jd -= theta / (kTwoPi * 1.00273790934);
  }
  return jd;
}

TEST(ObserverPosition, EquatorAtLongitudeZeroLiesOnTheXAxis) {
  TObserverSite site;  // equator, longitude 0, height 0
  TSatVector position;
  TSatVector velocity;
  ObserverPosition(site, JulianOfZeroSidereal(), position, velocity);
  // 3e-9 rad of sidereal angle is 2 cm at the surface.
  const double tolKm = 1e-4;
  EXPECT_NEAR(position.x, 6378.135, tolKm);
  EXPECT_NEAR(position.y, 0, tolKm);
  EXPECT_NEAR(position.z, 0, tolKm);
  EXPECT_NEAR(position.w, 6378.135, tolKm);
  EXPECT_NEAR(velocity.x, 0, tolKm * kEarthRotation);
  EXPECT_NEAR(velocity.y, 6378.135 * kEarthRotation, 1e-12);
  EXPECT_EQ(velocity.z, 0);
  EXPECT_NEAR(velocity.w, 6378.135 * kEarthRotation, 1e-12);
}

TEST(ObserverPosition, PoleLiesAtThePolarRadius) {
  TObserverSite site;
  site.Latitude = kPi / 2;
  site.Height = 1.5;
  TSatVector position;
  TSatVector velocity;
  ObserverPosition(site, kJulian, position, velocity);
  EXPECT_NEAR(position.z, 6378.135 * (1 - kFlattening) + 1.5, 1e-9);
  EXPECT_NEAR(std::hypot(position.x, position.y), 0, 1e-9);
  EXPECT_NEAR(velocity.w, 0, 1e-12);
}

// The equator and the pole cannot tell sin(lat) from sin^2(lat) in the radius of curvature; in
// between, a ground observer must lie on the ellipsoid, where its normal has the geodetic latitude.
// The tolerance is some thousand roundings of quantities of order 1.
TEST(ObserverPosition, GroundObserverLiesOnTheEllipsoidAtItsGeodeticLatitude) {
  const double polarKm = 6378.135 * (1 - kFlattening);
  for (const double latitudeDeg : {-60.0, -33.45, 20.0, 50.08, 75.0}) {
    TObserverSite site;
    site.Latitude = Rad(latitudeDeg);
    site.Longitude = Rad(14.42);
    TSatVector position, velocity;
    ObserverPosition(site, kJulian, position, velocity);
    const double rho = std::hypot(position.x, position.y);
    EXPECT_NEAR(std::pow(rho / 6378.135, 2) + std::pow(position.z / polarKm, 2), 1, 1e-12)
        << latitudeDeg;
    // The normal of x^2/a^2 + z^2/b^2 = 1 points along (x/a^2, z/b^2).
    const double normalLatitude =
        std::atan2(position.z / (polarKm * polarKm), rho / (6378.135 * 6378.135));
    EXPECT_NEAR(normalLatitude, site.Latitude, 1e-12) << latitudeDeg;
    EXPECT_NEAR(velocity.w, rho * kEarthRotation, 1e-12) << latitudeDeg;
  }
}

// Height is measured along the ellipsoid's normal, and the local sidereal angle is the Greenwich
// one plus the longitude, kept in [0, 2 pi).
TEST(ObserverPosition, HeightAlongTheNormalAndLocalSiderealAngle) {
  for (const double longitudeDeg : {-120.0, -0.5, 14.4, 179.0}) {
    TObserverSite ground;
    ground.Latitude = Rad(50.1);
    ground.Longitude = Rad(longitudeDeg);
    TObserverSite raised = ground;
    raised.Height = 10;
    TSatVector p0, v0, p1, v1;
    ObserverPosition(ground, kJulian, p0, v0);
    ObserverPosition(raised, kJulian, p1, v1);
    const double expected = std::fmod(SiderealAt(kJulian) + Rad(longitudeDeg) + kTwoPi, kTwoPi);
    EXPECT_NEAR(ground.SiderealAngle, expected, 1e-12) << longitudeDeg;
    EXPECT_GE(ground.SiderealAngle, 0) << longitudeDeg;
    EXPECT_LT(ground.SiderealAngle, kTwoPi) << longitudeDeg;
    const LocalAxes axes = AxesOf(ground.Latitude, ground.SiderealAngle);
    EXPECT_NEAR(p1.x - p0.x, 10 * axes.up.x, 1e-9) << longitudeDeg;
    EXPECT_NEAR(p1.y - p0.y, 10 * axes.up.y, 1e-9) << longitudeDeg;
    EXPECT_NEAR(p1.z - p0.z, 10 * axes.up.z, 1e-9) << longitudeDeg;
  }
}

struct Site {
  const char* name;
  double latitudeDeg;
  double longitudeDeg;
  double heightKm;
};

const Site kSites[] = {
    {"Prague", 50.08, 14.42, 0.3},
    {"Santiago", -33.45, -70.67, 0.57},
    {"equator", 0, 0, 0},
    {"near the pole", 89.5, -150, 2.8},
};

TObserverSite SiteOf(const Site& s) {
  TObserverSite site;
  site.Latitude = Rad(s.latitudeDeg);
  site.Longitude = Rad(s.longitudeDeg);
  site.Height = s.heightKm;
  site.SiderealAngle = 1.234;  // stale on purpose: LookAngles must neither read nor write it
  return site;
}

// A satellite 1000 km from the observer in the direction of azimuth az and elevation el, moving
// with the observer plus rate km/s along the line of sight and 3 km/s across it.
void PlaceSatellite(const TObserverSite& site, double az, double el, double rate,
                    TSatVector& position, TSatVector& velocity) {
  TObserverSite copy = site;
  TSatVector observer, observerVelocity;
  ObserverPosition(copy, kJulian, observer, observerVelocity);
  const LocalAxes axes = AxesOf(site.Latitude, copy.SiderealAngle);
  Vec horizontal = Add(Vec{0, 0, 0}, axes.north, std::cos(az));
  horizontal = Add(horizontal, axes.east, std::sin(az));
  Vec line = Add(Vec{0, 0, 0}, horizontal, std::cos(el));
  line = Add(line, axes.up, std::sin(el));
  const Vec across = Add(Add(Vec{0, 0, 0}, horizontal, -std::sin(el)), axes.up, std::cos(el));
  position = ToSat(Add(Vec{observer.x, observer.y, observer.z}, line, 1000));
  velocity = ToSat(Add(
      Add(Vec{observerVelocity.x, observerVelocity.y, observerVelocity.z}, line, rate), across, 3));
}

TEST(LookAngles, AzimuthRunsFromNorthThroughEast) {
  for (const Site& s : kSites) {
    const TObserverSite site = SiteOf(s);
    for (int step = 0; step < 8; ++step) {
      const double az = step * kPi / 4;  // north, north-east, east ... north-west
      TSatVector position, velocity;
      PlaceSatellite(site, az, 0, 0, position, velocity);
      TLookAngles look;
      LookAngles(position, velocity, site, kJulian, look);
      EXPECT_NEAR(AngleBetween(look.Azimuth, az), 0, 1e-9) << s.name << " step " << step;
      EXPECT_GE(look.Azimuth, 0) << s.name << " step " << step;
      EXPECT_LT(look.Azimuth, kTwoPi) << s.name << " step " << step;
      EXPECT_NEAR(look.Elevation, 0, 1e-9) << s.name << " step " << step;
      EXPECT_NEAR(look.Range, 1000, 1e-6) << s.name << " step " << step;
    }
  }
}

TEST(LookAngles, ElevationAndRangeRateHaveTheirSigns) {
  struct Case {
    double elevationDeg;
    double rate;  // km/s along the line of sight, positive away
  };
  const Case cases[] = {{10, 2}, {-10, 2}, {45, -2}, {-45, -2}, {0.01, 0.5}, {-0.01, -0.5}};
  for (const Site& s : kSites) {
    const TObserverSite site = SiteOf(s);
    for (const Case& c : cases) {
      TSatVector position, velocity;
      PlaceSatellite(site, Rad(200), Rad(c.elevationDeg), c.rate, position, velocity);
      TLookAngles look;
      LookAngles(position, velocity, site, kJulian, look);
      EXPECT_NEAR(look.Elevation, Rad(c.elevationDeg), 1e-9) << s.name << " " << c.elevationDeg;
      EXPECT_NEAR(look.RangeRate, c.rate, 1e-9) << s.name << " " << c.elevationDeg;
      EXPECT_NEAR(look.Azimuth, Rad(200), 1e-9) << s.name << " " << c.elevationDeg;
    }
  }
}

// A search that needs the elevation alone gets the look angles' own, to the last bit, so that a
// pass found from either is the same pass; at the zenith too, where the sine reaches 1.
TEST(LookAngles, ElevationAloneIsTheirElevationBitForBit) {
  for (const Site& s : kSites) {
    const TObserverSite site = SiteOf(s);
    const TObserverState observer = ObserverStateAt(site, kJulian);
    for (const double elevationDeg : {-90.0, -30.0, -0.001, 0.0, 0.001, 10.0, 77.7, 90.0}) {
      TSatVector position, velocity;
      PlaceSatellite(site, Rad(123), Rad(elevationDeg), 1, position, velocity);
      TLookAngles look;
      LookAngles(position, velocity, observer, look);
      EXPECT_EQ(ElevationAngle(position, observer), look.Elevation)
          << s.name << " " << elevationDeg;
    }
  }
}

TEST(LookAngles, LeavesTheSiteUnchanged) {
  const TObserverSite site = SiteOf(kSites[0]);
  TObserverSite given = site;
  TSatVector position, velocity;
  PlaceSatellite(site, 1, 0.5, 1, position, velocity);
  TLookAngles look;
  LookAngles(position, velocity, given, kJulian, look);
  EXPECT_EQ(given.Latitude, site.Latitude);
  EXPECT_EQ(given.Longitude, site.Longitude);
  EXPECT_EQ(given.Height, site.Height);
  EXPECT_EQ(given.SiderealAngle, site.SiderealAngle);
}

// On the equator at local sidereal angle 0 the south component of a satellite due east, due
// west or overhead is exactly 0, where the general azimuth formula would divide by zero.
TEST(LookAngles, SouthComponentZeroGivesEastWestAndZenith) {
  TObserverSite site;
  site.Longitude = -SiderealAt(kJulian);  // local sidereal angle exactly 0
  TSatVector observer, observerVelocity;
  TObserverSite copy = site;
  ObserverPosition(copy, kJulian, observer, observerVelocity);
  ASSERT_EQ(copy.SiderealAngle, 0);
  struct Case {
    const char* what;
    Vec offset;
    double azimuth;
    double elevation;
  };
  const Case cases[] = {
      {"east", {0, 800, 0}, kPi / 2, 0},
      {"west", {0, -800, 0}, 3 * kPi / 2, 0},
      {"zenith", {800, 0, 0}, 0, kPi / 2},
  };
  for (const Case& c : cases) {
    const TSatVector position = ToSat(Add(Vec{observer.x, observer.y, observer.z}, c.offset, 1));
    TLookAngles look;
    LookAngles(position, observerVelocity, site, kJulian, look);
    EXPECT_EQ(look.Azimuth, c.azimuth) << c.what;
    EXPECT_NEAR(look.Elevation, c.elevation, 1e-12) << c.what;
    EXPECT_EQ(look.RangeRate, 0) << c.what;
  }
}

// The point under a place, from the place's inertial position: the observer's own geodetic
// coordinates, at heights from the ground to a geostationary orbit and up to the poles.
struct GroundCase {
  const char* name;
  double latitudeDeg, longitudeDeg, heightKm;
};

class GeodeticPoints : public testing::TestWithParam<GroundCase> {};

TEST_P(GeodeticPoints, AreThePlaceAnObserverStandsOn) {
  const GroundCase& c = GetParam();
  TObserverSite site{Rad(c.latitudeDeg), Rad(c.longitudeDeg), c.heightKm, 0};
  TSatVector position, velocity;
  ObserverPosition(site, kJulian, position, velocity);
  const TGeodeticPoint point = GeodeticPointOf(position, kJulian);
  EXPECT_NEAR(point.Latitude, site.Latitude, 1e-12);
  EXPECT_NEAR(point.HeightKm, c.heightKm, 1e-8);
  if (std::abs(c.latitudeDeg) < 90) {
    EXPECT_NEAR(AngleBetween(point.Longitude, site.Longitude), 0, 1e-12);
  }
  EXPECT_GE(point.Longitude, -kPi);
  EXPECT_LT(point.Longitude, kPi);
}

INSTANTIATE_TEST_SUITE_P(Observer, GeodeticPoints,
                         testing::Values(GroundCase{"EquatorOnTheGround", 0, 0, 0},
                                         GroundCase{"TrinecOnTheGround", 49.661, 18.678, 0.35},
                                         GroundCase{"SouthernStationOrbit", -51.6, -170.2, 420},
                                         GroundCase{"WestOfTheDateLineHigh", 33, -179.99, 20200},
                                         GroundCase{"Geostationary", 0.05, 100, 35786},
                                         GroundCase{"BesideTheNorthPole", 89.9999, 45, 800},
                                         GroundCase{"OverTheSouthPole", -90, 0, 1000}),
                         [](const testing::TestParamInfo<GroundCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
