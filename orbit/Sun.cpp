// The Sun's place by the astronomical almanac's low-precision formulae (apparent place, mean
// ecliptic of date, aberration included) and the Earth's shadow as a pair of cones.
#include "orbit/Sun.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double kAstronomicalUnitKm = 149597870.7;
constexpr double kJ2000 = 2451545.0;  // 2000 January 1, 12 h

double Normalized(double radians) {
  const double r = std::fmod(radians, 2 * kPi);
  return r < 0 ? r + 2 * kPi : r;
}

}  // namespace

TSunPosition SunPosition(double julian) {
  const double n = julian - kJ2000;                      // days from J2000.0
  const double L = (280.460 + 0.9856474 * n) * kDegree;  // mean longitude
  const double g = (357.528 + 0.9856003 * n) * kDegree;  // mean anomaly
  const double lambda = L + (1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDegree;
  const double epsilon = (23.439 - 0.0000004 * n) * kDegree;  // obliquity of the ecliptic
  const double R = 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);  // AU

  TSunPosition sun;
  sun.direction.x = std::cos(lambda);
  sun.direction.y = std::cos(epsilon) * std::sin(lambda);
  sun.direction.z = std::sin(epsilon) * std::sin(lambda);
  sun.direction.w = 1;
  sun.rightAscension = Normalized(std::atan2(sun.direction.y, sun.direction.x));
  sun.declination = std::asin(sun.direction.z);
  sun.distanceKm = R * kAstronomicalUnitKm;
  return sun;
}

TSatVector SunPositionKm(const TSunPosition& sun) {
  return {sun.direction.x * sun.distanceKm, sun.direction.y * sun.distanceKm,
          sun.direction.z * sun.distanceKm, sun.distanceKm};
}

double SunElevation(const TObserverSite& site, double julian) {
  TLookAngles angles;
  LookAngles(SunPositionKm(SunPosition(julian)), TSatVector{}, site, julian, angles);
  return angles.Elevation;
}

// Seen from the satellite, the Earth's disc (semi-diameter thetaE) covers the Sun's (thetaS)
// according to the angle between their centres; that is the same as the two shadow cones.
TIllumination Illumination(const TSatVector& satelliteKm, const TSunPosition& sun) {
  const TSatVector s = SunPositionKm(sun);
  const TSatVector toEarth{-satelliteKm.x, -satelliteKm.y, -satelliteKm.z, 0};
  const TSatVector toSun{s.x - satelliteKm.x, s.y - satelliteKm.y, s.z - satelliteKm.z, 0};
  const double earthKm = std::sqrt(Dot3(toEarth, toEarth));
  const double sunKm = std::sqrt(Dot3(toSun, toSun));
  if (!std::isfinite(earthKm) || earthKm <= EarthRadiusKm) return TIllumination::Umbra;

  const double thetaE = std::asin(EarthRadiusKm / earthKm);
  const double thetaS = std::asin(kSunRadiusKm / sunKm);
  const TSatVector cross{toEarth.y * toSun.z - toEarth.z * toSun.y,
                         toEarth.z * toSun.x - toEarth.x * toSun.z,
                         toEarth.x * toSun.y - toEarth.y * toSun.x, 0};
  const double theta = std::atan2(std::sqrt(Dot3(cross, cross)), Dot3(toEarth, toSun));

  if (theta >= thetaE + thetaS) return TIllumination::Sunlit;
  // Beyond the umbra's apex (thetaE < thetaS) the Earth never covers the whole Sun.
  if (theta <= thetaE - thetaS) return TIllumination::Umbra;
  return TIllumination::Penumbra;
}
